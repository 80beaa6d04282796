#pragma once

namespace Zentoria::Content {

/// Every clip below "Sound/SFX/".
void RegisterSoundEffects();

/// "Sound/BGM/Main"
void RegisterMusic();

}  // namespace Zentoria::Content
