/*
 * Sets the application's identity and then runs the registration of the content modules in one
 * fixed sequence. A module takes part only if its call stands in this list, so new content needs
 * both its include and its call here.
 */
#include "content/Content.h"

#include "content/ConfigData.h"
#include "content/buildings/Camp.h"
#include "content/economy/Chests.h"
#include "content/economy/Harvestables.h"
#include "content/economy/Pickups.h"
#include "content/effects/BattleEffects.h"
#include "content/kit/ui/Icons.h"
#include "content/kit/ui/LoadingOverlay.h"
#include "content/kit/ui/Toast.h"
#include "content/models/Models.h"
#include "content/scenes/BattleLayers.h"
#include "content/scenes/CameraRig.h"
#include "content/scenes/GameLayers.h"
#include "content/scenes/LoadingScene.h"
#include "content/settings/BuildSettings.h"
#include "content/sounds/Sounds.h"
#include "content/tutorial/Guides.h"
#include "content/tutorial/Villagers.h"
#include "content/units/HunterUnit.h"
#include "content/units/Units.h"
#include "content/views/ServiceViews.h"
#include "content/views/Views.h"
#include "content/weapons/Weapons.h"
#include "content/world/GameScene.h"
#include "engine/scene/Application.h"

namespace Zentoria::Content {

void RegisterAll() {
    // The whole structure is replaced, so a field not named here falls back to its default.
    Application::Info() = {.productName = "Zentoria", .identifier = "com.quillfen.zentoria", .version = "1.0.0"};
    RegisterBuildSettings();
    RegisterLoadingScene();
    RegisterServiceViews();
    GameLayers::Register();
    kit::RegisterIcons();
    RegisterSoundEffects();
    RegisterMusic();
    // Hands over a maker function under a resource path, not a finished object.
    RegisterConfigData();
    RegisterCameraRig();
    kit::RegisterToast();
    kit::RegisterLoadingOverlay();
    RegisterModels();
    RegisterBattleLayers();
    RegisterBattleEffects();
    RegisterWeapons();
    RegisterHunterUnit();
    RegisterViews();
    RegisterPickups();
    RegisterHarvestables();
    RegisterBuildings();
    RegisterGuides();
    RegisterChests();
    RegisterVillagers();
    RegisterUnits();
    // Comes last, when the models, weapons, units and views have had their turn.
    RegisterGameScene();
}

}  // namespace Zentoria::Content
