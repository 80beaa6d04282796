/*
 * Keeps a list of triangles in a Bullet tree, and answers rays and region visits from it. The tree
 * reads the triangles through the mesh array, which points into the two vectors, so these must
 * neither be resized nor go before the tree does.
 */
#include "engine/physics/TriangleSoup.h"

#include <numeric>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/BulletMath.h"

namespace Engine {

TriangleSoup::TriangleSoup(std::vector<Vec3> corners) : _corners(std::move(corners)), _indices(_corners.size()) {
    // Corners are not shared: triangle n uses indices 3n to 3n + 2.
    std::iota(_indices.begin(), _indices.end(), 0);
    const int count = static_cast<int>(_corners.size());
    _mesh = std::make_unique<btTriangleIndexVertexArray>(count / 3, _indices.data(), 3 * sizeof(int), count,
                                                         &_corners.front().x, sizeof(Vec3));
    _shape = std::make_unique<btBvhTriangleMeshShape>(_mesh.get(), /*useQuantizedAabbCompression=*/true);
    _bounds = {FromBullet(_shape->getLocalAabbMin()), FromBullet(_shape->getLocalAabbMax())};
}

// Defined here because the header only declares the Bullet types, and their owners need the full
// types to delete them.
TriangleSoup::~TriangleSoup() = default;

std::optional<SurfaceHit> TriangleSoup::Raycast(Vec3 origin, Vec3 direction, float maxDistance) const {
    struct Nearest final : btTriangleRaycastCallback {
        using btTriangleRaycastCallback::btTriangleRaycastCallback;

        btScalar reportHit(const btVector3& hitNormal, btScalar share, int /*part*/, int /*index*/) override {
            normal = FromBullet(hitNormal);
            // The returned share becomes the new end of the ray, so later reports are nearer and
            // the last normal kept is that of the nearest hit.
            return share;
        }

        std::optional<Vec3> normal;
    };

    // An endless ray would leave no precision for the hit.
    const float length =
        std::min(maxDistance, Math::Distance(origin, _bounds.min) + Math::Distance(_bounds.min, _bounds.max) + 1.0f);
    Nearest nearest(ToBullet(origin), ToBullet(origin + direction * length));
    _shape->performRaycast(&nearest, nearest.m_from, nearest.m_to);
    if (!nearest.normal) {
        return std::nullopt;
    }
    // The fraction refers to the shortened ray: 0.25 of a length of 20 is a distance of 5.
    return SurfaceHit{nearest.m_hitFraction * length, *nearest.normal};
}

void TriangleSoup::Visit(const Extent& region, btTriangleCallback& visitor) const {
    _shape->processAllTriangles(&visitor, ToBullet(region.min), ToBullet(region.max));
}

}  // namespace Engine
