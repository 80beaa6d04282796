/*
 * Keeps numbered boxes in one Bullet volume tree per layer and answers box and ray searches over
 * them. A leaf record for each number remembers its node and layer, so a box can be moved or taken
 * out without a search. Both searches run through one tree walk and differ only in the test they
 * hand it. That walk reuses its lists, so the next search overwrites an answer.
 */
#include "engine/physics/BroadPhase.h"

#include <bit>
#include <utility>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/BulletMath.h"

namespace Engine {
namespace {

btDbvtVolume VolumeOf(const Extent& box) {
    return btDbvtVolume::FromMM(ToBullet(box.min), ToBullet(box.max));
}

}  // namespace

BroadPhase::BroadPhase() = default;
BroadPhase::~BroadPhase() = default;

void BroadPhase::Place(int number, int layer, const Extent& box) {
    if (number >= std::ssize(_leaves)) {
        _leaves.resize(number + 1);
    }
    Leaf& leaf = _leaves[number];
    btDbvtVolume volume = VolumeOf(box);
    _changedLayers |= Layers::Mask(layer);
    if (leaf.node != nullptr && leaf.layer == layer) {
        _trees[layer]->update(leaf.node, volume);
        return;
    }
    // After a change of layer the old leaf must leave its old tree first. For a new number this
    // does nothing, and it never resizes the list, so `leaf` stays valid.
    Remove(number);
    if (!_trees[layer]) {
        _trees[layer] = std::make_unique<btDbvt>();
        _usedLayers |= Layers::Mask(layer);
    }
    leaf = {_trees[layer]->insert(volume, nullptr), layer};
    leaf.node->dataAsInt = number;
}

void BroadPhase::Remove(int number) {
    if (number < std::ssize(_leaves) && _leaves[number].node != nullptr) {
        _trees[_leaves[number].layer]->remove(std::exchange(_leaves[number].node, nullptr));
    }
}

void BroadPhase::Tidy() {
    // Each turn clears the lowest set bit: 0b0110 gives tree 1, then 0b0100 gives tree 2.
    for (; _changedLayers != 0; _changedLayers &= _changedLayers - 1) {
        _trees[std::countr_zero(_changedLayers)]->optimizeIncremental(1);
    }
}

template <class Test>
const std::vector<int>& BroadPhase::Find(LayerMask mask, Test reaches) {
    _found.clear();
    const auto visit = [&](const btDbvtNode* node) {
        if (!reaches(node->volume)) {
            return;
        }
        if (node->isleaf()) {
            _found.push_back(node->dataAsInt);
        } else {
            _toVisit.push_back(node);
        }
    };
    // Layers that never held a box have no tree, so their bits must go before the pointers are
    // followed.
    for (mask &= _usedLayers; mask != 0; mask &= mask - 1) {
        if (const btDbvtNode* root = _trees[std::countr_zero(mask)]->m_root) {
            visit(root);
        }
    }
    while (!_toVisit.empty()) {
        const btDbvtNode* branch = _toVisit.back();
        _toVisit.pop_back();
        visit(branch->childs[0]);
        visit(branch->childs[1]);
    }
    return _found;
}

const std::vector<int>& BroadPhase::FindInBox(const Extent& box, LayerMask mask) {
    return Find(mask, [region = VolumeOf(box)](const btDbvtVolume& volume) { return Intersect(volume, region); });
}

const std::vector<int>& BroadPhase::FindOnRay(Vec3 origin, Vec3 direction, float length, LayerMask mask) {
    btVector3 inverse;
    std::array<unsigned, 3> isNegative{};
    for (int axis = 0; axis < 3; ++axis) {
        // An axis the ray does not move along gets a huge inverse instead of a division by zero. A
        // component of -0.5 gives -2 and the sign 1, which makes the test take the upper corner
        // first.
        inverse[axis] = direction[axis] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[axis];
        isNegative[axis] = inverse[axis] < 0.0f ? 1 : 0;
    }
    return Find(mask, [&, from = ToBullet(origin)](const btDbvtVolume& volume) {
        const std::array corners{volume.Mins(), volume.Maxs()};
        btScalar entry = 0.0f;
        return btRayAabb2(from, inverse, isNegative.data(), corners.data(), entry, 0.0f, length);
    });
}

}  // namespace Engine
