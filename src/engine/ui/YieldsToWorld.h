#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Lets the buttons that stand in the world be pressed through the pointer target on its node, such as a joystick that
/// covers the screen.
class YieldsToWorld final : public Component {};

}  // namespace Engine
