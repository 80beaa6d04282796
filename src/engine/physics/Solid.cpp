/*
 * Decides whether two solids touch, when along a straight way they first did, and where a ray
 * enters one. A sphere needs only the closest point of the other's box; other pairs measure the
 * distance between their boxes with Bullet and compare it with the sum of the radii, and a mesh is
 * tested triangle by triangle. A sweep of two spheres is solved directly, any other by repeated
 * touch tests. Rays are turned into the solid's own space first, so that its box or capsule stands
 * upright about zero there.
 */
#include "engine/physics/Solid.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/TriangleSoup.h"

namespace Engine {
namespace {

// A squared length or a ray component below this counts as zero, so that nothing is divided by it.
constexpr float Tiny = 1e-8f;
// Bounds the number of tests in a sweep of very thin solids, and keeps the divisor above zero: a
// way of 1 takes about 20 steps at most.
constexpr float ShortestSweepStep = 0.05f;

/// The box of a solid, without its radius, as Bullet measures distances to it.
struct Core {
    explicit Core(const Solid& solid)
        : shape(ToBullet(solid.halfSize)),
          pose(btQuaternion(solid.rotation.x, solid.rotation.y, solid.rotation.z, solid.rotation.w),
               ToBullet(solid.center)) {
        // The distance is measured without Bullet's margin, which a box shape takes out of its
        // half size. Only with a margin of 0 is the measured box the full one.
        shape.setMargin(0.0f);
    }

    bool IsWithin(float distance, const btConvexShape& other, const btTransform& otherPose) const {
        btGjkEpaSolver2::sResults result;
        const bool areApart = btGjkEpaSolver2::Distance(&shape, pose, &other, otherPose, btVector3(1, 0, 0), result);
        // Boxes that overlap have no distance to compare, so a false result counts as touching.
        // With radii of 0.3 and 0.2, boxes 0.4 apart touch as well, since 0.4 <= 0.5.
        return !areApart || result.distance <= distance;
    }

    btBoxShape shape;
    btTransform pose;
};

bool TouchesTriangles(const Solid& solid, const TriangleSoup& triangles) {
    struct Test final : btTriangleCallback {
        explicit Test(const Solid& solid) : core(solid), radius(solid.radius) {}

        void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
            // The corners are already in world space, hence the identity pose below.
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            triangle.setMargin(0.0f);
            // The walk through the tree cannot be stopped from here, so once one triangle touches,
            // the costly distance is skipped for the rest.
            touches = touches || core.IsWithin(radius, triangle, btTransform::getIdentity());
        }

        Core core;
        float radius;
        bool touches = false;
    };
    Test test(solid);
    triangles.Visit(solid.Bounds(), test);
    return test.touches;
}

/// How many lengths of `direction` lead from `origin` to the surface of a sphere about zero; none from inside.
std::optional<float> EnterSphere(Vec3 origin, Vec3 direction, float radius) {
    // Positive only while the ray heads towards the centre. For origin (-3, 0, 0), direction (2,
    // 0, 0) and radius 1 it is 6, the squared length is 4 and the nearest point lies at 1.5; half
    // the chord is 0.5 lengths, so the surface is met at 1.
    const float approach = -Math::Dot(origin, direction);
    const float sqrLength = Math::SqrLength(direction);
    if (approach <= 0.0f || sqrLength < Tiny || Math::SqrLength(origin) < radius * radius) {
        return std::nullopt;
    }
    const float nearest = approach / sqrLength;
    const float sqrHalfChord = radius * radius - Math::SqrLength(origin + direction * nearest);
    if (sqrHalfChord < 0.0f) {
        return std::nullopt;
    }
    // Dividing by the squared length turns world units into lengths of `direction`. Rounding can
    // put a start on the surface slightly below zero, hence the clamp.
    return std::max(nearest - std::sqrt(sqrHalfChord / sqrLength), 0.0f);
}

/// Of an upright capsule about zero whose two balls are `halfLength` from its centre.
std::optional<SurfaceHit> EnterCapsule(Vec3 origin, Vec3 direction, float halfLength, float radius) {
    // From the nearest point of the axis to `point`: shorter than the radius means inside, and at
    // the hit it gives the normal.
    const auto fromAxis = [&](Vec3 point) { return point - Math::Up * Math::Clamp(point.y, -halfLength, halfLength); };
    if (Math::SqrLength(fromAxis(origin)) < radius * radius) {
        return std::nullopt;
    }
    // Seen from above, the side is a circle. Flattening keeps the unit of the result, so the
    // height at the hit can be read from the full ray; beyond the ball centres only the balls
    // count. A vertical ray finds no side and is left to them.
    std::optional<float> distance = EnterSphere(Math::Flat(origin), Math::Flat(direction), radius);
    if (distance && std::abs(origin.y + direction.y * *distance) > halfLength) {
        distance.reset();
    }
    // With half length 1 and radius 0.5, a ray from (3, 1.2, 0) along -x would meet the side at
    // 2.5, but 1.2 is above 1; the upper ball is met at about 2.54. A sphere has half length 0, so
    // both balls coincide.
    for (const float height : {-halfLength, halfLength}) {
        const std::optional<float> toBall = EnterSphere(origin - Math::Up * height, direction, radius);
        if (toBall && (!distance || *toBall < *distance)) {
            distance = toBall;
        }
    }
    if (!distance) {
        return std::nullopt;
    }
    return SurfaceHit{*distance, Math::Normalize(fromAxis(origin + direction * *distance))};
}

// The ray is inside the box from the last front plane it crosses to the first back plane. With
// half size 1, from (-3, 0, 0) along +x, it enters at 2 with normal (-1, 0, 0) and leaves at 4.
// From inside, every front plane lies behind, so the entry stays negative and nothing is hit.
std::optional<SurfaceHit> EnterBox(Vec3 origin, Vec3 direction, Vec3 halfSize) {
    SurfaceHit entry{.distance = -1.0f};
    float exit = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these two planes never crosses them: it either misses the box or is
        // not limited by this axis.
        if (std::abs(direction[axis]) < Tiny) {
            if (std::abs(origin[axis]) > halfSize[axis]) {
                return std::nullopt;
            }
            continue;
        }
        const float facing = direction[axis] > 0.0f ? -1.0f : 1.0f;
        const float toFront = (facing * halfSize[axis] - origin[axis]) / direction[axis];
        exit = std::min(exit, (-facing * halfSize[axis] - origin[axis]) / direction[axis]);
        if (toFront > entry.distance) {
            entry = {.distance = toFront};
            entry.normal[axis] = facing;
        }
    }
    return entry.distance >= 0.0f && entry.distance <= exit ? std::optional(entry) : std::nullopt;
}

}  // namespace

// Each turned axis adds its absolute share to each world axis. A cube of half size 1 turned by 45
// degrees about y reaches about 1.41 along x and z.
Vec3 Solid::BoxReach() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z;
}

Vec3 Solid::ClosestPointOfBox(Vec3 point) const {
    const Vec3 local = glm::conjugate(rotation) * (point - center);
    const Vec3 inside = glm::clamp(local, -halfSize, halfSize);
    // A point within the box is returned as it came, so that its distance is exactly 0, without
    // rounding from the turn there and back.
    return inside == local ? point : center + rotation * inside;
}

bool Solid::TouchesAnyKind(const Solid& other) const {
    // Puts the earlier kind of the enum first, so that the branches below need only one order of
    // each pair. The swapped call cannot swap again.
    if (kind > other.kind) {
        return other.TouchesAnyKind(*this);
    }
    if (other.kind == Kind::Mesh) {
        // Two meshes never touch.
        return kind != Kind::Mesh && TouchesTriangles(*this, *other.triangles);
    }
    const float reach = radius + other.radius;
    if (kind == Kind::Sphere) {
        return Math::SqrDistance(center, other.ClosestPointOfBox(center)) <= reach * reach;
    }
    // Cheap compared with the distance below, and enough to reject most pairs that are merely
    // close.
    if (!Bounds().Overlaps(other.Bounds())) {
        return false;
    }
    const Core otherCore(other);
    return Core(*this).IsWithin(reach, otherCore.shape, otherCore.pose);
}

std::optional<float> Solid::FirstTouch(Vec3 way, const Solid& other) const {
    if (kind == Kind::Sphere && other.kind == Kind::Sphere) {
        // Taken about the other's centre, the moving sphere becomes a point and the other grows by
        // its radius. The point sets out from where the centre was before `way`.
        const std::optional<float> share = EnterSphere(center - way - other.center, way, radius + other.radius);
        return share && *share <= 1.0f ? share : std::nullopt;
    }
    // Steps no longer than the two are thick together cannot jump over it.
    const int steps = Math::CeilToInt(Math::Length(way) / std::max(Thickness() + other.Thickness(), ShortestSweepStep));
    Solid earlier = *this;
    // The last step tests the place where the solid is now, with a share of exactly 1. The start
    // is not tested, and a zero way takes no steps.
    for (int step = 1; step <= steps; ++step) {
        const float share = static_cast<float>(step) / static_cast<float>(steps);
        earlier.center = center - way * (1.0f - share);
        if (earlier.Touches(other)) {
            return share;
        }
    }
    return std::nullopt;
}

std::optional<SurfaceHit> Solid::Raycast(Vec3 origin, Vec3 direction, float maxDistance) const {
    if (kind == Kind::Mesh) {
        return triangles->Raycast(origin, direction, maxDistance);
    }
    // Turning keeps lengths, so a distance found in local space holds in the world; only the
    // normal has to be turned back.
    const Quat toLocal = glm::conjugate(rotation);
    const Vec3 localOrigin = toLocal * (origin - center);
    const Vec3 localDirection = toLocal * direction;
    const std::optional<SurfaceHit> hit = kind == Kind::Box
                                              ? EnterBox(localOrigin, localDirection, halfSize)
                                              : EnterCapsule(localOrigin, localDirection, halfSize.y, radius);
    if (!hit || hit->distance > maxDistance) {
        return std::nullopt;
    }
    return SurfaceHit{hit->distance, rotation * hit->normal};
}

}  // namespace Engine
