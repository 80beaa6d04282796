#pragma once

#include "content/kit/Face.h"
#include "content/kit/Rig.h"

/// The body that the hunter shares with the other people of the world: two heads tall, and moved by the biped's clips
/// or by `HunterAnimator`. Dress it by adding shapes to its joints.
namespace Zentoria::Content::Person {

inline constexpr kit::Face Head{.center = {0, 1.25f, 0}, .radii = {0.45f, 0.41f, 0.42f}};
inline constexpr Vec3 Shoulder{0.25f, 0.8f, 0};
inline constexpr Vec3 Hand{0.41f, 0.47f, 0.02f};
inline constexpr float BeltHeight = 0.48f;

/// The usual eyes, with that glow in them.
constexpr kit::EyeStyle Eyes(Color iris) {
    return {.size = 0.082f, .spread = 25, .pitch = -2, .tall = 1.38f, .iris = iris};
}

struct Outfit {
    Color skin = kit::palette::Skin;
    Color shirt = kit::palette::Blue;
    std::optional<Color> sleeves;  ///< The shirt's by default.
    std::optional<Color> gloves;
    Color trousers = Color::Hex(0x3a4166);
    Color boots = kit::palette::Leather;
    Color belt = kit::palette::Leather;
    bool hasRobe = false;  ///< Down to the ankles.
    bool showsMouth = true;
    kit::EyeStyle eyes = Eyes(Color::Hex(0x5c8fe0));
};

/// Bald (about 750 triangles).
kit::Model Body(const Outfit& outfit);

// For "Head"

/// Short, with a jagged fringe.
kit::Shape Hair(Color color);
/// A hood or helmet that is open for `opening` degrees to each side of the face, and from `brow` degrees below its top.
kit::Shape Hood(Color color, float opening, float brow);

// For "Hip"

kit::Shape Scarf(Color color);

// For "Tail"

kit::Shape Cape(Color color, float length = 0.66f);

}  // namespace Zentoria::Content::Person
