#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// A cubic Hermite curve. It holds its end values outside its keys and gives 0 when it has none.
class Curve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inSlope = 0.0f;
        float outSlope = 0.0f;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys);

    // The usual shapes from (0, 0) to (1, 1).
    static Curve Linear();
    static Curve EaseIn();
    static Curve EaseOut();
    static Curve EaseInOut();
    /// The parabola of a jump: 0, 1 in the middle, 0.
    static Curve Arc();
    static Curve Constant(float value);
    /// Straight lines through (time, value) points.
    static Curve Polyline(std::initializer_list<Vec2> points);
    /// A smooth curve through (time, value) points, level at its peaks and dips.
    static Curve Smooth(std::initializer_list<Vec2> points);

    float Evaluate(float time) const;

    void AddKey(Key key);
    std::span<const Key> Keys() const { return _keys; }
    bool IsEmpty() const { return _keys.empty(); }

private:
    std::vector<Key> _keys;  ///< In ascending time.
};

}  // namespace Engine
