/*
 * Starts the game's managers in dependency order and shuts them down again. Co_Load is the way in
 * for a scene: it sets the resolution, runs Init and starts the music. Init goes from save data to
 * tables, pools, managers and finally views, since later steps use what earlier ones made. Release
 * follows an order of its own, which is not the reverse of Init.
 */
#include "runtime/ProgramLoader.h"

#include "app/App.h"
#include "battle/AbilityManager.h"
#include "battle/BattleManager.h"
#include "battle/TotalPowerManager.h"
#include "battle/numbers/DmgFontManager.h"
#include "battle/skills/BattleSkillManager.h"
#include "battle/skills/aiming/SkillAimingManager.h"
#include "battle/views/MainPlayerHPBarView.h"
#include "data/currency/UserCurrencyManager.h"
#include "data/save/SaveDataManager.h"
#include "data/statics/Parser.h"
#include "economy/chests/ChestManager.h"
#include "economy/stackables/StackableItemPool.h"
#include "gear/costumes/CostumeManager.h"
#include "gear/gacha/GachaManager.h"
#include "gear/weapons/WeaponManager.h"
#include "meta/lobby/offer/IngameRVManager.h"
#include "meta/quests/QuestManager.h"
#include "meta/quests/QuestViewManager.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "runtime/CacheResourceManager.h"
#include "runtime/GlobalEventManager.h"
#include "runtime/SO_ConfigData.h"
#include "runtime/TimeManager.h"
#include "runtime/camera/CameraManager.h"
#include "runtime/pools/BulletPoolManager.h"
#include "runtime/pools/EffectPoolManager.h"
#include "runtime/pools/EnemyPoolManager.h"
#include "runtime/sound/SoundManager.h"
#include "runtime/views/UIGroupManager.h"
#include "runtime/views/ViewManager.h"
#include "world/characters/player/Player.h"
#include "world/characters/player/PlayerJoypad.h"
#include "world/hud/CharacterHUDManager.h"
#include "world/minimap/MinimapManager.h"
#include "world/world/WorldManager.h"

namespace Zentoria::Common {

namespace {

constexpr float MusicVolume = 0.8f;

// The node belongs to UIGroupManager, and callers hang their own objects on it or pass it on.
Node& Layer(UILayerType layer) {
    return UIGroupManager::Instance().GetLayerTransform(layer).GetNode();
}

}  // namespace

Routine ProgramLoader::Co_Load() {
    // The flag is set only after Init has returned, and Release leaves it set, so a call after
    // Release ends here without loading anything.
    if (_isLoaded) {
        co_return;
    }
    App::SetResolution(App::ResolutionType::_720);
    co_await NextFrame();

    Init();
    // Must follow Init, which loads the configuration that names the music and brings the sound
    // manager up.
    SoundManager::PlayBGM(SO_ConfigData::Instance().BGM, MusicVolume);
    _isLoaded = true;
    co_await NextFrame();
}

void ProgramLoader::Init() {
    // Save data comes first because managers read it while starting: GlobalEventManager::Init
    // fetches its counts from the store.
    LoadDatas();
    PrepareStaticDatas();
    LoadPools();
    InitSingletons();
    InitViews();
}

void ProgramLoader::LoadDatas() {
    SaveDataManager::Init();
}

void ProgramLoader::PrepareStaticDatas() {
    PrepareTables();
}

void ProgramLoader::LoadPools() {
    BulletPoolManager::Init();
    EffectPoolManager::Init();
    EnemyPoolManager::Init();
    StackableItemPool::Init();
}

void ProgramLoader::InitSingletons() {
    SO_ConfigData::LoadData();
    TimeManager::Init();
    SoundManager::Init();
    CameraManager::Init();
    GachaManager::Init();
    // The result is not used: without a save record loading goes on, and each event raised later
    // is logged and dropped.
    GlobalEventManager::Init();
    SkillAimingManager::Init();
    BattleSkillManager::Init();
    IngameRVManager::Init();

    // Has to come before the first call of Layer, here and in InitHunter, so that the layers are
    // set up when their nodes are handed out.
    UIGroupManager::Init();
    CacheResourceManager::Init();
    Node& battleEffects = Layer(UILayerType::RTF_BattleEffect);
    // The HUDs and the damage numbers share this one layer.
    CharacterHUDManager::Init(&battleEffects);
    DmgFontManager::Init(battleEffects);
    AbilityManager::Init();

    OnBoardingManager::Init();
    // Raising an event calls QuestManager directly, so the repair below needs both it and
    // GlobalEventManager to be up.
    QuestManager::Init();
    // The counts that the saved records prove are repaired once the quests are there to hear of them.
    AbilityManager::RepairTrainingCounts();
    QuestViewManager::Init();
    UserCurrencyManager::Init();
    WeaponManager::Init();
    ChestManager::Init();
    CostumeManager::Init();
    WorldManager::Init();
    // Runs late because the joypad and the health bar are placed in UI layers.
    InitHunter();
    TotalPowerManager::Init();
}

void ProgramLoader::InitHunter() {
    const Ref<Player> hunter = Player::LoadAndInstantiate();
    const Ref<PanelJoypad> joypad = PlayerJoypad::LoadAndInstantiate(Layer(UILayerType::RTF_Joystick));
    // BattleManager takes the player and the joypad by reference, so both are created first; the
    // health bar is registered only once the manager is up.
    BattleManager::Init(*hunter, *joypad);
    BattleManager::RegistView_HPBarView(MainPlayerHPBarView::LoadAndInstantiate(Layer(UILayerType::RTF_LobbyMain)));
}

void ProgramLoader::InitViews() {
    MinimapManager::Init();
    ViewManager::Init();
    // Comes last so that the layout is computed with the objects of all earlier steps in place.
    UIGroupManager::Instance().ForceRebuildLayoutImmediate();
}

void ProgramLoader::Release() {
    TotalPowerManager::Release();
    // GlobalEventManager shares ownership of its save record, so the record outlives this call
    // until that manager is released below.
    SaveDataManager::Release();
    BulletPoolManager::ReleasePool();
    EffectPoolManager::Release();
    EnemyPoolManager::ReleasePool();
    StackableItemPool::Release();
    SoundManager::Release();
    CameraManager::Release();
    GachaManager::Release();
    GlobalEventManager::Release();
    SkillAimingManager::Release();
    CharacterHUDManager::Release();
    DmgFontManager::Release();
    AbilityManager::Release();
    OnBoardingManager::Release();
    QuestManager::Release();
    QuestViewManager::Release();
    UserCurrencyManager::Release();
    WeaponManager::Release();
    CostumeManager::Release();
    ChestManager::Release();
    WorldManager::Release();
    BattleManager::Release();
    MinimapManager::Release();
    IngameRVManager::Release();
    // Follows the managers that were given nodes of its layers, such as those of the HUDs, the
    // damage numbers and the battle, so they let go while the layers are still there.
    UIGroupManager::Release();
    CacheResourceManager::Release();
    ViewManager::Release();
}

}  // namespace Zentoria::Common
