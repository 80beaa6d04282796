/*
 * Runs the start of the game scene as one routine: load the managers, load the stage, create the
 * first enemies, then raise the flag on which others wait. Without a player it ends early and the
 * flag is not raised.
 */
#include "world/world/GameStarter.h"

#include "battle/BattleManager.h"
#include "meta/lobby/offer/IngameRVManager.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "runtime/ProgramLoader.h"
#include "world/characters/enemies/Enemy.h"
#include "world/characters/player/Player.h"
#include "world/world/World.h"
#include "world/world/WorldManager.h"

namespace Zentoria::ArcadeWorld {

void GameStarter::Start() {
    StartRoutine(Co_Start());
}

Routine GameStarter::Co_Start() {
    co_await ProgramLoader::Co_Load();

    Player* player = Player::Instance();
    if (player == nullptr) {
        co_return;
    }
    WorldManager::Instance().LoadStage(*player, *_firstWorld);
    // A chest in his hands does not outlast a run.
    OnBoardingManager::ChangeStepIf(E_TutoProgress::ChestPickedUp, E_TutoProgress::PickUpChest);
    // Needs the battle that LoadStage has just reset. The placeholders only lend their names as
    // enemy keys.
    CreateInitEnemies();
    IngameRVManager::ShowView();
    _loadFinished = true;
}

void GameStarter::CreateInitEnemies() const {
    if (_tf_InitEnemyContainer) {
        for (const Enemy* placeholder : _tf_InitEnemyContainer->GetAllInChildren<Enemy>()) {
            BattleManager::CreateEnemy(placeholder->Name());
        }
    }
}

}  // namespace Zentoria::ArcadeWorld
