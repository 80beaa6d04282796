/*
 * Passes each question on to the installed `NavSurface`; while there is none, every query comes
 * back empty. Starting points are first brought onto the mesh, within the caller's radius for
 * `Sample` and within `NearRadius` for the others.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/core/Log.h"
#include "engine/navigation/NavSurface.h"

namespace Engine::NavMesh {

bool Load(std::span<const std::byte> baked) {
    std::vector<NavGrid::Tile> tiles;
    std::optional<NavGrid> grid = NavGrid::Read(baked, tiles);
    if (!grid) {
        Log::Error("[NavMesh.Load] These {} bytes are not a baked navigation mesh", baked.size());
        return false;
    }
    // Reached only when `Read` has accepted the bytes, so a failure leaves the current surface in
    // place.
    NavSurface::Install(std::make_unique<NavSurface>(std::move(*grid), std::move(tiles)));
    return true;
}

std::optional<Vec3> Sample(Vec3 point, float radius) {
    const NavSurface* surface = NavSurface::Current();
    const auto spot = surface != nullptr ? surface->NearestInSphere(point, radius) : std::nullopt;
    return spot ? std::optional(spot->point) : std::nullopt;
}

std::optional<Vec3> ClosestEdge(Vec3 point) {
    const NavSurface* surface = NavSurface::Current();
    const auto spot = surface != nullptr ? surface->Nearest(point, NavSurface::NearRadius) : std::nullopt;
    return spot ? std::optional(surface->NearestEdge(*spot)) : std::nullopt;
}

PathStatus FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) {
    corners.clear();
    NavSurface* surface = NavSurface::Current();
    const auto start = surface != nullptr ? surface->Nearest(from, NavSurface::NearRadius) : std::nullopt;
    if (!start) {
        return PathStatus::None;
    }
    // Kept between calls to reuse its memory, so two calls must not run at once.
    static std::vector<NavSpot> path;
    const PathStatus status = surface->FindPath(*start, to, path);
    // The surface puts the end of the path first, while callers get the next corner first.
    for (auto spot = path.rbegin(); spot != path.rend(); ++spot) {
        corners.push_back(spot->point);
    }
    return status;
}

}  // namespace Engine::NavMesh
