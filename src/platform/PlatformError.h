#pragma once

#include <stdexcept>

namespace Platform {

/// The machine lacks something that the game needs. The text says what, in words fit for the player.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Platform
