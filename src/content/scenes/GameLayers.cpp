/*
 * Names the game's layers and then lets five pairs of them meet.
 */
#include "content/scenes/GameLayers.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"

namespace Zentoria::Content::GameLayers {

void Register() {
    // In the order of their numbers.
    for (const char* name : {"Ground", "Obstacle", "Player", "Enemy", "AllyBullet", "EnemyBullet", "Harvestable",
                             "Place", "Highlight", "Highlightable"}) {
        // Define takes no number, so this list has to keep the order of the constants, from
        // `Ground` at 1 to `Highlightable` at 10.
        Engine::Layers::Define(name);
    }
    for (const auto& [a, b] : {std::pair{Player, EnemyBullet},
                               {Player, Place},
                               {AllyBullet, Enemy},
                               {AllyBullet, Harvestable},
                               {Highlight, Highlightable}}) {
        Engine::Physics::SetLayersMeet(a, b, true);
    }
}

}  // namespace Zentoria::Content::GameLayers
