#pragma once

#include "foundation/Quillfen.h"

namespace Quillfen::Util {

/// The common base of the game's own components.
class BehaviourBase : public Component {};

}  // namespace Quillfen::Util
