#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/OrderedMap.h"
#include "foundation/Quillfen.h"

namespace Quillfen::Util::Quadtree {

/// A cell of a `PointTree`. Only the leaves hold objects, keyed by their hash code: a leaf holds one object of each
/// code, so of two objects with equal codes the later replaces the earlier.
template <class T, class Hash = std::hash<T>>
class PointNode {
public:
    static constexpr int CHILD_NODE_SIZE = 4;

    struct Data {
        T Target;
        Vec2 Pos;
    };

    PointNode(Vec2 center, Vec2 size, int depth, int depthLimit)
        : _center(center), _size(size), _isLastDepth(depth >= depthLimit) {
        if (!_isLastDepth) {
            _childNodes.reserve(CHILD_NODE_SIZE);
            for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
                _childNodes.emplace_back(center + corner * size * 0.25f, size * 0.5f, depth + 1, depthLimit);
            }
        }
    }

    Vec2 Center() const { return _center; }
    Vec3 Size() const { return {_size, 0.0f}; }
    bool IsLastDepth() const { return _isLastDepth; }
    /// The edges belong to the cell.
    bool InBound(Vec2 pos) const {
        const Vec2 low = _center - _size * 0.5f;
        const Vec2 high = _center + _size * 0.5f;
        return low.x <= pos.x && pos.x <= high.x && low.y <= pos.y && pos.y <= high.y;
    }

    /// Leaves the object in any other leaf: to move one, remove it first.
    void Add(const T& t, Vec2 pos) {
        if (_isLastDepth) {
            _dataSet.Set(HashCode(t), {t, pos});
        } else if (const auto child = ChildAt(pos)) {
            _childNodes[*child].Add(t, pos);
        } else {
            Log::Error("[Quillfen.Util.Quadtree.Node.Add] 정보를 추가하지 못했습니다. pos: ({:.2f}, {:.2f})", pos.x,
                       pos.y);
        }
    }

    void Remove(const T& t) {
        _dataSet.Remove(HashCode(t));
        for (PointNode& child : _childNodes) {
            child.Remove(t);
        }
    }

    /// The nearest object in the leaf that holds `pos`. Neighbouring leaves are not searched.
    std::optional<T> TryGetNearby(Vec2 pos) const {
        if (const auto child = ChildAt(pos)) {
            return _childNodes[*child].TryGetNearby(pos);
        }
        // Of equally near objects, the first in the leaf's order.
        const auto nearest = std::ranges::min_element(
            _dataSet, {}, [pos](const auto& entry) { return Math::SqrDistance(entry.second.Pos, pos); });
        return nearest != _dataSet.end() ? std::optional(nearest->second.Target) : std::nullopt;
    }

    /// Tears the cells down for good.
    void Clear() {
        _childNodes.clear();
        _dataSet.Clear();
    }

private:
    std::optional<std::size_t> ChildAt(Vec2 pos) const {
        for (std::size_t i = 0; i < _childNodes.size(); ++i) {
            if (_childNodes[i].InBound(pos)) {
                return i;
            }
        }
        return std::nullopt;
    }

    static std::int32_t HashCode(const T& t) { return static_cast<std::int32_t>(Hash{}(t)); }

    Vec2 _center;
    Vec2 _size;
    bool _isLastDepth;
    OrderedMap<std::int32_t, Data> _dataSet;  ///< By the hash code of the object.
    std::vector<PointNode> _childNodes;       ///< Lower left, lower right, upper left, upper right.
};

/// Objects at points of a plane, in a quadtree that is built to its full depth. The root has depth 1.
template <class T, class Hash = std::hash<T>>
class PointTree : public PointNode<T, Hash> {
public:
    PointTree(Vec2 center, Vec2 size, int depthLimit) : PointNode<T, Hash>(center, size, 1, depthLimit) {}
};

}  // namespace Quillfen::Util::Quadtree
