/*
 * Gathers the registration functions of the game's views behind a single call, so that start-up
 * code need not know the separate screens.
 */
#include "content/views/Views.h"

#include "content/views/BattleViews.h"
#include "content/views/BuildingViews.h"
#include "content/views/CargoViews.h"
#include "content/views/CheatViews.h"
#include "content/views/ChestViews.h"
#include "content/views/CounterViews.h"
#include "content/views/GameCanvas.h"
#include "content/views/LobbyViews.h"
#include "content/views/MapView.h"
#include "content/views/OfferView.h"
#include "content/views/QuestViews.h"
#include "content/views/SkillViews.h"
#include "content/views/TrainingViews.h"
#include "content/views/weapons/WeaponViews.h"

namespace Zentoria::Content {

// `RegisterServiceViews` is not among these calls; the ads and update notices have to be
// registered separately.
void RegisterViews() {
    RegisterGameCanvas();
    RegisterBuildingViews();
    RegisterBattleViews();
    RegisterSkillViews();
    RegisterCargoViews();
    RegisterCounterViews();
    RegisterQuestViews();
    RegisterOfferView();
    RegisterLobbyViews();
    RegisterMapView();
    RegisterChestViews();
    // Looks up the hunter models as it runs, so they must be registered earlier.
    RegisterTrainingViews();
    RegisterWeaponViews();
    RegisterCheatViews();
}

}  // namespace Zentoria::Content
