#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are degrees unless a name says otherwise.
namespace Engine {

// All of these start as zero or as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// An axis-aligned rectangle, y up.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

namespace Math {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegToRad = Pi / 180.0f;
inline constexpr float RadToDeg = 180.0f / Pi;

inline constexpr Vec3 Zero{0.0f, 0.0f, 0.0f};
inline constexpr Vec3 One{1.0f, 1.0f, 1.0f};
inline constexpr Vec3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 Down{0.0f, -1.0f, 0.0f};
inline constexpr Vec3 Forward{0.0f, 0.0f, 1.0f};
inline constexpr Quat Identity{1.0f, 0.0f, 0.0f, 0.0f};

/// The one way from floating point to integer: truncates, saturates, and gives 0 for NaN.
template <std::integral Int = int, std::floating_point Float>
constexpr Int Truncate(Float value) {
    using Limits = std::numeric_limits<Int>;
    if (value >= static_cast<Float>(Limits::max())) {
        return Limits::max();
    }
    if (value <= static_cast<Float>(Limits::min())) {
        return Limits::min();
    }
    // Only NaN differs from itself; std::isnan is not constexpr.
    return value == value ? static_cast<Int>(value) : 0;  // NOLINT(misc-redundant-expression)
}

/// Ties go to the even neighbour.
template <std::integral Int = int, std::floating_point Float>
Int RoundToInt(Float value) {
    return Truncate<Int>(std::nearbyint(value));
}
template <std::integral Int = int, std::floating_point Float>
Int FloorToInt(Float value) {
    return Truncate<Int>(std::floor(value));
}
template <std::integral Int = int, std::floating_point Float>
Int CeilToInt(Float value) {
    return Truncate<Int>(std::ceil(value));
}

/// Unlike `std::clamp` this is defined for low > high (the low bound is tested first).
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
/// For numbers, vectors and colours; `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two, 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from != to ? Clamp01((value - from) / (to - from)) : 0.0f;
}
constexpr float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3.0f - 2.0f * t);
}

bool Approximately(float a, float b);
/// Wraps into 0..length.
float Repeat(float value, float length);
/// The shortest turn from one angle to the other, -180..180.
float DeltaAngle(float from, float to);
float MoveTowards(float from, float to, float maxStep);

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}

template <class T>
concept Vector = std::same_as<T, Vec2> || std::same_as<T, Vec3>;

template <Vector V>
float SqrLength(V v) {
    return Dot(v, v);
}
template <Vector V>
float Length(V v) {
    return std::sqrt(Dot(v, v));
}
template <Vector V>
float SqrDistance(V a, V b) {
    return SqrLength(a - b);
}
template <Vector V>
float Distance(V a, V b) {
    return Length(a - b);
}
/// Zero for lengths up to 1e-5.
template <Vector V>
V Normalize(V v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : V(0.0f);
}
/// The game's notion of equal vectors (`==` compares exactly).
template <Vector V>
bool Equal(V a, V b) {
    return SqrDistance(a, b) < 1e-10f;
}
template <Vector V>
bool IsZero(V v) {
    return SqrLength(v) < 1e-10f;
}
template <Vector V>
V ClampLength(V v, float maxLength) {
    return SqrLength(v) > maxLength * maxLength ? Normalize(v) * maxLength : v;
}
template <Vector V>
V MoveTowards(V from, V to, float maxStep) {
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0.0f ? to : from + (to - from) / distance * maxStep;
}

/// The vector with its height removed.
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0.0f, v.z};
}
/// Degrees from +z toward +x.
float Heading(Vec3 direction);
/// The level unit vector with that heading.
Vec3 FromHeading(float degrees);
/// The unsigned angle between two directions; 0 when either is zero.
float Angle(Vec3 a, Vec3 b);
/// Turns the direction and blends the length.
Vec3 Slerp(Vec3 from, Vec3 to, float t);

/// Applies z, then x, then y; positive x pitches down.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}
/// The inverse of `Euler`, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The identity for a zero direction; well-defined along `up` too.
Quat LookRotation(Vec3 forward, Vec3 up = Up);
Quat FromToRotation(Vec3 from, Vec3 to);
float Angle(Quat a, Quat b);
/// Both clamp `t` and take the short way.
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Scale, then rotation, then translation.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
/// `parent * Compose(position, rotation, scale)`, for a parent that only moves, turns and scales, as every node's
/// world matrix does. A node's world pose is worked out this way whenever it moves, so it is done with vectors.
Mat4 ComposeUnder(const Mat4& parent, Vec3 position, Quat rotation, Vec3 scale);

/// Four floats in one vector register, on any processor that has them: GCC's and Clang's vector extension.
using Lanes = float __attribute__((vector_size(16)));
inline Lanes ToLanes(const Vec4& vector) {
    return Lanes{vector.x, vector.y, vector.z, vector.w};
}
inline Vec4 FromLanes(Lanes lanes) {
    return {lanes[0], lanes[1], lanes[2], lanes[3]};
}

}  // namespace Math
}  // namespace Engine
