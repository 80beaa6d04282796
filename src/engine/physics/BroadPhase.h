#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/physics/Solid.h"
#include "engine/scene/Layers.h"

struct btDbvt;
struct btDbvtNode;

namespace Engine {

/// Numbered boxes in one tree for each layer, so that a search never looks at the layers it does not ask for.
/// The order of its answers means nothing.
class BroadPhase {
public:
    BroadPhase();
    ~BroadPhase();

    /// Adds the box, or moves it.
    void Place(int number, int layer, const Extent& box);
    void Remove(int number);
    /// Improves the trees that have changed a little; for once a frame.
    void Tidy();

    // Each answer holds until the next search.
    const std::vector<int>& FindInBox(const Extent& box, LayerMask mask);
    const std::vector<int>& FindOnRay(Vec3 origin, Vec3 direction, float length, LayerMask mask);

private:
    struct Leaf {
        btDbvtNode* node = nullptr;
        int layer = 0;
    };

    template <class Test>
    const std::vector<int>& Find(LayerMask mask, Test reaches);

    std::array<std::unique_ptr<btDbvt>, Layers::Count> _trees;
    LayerMask _usedLayers = 0;
    LayerMask _changedLayers = 0;
    std::vector<Leaf> _leaves;
    std::vector<const btDbvtNode*> _toVisit;
    std::vector<int> _found;
};

}  // namespace Engine
