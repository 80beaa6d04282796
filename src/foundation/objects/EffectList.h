#pragma once

#include "foundation/Quillfen.h"

namespace Quillfen::Util {

/// Marks the node that a template groups its effects under.
class EffectList : public Component {};

}  // namespace Quillfen::Util
