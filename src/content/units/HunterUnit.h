#pragma once

namespace Zentoria::Content {

/// The hunter, his skins, his preview and the joystick.
void RegisterHunterUnit();

}  // namespace Zentoria::Content
