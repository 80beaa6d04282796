#pragma once

#include "content/kit/Model.h"
#include "content/kit/Shapes.h"

/// The painted, flat-shaded pieces that buildings are made of. Each stands on the origin and faces +z.
namespace Zentoria::Content::carpentry {

using kit::Shape;

inline constexpr Color Plaster = Color::Hex(0xfdeccb);
inline constexpr Color Timber = Color::Hex(0x7d4a2a);
inline constexpr Color Shadow = Color::Hex(0x352b3d);

Shape Block(Vec3 size, Color color);
/// With its edges cut off.
Shape Slab(Vec3 size, Color color);
Shape Beam(Vec3 from, Vec3 to, float thickness, Color color = kit::palette::Wood);
/// With pale, cut ends.
Shape Log(Vec3 from, Vec3 to, float radius);
Shape Boulder(Vec3 radii, int seed, Color color = kit::palette::Stone);
/// A patch of trodden ground.
Shape Yard(Vec2 radii, Color color);

/// Tiled, with its ridge along x. `gable` is the colour of the wall under its two ends.
Shape Roof(Vec3 size, Color tiles, Color gable);
/// Striped cloth that slopes forward from its back edge, which is on the origin.
Shape Awning(Vec2 size, Color stripe);
/// Plaster between timbers.
Shape FramedWalls(Vec3 size, Color plaster = Plaster);
/// With a few stones standing out of the front.
Shape StoneWalls(Vec3 size, Color stone = kit::palette::Stone);
Shape LogWalls(Vec3 size);
/// A round-headed plate.
Shape Arch(float width, float height, float depth, Color color);
Shape Door(Color leaf = kit::palette::Wood, Color frame = Timber);
/// Lit, and centred on the origin.
Shape Window();
Shape Chimney(float width, float height);

Shape Crate(float side);
Shape Barrel(float height);
/// A spoked wheel around the z axis.
Shape Wheel(float radius);
/// Half a cylinder with two bands, lying along x.
Shape ChestLid(Vec3 size, Color planks, Color bands);

/// A pole with a waving pennant; `joint` is "Flag" or "Flag2".
void AddFlag(kit::Model& model, std::string_view joint, Vec3 foot, float height, Color color);

}  // namespace Zentoria::Content::carpentry
