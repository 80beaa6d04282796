#pragma once

namespace Zentoria::Content {

/// Scene 1: the islands and all that stands on them. Register it after the loading scene.
void RegisterGameScene();

}  // namespace Zentoria::Content
