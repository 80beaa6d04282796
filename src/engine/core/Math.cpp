/*
 * Works out angles, directions, rotations and matrices without keeping any state. Public angles
 * are in degrees and turn into radians only around the trigonometric calls. LookRotation falls
 * back on FromToRotation, which in turn falls back on Perpendicular, so parallel and opposite
 * directions still give a rotation.
 */
#include "engine/core/Math.h"

#include <algorithm>

namespace Engine::Math {

namespace {

// Expects at most half a turn either way, as atan2 returns it, because 360 is added only once: -90
// becomes 270.
float WrapDegrees(float radians) {
    constexpr float roundingNoise = 1e-4f;  // Keeps -0.00001 from reading back as 360.
    const float degrees = radians * RadToDeg;
    return degrees < -roundingNoise ? std::min(degrees + 360.0f, 360.0f - roundingNoise) : std::max(degrees, 0.0f);
}

/// Some unit vector at a right angle to a unit vector, upright where that is possible.
Vec3 Perpendicular(Vec3 direction) {
    // Removing the part along the direction leaves a right angle. Near the vertical almost nothing
    // of Up would remain, so Right takes over.
    const Vec3 reference = std::abs(direction.y) < 0.99f ? Up : Right;
    return Normalize(reference - direction * Dot(reference, direction));
}

}  // namespace

bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The lower bound keeps 0 equal to 0, which a tolerance of 0 would fail under `<`.
    return std::abs(b - a) < std::max(tolerance, std::numeric_limits<float>::min());
}

float Repeat(float value, float length) {
    // For -30 and 360 the floor is -1, which gives 330. Rounding can still make a tiny negative
    // value come out as the length itself.
    return length > 0.0f ? Clamp(value - std::floor(value / length) * length, 0.0f, length) : 0.0f;
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

float Heading(Vec3 direction) {
    return std::atan2(direction.x, direction.z) * RadToDeg;
}

Vec3 FromHeading(float degrees) {
    return {std::sin(degrees * DegToRad), 0.0f, std::cos(degrees * DegToRad)};
}

float Angle(Vec3 a, Vec3 b) {
    return IsZero(a) || IsZero(b) ? 0.0f : std::atan2(Length(Cross(a, b)), Dot(a, b)) * RadToDeg;
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    if (IsZero(from) || IsZero(to)) {
        return Lerp(from, to, t);
    }
    return Slerp(Identity, FromToRotation(from, to), t) * Normalize(from) * Lerp(Length(from), Length(to), t);
}

Quat Euler(Vec3 degrees) {
    const Vec3 half = degrees * (DegToRad * 0.5f);
    const Quat yaw(std::cos(half.y), 0.0f, std::sin(half.y), 0.0f);
    const Quat pitch(std::cos(half.x), std::sin(half.x), 0.0f, 0.0f);
    const Quat roll(std::cos(half.z), 0.0f, 0.0f, std::sin(half.z));
    return yaw * pitch * roll;
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    const Vec3 right = axes[0];
    const Vec3 forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = std::atan2(-forward.y, level);
    if (level < 1e-4f) {  // Looking straight up or down, yaw and roll turn about one axis: call it all yaw.
        // With a pitch of 90, yaw 50 and roll 20 read back as yaw 30.
        return {WrapDegrees(pitch), WrapDegrees(std::atan2(-right.z, right.x)), 0.0f};
    }
    // The cosine of the pitch scales both arguments of each atan2 and cancels out. It counts as
    // positive here, so a pitch of 100 reads back as pitch 80 with yaw and roll 180.
    return {WrapDegrees(pitch), WrapDegrees(std::atan2(forward.x, forward.z)),
            WrapDegrees(std::atan2(right.y, axes[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return IsZero(axis) ? Identity : glm::angleAxis(degrees * DegToRad, glm::normalize(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalize(forward);
    if (IsZero(forward)) {
        return Identity;
    }
    const Vec3 right = Normalize(Cross(up, forward));
    if (IsZero(right)) {
        return FromToRotation(Forward, forward);
    }
    // The up axis is computed afresh, since `up` need not be at a right angle to `forward`.
    return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalize(from);
    to = Normalize(to);
    if (IsZero(from) || IsZero(to)) {
        return Identity;
    }
    const float cosine = Dot(from, to);
    if (cosine < -0.999999f) {
        return AngleAxis(180.0f, Perpendicular(from));
    }
    // A multiple of the half-angle quaternion: for 90 degrees, w and the axis part both have
    // length 1 before normalizing. For opposite directions both would vanish, hence the half turn
    // above.
    return glm::normalize(Quat(1.0f + cosine, Cross(from, to)));
}

float Angle(Quat a, Quat b) {
    const float cosine = std::abs(glm::dot(a, b));
    // A quaternion and its negative are the same rotation, hence the abs. The cutoff keeps a
    // cosine rounded above 1 out of acos, and turns below about 0.16 degrees count as 0.
    return cosine > 0.999999f ? 0.0f : 2.0f * std::acos(cosine) * RadToDeg;
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    return glm::normalize(from * (1.0f - t) + to * (glm::dot(from, to) < 0.0f ? -t : t));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // The test for 0 prevents a division by zero when `maxDegrees` is negative. Otherwise Slerp
    // clamps a negative step to 0 and the result stays at `from`.
    return angle <= maxDegrees || angle == 0.0f ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0.0f), Vec4(axes[1] * scale.y, 0.0f), Vec4(axes[2] * scale.z, 0.0f),
            Vec4(position, 1.0f)};
}

Mat4 ComposeUnder(const Mat4& parent, Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Lanes x = ToLanes(parent[0]);
    const Lanes y = ToLanes(parent[1]);
    const Lanes z = ToLanes(parent[2]);
    const auto axis = [&](int index) {
        const Vec3 scaled = axes[index] * scale[index];
        // An axis has w = 0, so the parent's translation column is left out here; the position has
        // w = 1 and adds it whole.
        return FromLanes(x * scaled.x + y * scaled.y + z * scaled.z);
    };
    return {axis(0), axis(1), axis(2),
            FromLanes(x * position.x + y * position.y + z * position.z + ToLanes(parent[3]))};
}

}  // namespace Engine::Math
