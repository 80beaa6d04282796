#pragma once

#include "world/characters/player/PanelJoypad.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

/// The joystick that walks the hunter.
class PlayerJoypad final : public PanelJoypad {
public:
    static constexpr std::string_view PATH_INSTANCE = "ArcadeWorld/UI/PlayerJoypad";

    /// A new one that fills its parent; null when the template is missing.
    static PanelJoypad* LoadAndInstantiate(Node& tf_Parent);
};

}  // namespace Zentoria::ArcadeWorld::ForCharacter
