#pragma once

#include "Zentoria.h"
#include "engine/ui/Text.h"

namespace Zentoria::UI {

/// A rectangle that catches pointers and draws nothing.
class TouchArea final : public Text {
public:
    TouchArea() { SetPointerTarget(true); }
};

}  // namespace Zentoria::UI
