#pragma once

#include <boost/describe/enum.hpp>

namespace Zentoria::Chest {

/// How far a stored chest is from being opened. Saves hold the numbers.
enum class E_ChestOpenState {
    Unknown = -1,
    Idle = 0,
    Revealing = 1,
    RevealComplete = 2,
};
BOOST_DESCRIBE_ENUM(E_ChestOpenState, Unknown, Idle, Revealing, RevealComplete)

}  // namespace Zentoria::Chest
