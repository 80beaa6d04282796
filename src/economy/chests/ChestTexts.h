#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/render/Sprite.h"

/// What the yard and the screens show alike.
namespace Zentoria::Chest {

inline constexpr std::string_view PATH_CHEST_ICON = "UserCurrency/Icons/";

/// Null, with an error line, for an unknown kind or a missing picture.
Engine::SpritePtr ChestIcon(int chestId);

/// Negative when the moment has passed.
float SecondsUntil(std::int64_t ticks);

/// "59s", "1m1s"
std::string RevealTimeText(float seconds);

}  // namespace Zentoria::Chest
