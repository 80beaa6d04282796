#pragma once

#include "Zentoria.h"
#include "content/scenes/GameLayers.h"

namespace Engine {
class SpriteRenderer;
}

namespace Zentoria::ArcadeWorld::ForCharacter {
class CharacterBase;
class CharacterSkin;
}  // namespace Zentoria::ArcadeWorld::ForCharacter

// Turns a rigged model into a unit, in a template:
//
//     Node& model = kit::AddModel(root, path);
//     model.Add<Animator>(controller);
//     kit::MakeUnit(root.Add<Enemy>(), kit::MakeSkin(model), {.layer = GameLayers::Enemy});
namespace Zentoria::Content::kit {

/// Makes a skin of a node on which a rigged model and its animator have been built.
CharacterSkin& MakeSkin(Node& model);

struct UnitBody {
    int layer = GameLayers::Enemy;
    float radius = 0.4f;         ///< Of its push sphere, and the room it keeps from others.
    int avoidancePriority = 50;  ///< It pushes aside those with a higher number.
};

/// Gives the unit, which stands on a template's root, its body, agent, shadow, attack range and skill container.
void MakeUnit(CharacterBase& unit, CharacterSkin& skin, const UnitBody& body);

enum class RingStyle { Solid, Dashed };

/// A new child with a thin circle on the ground, one unit in radius at scale 1.
SpriteRenderer& AddGroundRing(Node& parent, std::string_view name, Color color, RingStyle style = RingStyle::Solid);

}  // namespace Zentoria::Content::kit
