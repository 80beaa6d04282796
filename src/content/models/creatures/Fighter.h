#pragma once

#include "content/models/creatures/Features.h"

/// The body of the enemies that walk upright: shorter than a person's, and light enough for a crowd.
namespace Zentoria::Content::Creatures::Fighter {

inline constexpr Face Head{.center = {0, 0.95f, 0.02f}, .radii = {0.35f, 0.31f, 0.32f}};

struct Build {
    Color skin;
    Color torso;
    Color kilt = palette::Leather;
    float girth = 0.21f;  ///< The torso's radius.
    float limb = 0.06f;   ///< The arms' radius.
    float headSize = 1.0f;
};

/// On the biped rig, with a blank head (about 300 triangles).
Model Body(const Build& build);

/// Puts a weapon into the right fist.
void Wield(Model& fighter, const Shape& weapon);
/// Puts a shield or the like before the left fist.
void Carry(Model& fighter, const Shape& thing);
void AddPauldrons(Model& fighter, float radius, Color color, Color spike);
void AddCape(Model& fighter, Color color, float halfWidth = 0.36f);

/// For "Head": it reaches `brow` degrees down from the top at the front, and `nape` at the back.
Shape Cap(Color color, float brow, float nape);
/// For "Head": they stick out sideways.
Shape PointedEars(float halfWidth, float length, Color skin);

}  // namespace Zentoria::Content::Creatures::Fighter
