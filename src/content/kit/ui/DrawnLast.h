#pragma once

#include "Zentoria.h"
#include "engine/scene/Component.h"

namespace Zentoria::Content::kit {

/// Moves its node behind its last sibling when it starts, so that it is drawn over everything else of its layer,
/// whatever the order in which the layer was filled. Pointers then reach it first there too.
class DrawnLast final : public Component {
private:
    void Start() override { GetNode().SetAsLastSibling(); }
};

}  // namespace Zentoria::Content::kit
