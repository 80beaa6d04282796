#pragma once

#include "content/kit/Face.h"
#include "content/kit/Rig.h"

/// What creatures of many families have or hold.
namespace Zentoria::Content::Creatures {

using namespace kit;
using namespace kit::shapes;

/// How much larger than the rest of their family the rare and the great ones are.
inline constexpr float UniqueSize = 1.35f;
inline constexpr float EliteSize = 1.9f;

/// The inside of a mouth.
inline constexpr Color Maw = Color::Hex(0x5a2238);

// Standing on the origin

/// A thin cone without a base: a tooth, a thorn, a claw.
Shape Spike(float radius, float height, Color color, int sides = 4);
Shape Icicle(float radius, float height);
/// Facing +z, like the ear.
Shape Leaf(float halfWidth, float length, Color color, Color tip);
Shape Ear(float halfWidth, float length, Color outside, Color inside);
Shape Blaze(float radius, float height, Color base = palette::Lava, Color tip = palette::Flame);
Shape Crown(float radius, Color metal = palette::Gold, Color jewel = palette::Danger);
/// A right wing, spread along +x.
Shape BatWing(float span, Color skin, Color bone);
/// A ring of that many spikes that lean outward by `lean` degrees: a ruff, a mane, a studded collar.
Shape Ruff(float radius, const Shape& spike, float lean, int count);

// On a face

/// A pair that sweeps out and up.
Shape Horns(const Face& face, float length, float radius, Color color);
/// Slanted slits of light in dark sockets.
Shape GlowingEyes(const Face& face, float size, Color glow, float pitch = 6, float spread = 25);
/// A dark, jagged grin of that half width in degrees, which follows the face.
Shape Grin(const Face& face, float pitch, float halfWidth, float gape, Color color);

// Weapons: the grip is at the origin and they point up

Shape Club(Color color, Color studs);
Shape Sword(float length, Color blade, Color guard);
Shape Axe(Color blade, bool isDouble = false);
/// With `head` on its end.
Shape Pole(Color shaft, const Shape& head);
/// Facing +z.
Shape Shield(Color field, Color rim);

}  // namespace Zentoria::Content::Creatures
