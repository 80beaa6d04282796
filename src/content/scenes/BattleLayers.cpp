/*
 * Registers an empty template for the player, effect and bullet layers of a battle, under the
 * paths that BattleManager names.
 */
#include "content/scenes/BattleLayers.h"

#include "battle/BattleManager.h"

namespace Zentoria::Content {

void RegisterBattleLayers() {
    for (const std::string_view path : {BattleManager::PATH_TF_LAYER_PLAYER, BattleManager::PATH_TF_LAYER_EFFECT,
                                        BattleManager::PATH_TF_LAYER_BULLET}) {
        Template::Register(path, [](Node& /*root*/) {});
    }
}

}  // namespace Zentoria::Content
