#pragma once

#include <optional>
#include <string_view>

#include "Zentoria.h"

/// Finding widgets as a player would.
namespace Zentoria::Drive::Widgets {

/// A pixel at which a press reaches the node; none when it is hidden or covered.
std::optional<Vec2> PressPoint(const Node& node);

/// The same for the first node of that name that has one. "Parent/Name" tells namesakes apart.
/// Throws `CommandError`, saying why, when there is none.
Vec2 PressPointOf(std::string_view name);

}  // namespace Zentoria::Drive::Widgets
