/*
 * Computes values between whole points, for hashed noise and for stored fields alike: both find
 * the cell below the point and blend its four corners. Noise keeps no state, so the same point and
 * seed give the same value.
 */
#include "content/world/scenery/Field.h"

namespace Zentoria::Content::scenery {
namespace {

Cell CellOf(Vec2 point) {
    // Rounds down, not towards zero, so that the share within the cell stays in 0..1: -0.3 lies
    // 0.7 into cell -1.
    return {Math::FloorToInt(point.x), Math::FloorToInt(point.y)};
}

float Blend(Cell cell, Vec2 share, const auto& valueAt) {
    return Math::LerpUnclamped(Math::LerpUnclamped(valueAt(cell), valueAt(cell + Cell(1, 0)), share.x),
                               Math::LerpUnclamped(valueAt(cell + Cell(0, 1)), valueAt(cell + Cell(1, 1)), share.x),
                               share.y);
}

}  // namespace

float Noise(Vec2 point, int seed) {
    // Turned, so that the lattice does not line up with the screen.
    const Vec2 turned{0.8f * point.x - 0.6f * point.y, 0.6f * point.x + 0.8f * point.y};
    const Cell cell = CellOf(turned);
    const Vec2 within = turned - Vec2(cell);
    return Blend(cell, {Math::SmoothStep(within.x), Math::SmoothStep(within.y)}, [seed](Cell corner) {
        std::uint32_t hash = static_cast<std::uint32_t>(corner.x + 1619 * corner.y + 31337 * seed) * 0x9e3779b1u;
        hash = (hash ^ hash >> 15) * 0x85ebca6bu;
        // The low 16 bits become -1 for 0, 0 for 0x8000 and just under 1 for 0xFFFF.
        return static_cast<float>((hash ^ hash >> 13) & 0xFFFF) / 0x8000 - 1.0f;
    });
}

float Field::At(Vec2 point) const {
    const Cell cell = CellOf(point);
    return Blend(cell, point - Vec2(cell), [this](Cell corner) { return (*this)[corner]; });
}

Vec2 Field::Outward(Vec2 point) const {
    // Not divided by the distance, since only the direction is kept.
    const auto rise = [&](Vec2 step) { return At(point + step) - At(point - step); };
    return Math::Normalize(Vec2(rise({0.6f, 0.0f}), rise({0.0f, 0.6f})));
}

}  // namespace Zentoria::Content::scenery
