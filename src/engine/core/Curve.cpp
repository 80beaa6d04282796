/*
 * A curve is a list of keys sorted by time, each with a slope on either side. The factories only
 * choose keys and slopes; `Evaluate` finds the two keys around a time and blends them with a
 * cubic, holding the end values outside.
 */
#include "engine/core/Curve.h"

#include <algorithm>

namespace Engine {

namespace {

float Slope(const Curve::Key& from, const Curve::Key& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0.0f;
}

}  // namespace

Curve::Curve(std::initializer_list<Key> keys) {
    for (const Key& key : keys) {
        AddKey(key);
    }
}

Curve Curve::Linear() {
    return {{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
}

Curve Curve::EaseIn() {
    return {{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 2.0f, 2.0f}};
}

Curve Curve::EaseOut() {
    return {{0.0f, 0.0f, 2.0f, 2.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
}

Curve Curve::EaseInOut() {
    return {{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
}

Curve Curve::Arc() {
    return {{0.0f, 0.0f, 4.0f, 4.0f}, {1.0f, 0.0f, -4.0f, -4.0f}};
}

Curve Curve::Constant(float value) {
    return {{0.0f, value}, {1.0f, value}};
}

Curve Curve::Polyline(std::initializer_list<Vec2> points) {
    Curve curve;
    for (const Vec2& point : points) {
        curve.AddKey({point.x, point.y});
    }
    for (std::size_t i = 1; i < curve._keys.size(); ++i) {
        curve._keys[i - 1].outSlope = curve._keys[i].inSlope = Slope(curve._keys[i - 1], curve._keys[i]);
    }
    return curve;
}

Curve Curve::Smooth(std::initializer_list<Vec2> points) {
    Curve curve = Polyline(points);
    for (std::size_t i = 1; i + 1 < curve._keys.size(); ++i) {
        Key& key = curve._keys[i];
        // The harmonic mean of the two slopes never makes the curve overshoot its points.
        const float product = key.inSlope * key.outSlope;
        // Slopes of 1 and 3 give 1.5. Opposite signs or a flat side give 0, which also keeps the
        // divisor from being zero. The first and last keys keep the slopes of the polyline.
        key.inSlope = key.outSlope = product > 0.0f ? 2.0f * product / (key.inSlope + key.outSlope) : 0.0f;
    }
    return curve;
}

void Curve::AddKey(Key key) {
    // A key goes behind those of the same time, so two keys at one time make a jump to the later
    // one.
    _keys.insert(std::ranges::upper_bound(_keys, key.time, {}, &Key::time), key);
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0.0f;
    }
    // Written as a negation so that NaN ends here too, with the first value.
    if (!(time > _keys.front().time)) {
        return _keys.front().value;
    }
    if (time >= _keys.back().time) {
        return _keys.back().value;
    }
    // `to` is strictly later than `time` and `from` is not, so `span` is above zero even with
    // duplicate times.
    const auto to = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    const auto from = to - 1;
    const float span = to->time - from->time;
    const float t = (time - from->time) / span;
    const float rest = 1.0f - t;
    // For `EaseIn` at 0.5 the first part gives 0.5 and the slopes take off 0.25, leaving 0.25.
    return from->value + (to->value - from->value) * t * t * (3.0f - 2.0f * t) +
           span * t * rest * (from->outSlope * rest - to->inSlope * t);
}

}  // namespace Engine
