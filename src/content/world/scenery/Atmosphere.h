#pragma once

#include <optional>
#include <vector>

#include "Zentoria.h"
#include "engine/render/Renderer.h"

namespace Zentoria::Content::scenery {

/// Gives the world the light of the stage that the camera looks at, blended across the borders, and tints the
/// renderers on its own node, which are the sea.
class Atmosphere final : public Component {
public:
    Atmosphere();

private:
    void LateUpdate() override;
    void OnDisable() override;

    std::vector<Renderer*> _sea;  ///< They last as long as the node.
    std::optional<Vec2> _lastBlendedAt;
};

}  // namespace Zentoria::Content::scenery
