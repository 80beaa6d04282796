/*
 * Ties the save record to the scene. OnInit fetches the record and maps enemy ids to stages,
 * LoadStage binds the scene's nodes, gates, buildings and hunter, and from then on kills raise the
 * unlocked stage and open gates. The record has to come first, because gates ask for UnlockedStage
 * while they are set up. Without a record the save getters fall back to defaults, and the stage
 * and exit-time setters do nothing. Questions about buildings are passed on to BuildingManager.
 */
#include "world/world/WorldManager.h"

#include "battle/BattleManager.h"
#include "data/save/SaveDataManager.h"
#include "data/save/records/SaveData_World.h"
#include "data/statics/BuildingData.h"
#include "data/statics/EnemyData.h"
#include "data/statics/EnemySpawnGroupData.h"
#include "data/statics/StageData.h"
#include "economy/buildings/BuildingBase.h"
#include "economy/buildings/BuildingController.h"
#include "economy/buildings/BuildingManager.h"
#include "economy/interaction/EdibleItemBase.h"
#include "economy/interaction/InteractionPlace.h"
#include "economy/stackables/StackableItemBase.h"
#include "engine/physics/Collider.h"
#include "meta/quests/QuestManager.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "runtime/Exrensions.h"
#include "runtime/GlobalEventManager.h"
#include "runtime/camera/CameraManager.h"
#include "world/characters/enemies/EnemySpawnGroup.h"
#include "world/characters/player/Player.h"
#include "world/minimap/MinimapManager.h"
#include "world/world/StageBlocker.h"
#include "world/world/World.h"

namespace Zentoria::ArcadeWorld {

namespace {

constexpr int FirstStage = 1;
constexpr int FirstQuest = 1;

void ReplaceNature(Node& area, std::string_view naturePrefabName) {
    // The old children go before the template is looked up, so an unknown name leaves the area
    // empty.
    Exrensions::DeleteChildren(area);
    const std::string path = fmt::format("Building/{}", naturePrefabName);
    if (const TemplatePtr nature = Template::Load(path)) {
        nature->Instantiate(&area);
    } else {
        Log::Error("[WorldManager] There is no template at {}.", path);
    }
}

/// The dagger is counted a moment after it is taken, and the last run may have ended in between.
void CountTakenDagger() {
    constexpr E_GlobalEventType taken = E_GlobalEventType::Guide_AcquireTutoDagger;
    if (OnBoardingManager::IsDaggerEat()) {
        GlobalEventManager::RepairEventCount(taken, 1);
    }
}

/// Buildings and event counts are saved in two files, and the last run may have ended between the two writes.
void CountStandingBuildings(const World& world) {
    constexpr E_GlobalEventType built = E_GlobalEventType::Build_SpecificBuilding;
    std::int64_t standing = 0;
    for (const Ref<BuildingBase>& building : world.Buildings()) {
        if (building->IsInstalled()) {
            // Two kinds of count are repaired: one per building id, which is 1 for a standing
            // building, and the total below. Three installed out of five give three single counts
            // and a total of 3.
            GlobalEventManager::RepairEventCount(built, 1, building->_id);
            ++standing;
        }
    }
    GlobalEventManager::RepairEventCount(E_GlobalEventType::Build, standing);
}

}  // namespace

WorldManager::WorldManager() : _buildingManager(std::make_shared<BuildingManager>()) {}

WorldManager::~WorldManager() = default;

bool WorldManager::OnInit() {
    if (_isInit) {
        return true;
    }
    _saveData = SaveDataManager::GetData<SaveData_World>();
    // Leaves _isInit false, so a later attempt starts from here again.
    if (!_saveData) {
        return false;
    }
    for (const StageData* stage : StageData::GetAllData()) {
        // An enemy can open one stage only. The first row in table order wins, and a later one is
        // logged and dropped.
        if (_stageClearCondDict.Contains(stage->UnlockCondEnemyID)) {
            Log::Error("[WorldManager] Enemy {} already unlocks a stage, so not stage {}.", stage->UnlockCondEnemyID,
                       stage->id);
        } else {
            _stageClearCondDict[stage->UnlockCondEnemyID] = stage->id;
        }
    }
    _isInit = true;
    return true;
}

void WorldManager::OnRelease() {
    _saveData = nullptr;
    _stageClearCondDict.Clear();
    // Gates are released while the map still lists them, which takes their listeners off the
    // notice timers.
    for (const auto& [target, gate] : _stageBlockers) {
        if (gate != nullptr) {
            gate->Release();
        }
    }
    _stageBlockers.Clear();
    _buildingManager->Release();
    _isInit = false;
}

void WorldManager::LoadStage(Player& player, World& world) {
    _world = world;
    _tf_Start = world._tf_Start;
    _tf_Portal = world._tf_Portal;
    _tf_Home = world._tf_Home;
    _tf_WorldCenter = world._tf_Center;
    _tf_MainNPC = world._tf_MainNPC;
    // Copied as a value, so it stays the same even if the node is moved later.
    _startingPosition = _tf_Start->Position();
    InitStageBlockers(world);

    InteractionPlace::SetPlayer(&player);
    StackableItemBase::SetCollecter(&player);
    EdibleItemBase::SetTargetCollecter(&player);
    EnemySpawnGroup::SetPlayer(&player);
    // He has stood at his saved place for a frame, while the triggers there did not know him. Let him enter again.
    player.Collider()->SetEnabled(false);
    // Switching the collider off and on makes the triggers around him fire once more, now that
    // SetPlayer has told them who he is.
    player.Collider()->SetEnabled(true);
    MinimapManager::Remap(&player.GetNode(), _tf_WorldCenter);
    world.Init();
    BattleManager::ResetBattle(&world);
    _buildingManager->Init(world.Buildings());
    player.RecalculateOriginStat();

    if (!OnBoardingManager::AppFirstStarted()) {
        player.FirstGameStartSetting();
        ReserveSave();  // Or a restart would find him at the origin, shut out from the dagger.
        CameraManager::TrackTargetImmediately();
        // Given before the camera call below, which looks up the active main quest; on a first run
        // there would otherwise be none to look at.
        QuestManager::ReceiveQuest(FirstQuest);
        OnBoardingManager::SetAppFirstStarted(true);
    }
    QuestManager::FocusCameraToQuest(DataBase::Get<QuestData>(QuestManager::GetActiveQuestId(E_QuestType::Main)));
    CountTakenDagger();
    CountStandingBuildings(world);
}

void WorldManager::InitStageBlockers(const World& world) {
    _stageBlockers.Clear();
    for (const Ref<StageBlocker>& gate : world.StageBlockers()) {
        // One gate per stage. A second one for the same stage is logged and gets neither an Init
        // nor a place in the map, so no kill reaches it.
        if (_stageBlockers.Contains(gate->TargetStage())) {
            Log::Error("[WorldManager] Stage {} already has a gate, so not {}.", gate->TargetStage(),
                       gate->GetNode().Path());
        } else {
            _stageBlockers[gate->TargetStage()] = gate;
            gate->Init();
        }
    }
}

Vec3 WorldManager::RebirthPosition() const {
    // Both nodes come from LoadStage, which has to run before this is asked.
    return (OnBoardingManager::IsBoneFireUnlocked() ? _tf_Home : _tf_Start)->Position();
}

void WorldManager::ReserveSave() {
    if (!_saveData) {
        return;
    }
    // Until he is set up he stands at the origin, which must not replace the saved place.
    if (const Player* player = Player::Existing(); player != nullptr && player->IsInit()) {
        _saveData->PlayerPosition = player->Position();
    }
    _saveData->ReserveSave();
}

Vec3 WorldManager::LoadedPlayerPosition() const {
    return _saveData ? _saveData->PlayerPosition : Math::Zero;
}

std::int64_t WorldManager::LastAppExitTick() const {
    return _saveData ? _saveData->LastAppExitTick : -1;
}

void WorldManager::SetLastAppExitTick(std::int64_t tick) {
    if (_saveData) {
        _saveData->LastAppExitTick = tick;
        ReserveSave();
    }
}

int WorldManager::UnlockedStage() const {
    // Without a record the first stage counts as open, the same as for a new game.
    return _saveData ? _saveData->UnlockedStage : FirstStage;
}

void WorldManager::SetUnlockedStage(int stage) {
    // With stage 3 unlocked, a 2 or a 3 changes nothing and writes nothing, while a 4 is stored
    // and a save reserved.
    if (_saveData && stage > _saveData->UnlockedStage) {
        _saveData->UnlockedStage = stage;
        ReserveSave();
    }
}

bool WorldManager::IsStageUnlockFinish() const {
    const StageBlocker* gate = _stageBlockers.ValueOr(UnlockedStage());
    // The first stage is open from the start and needs no gate. For a higher stage without a gate
    // the answer is false.
    return gate != nullptr ? gate->IsFinishOpenAnim() : UnlockedStage() == FirstStage;
}

void WorldManager::UpdateUnlockedStage_EnemyKill(E_GlobalEventType, const IEventParam& param) {
    const int* found = _stageClearCondDict.Find(param.EventParam());
    // Most enemies open nothing; only those named in a stage's unlock condition are in this map.
    if (found == nullptr) {
        return;
    }
    const int stage = *found;
    // Stored before a gate moves: if the game ends during the opening, the gate's next Init reads
    // the new stage and opens at once.
    SetUnlockedStage(stage);
    for (const auto& [target, gate] : _stageBlockers) {
        // If stage 3 is unlocked while gates 2, 3 and 4 are shut, 2 flips open, 3 plays its
        // opening and 4 stays shut. Killing the same enemy again finds 2 and 3 opened and skips
        // them, so no opening plays twice.
        if (gate != nullptr && !gate->IsOpened()) {
            gate->TryUnlock(stage);
        }
    }
}

std::optional<WorldManager::SpawnerRegistration> WorldManager::TryRegistEnemySpawner(std::string_view spawnerKey,
                                                                                     EnemySpawnGroup& spawnGroup) {
    const auto* data = DataBase::Require<EnemySpawnGroupData>(spawnerKey);
    if (data == nullptr || !_saveData) {
        return std::nullopt;
    }
    // A reference into the save's own list: a key seen for the first time gets an empty entry
    // here, and the record made below is stored in it. The caller shares that record, so what the
    // spawn group changes in it is what gets saved.
    std::shared_ptr<EnemySpawnerStatus>& status = _saveData->EnemySpawnerStatusList[data->id];
    if (!status) {
        status = std::make_shared<EnemySpawnerStatus>(EnemySpawnerStatus{.id = data->id});
    }
    // Only groups that quests may point at are listed. The first one for an enemy keeps the place
    // for as long as its reference is not null, and a later group does not push it out.
    if (const EnemyData* enemy = spawnGroup.EnemyData();
        enemy != nullptr && spawnGroup.IsQuestFocusTarget() && FindEnemySpawnGroup(enemy->id) == nullptr) {
        _enemySpawnerGroupList[enemy->id] = spawnGroup;
    }
    return SpawnerRegistration{data, status};
}

EnemySpawnGroup* WorldManager::FindEnemySpawnGroup(int enemyID) const {
    return _enemySpawnerGroupList.ValueOr(enemyID);
}

void WorldManager::CheatSpawnEnemies() const {
    for (const auto& [enemyID, group] : _enemySpawnerGroupList) {
        if (group != nullptr) {
            group->CheatSpawnEnemy();
        }
    }
}

void WorldManager::SpawnTreeGroup(std::string_view naturePrefabName) const {
    // The area belongs to the loaded world, so LoadStage must have run.
    ReplaceNature(_world->GetWoodHouseTreeArea(), naturePrefabName);
}

void WorldManager::SpawnStoneGroup(std::string_view naturePrefabName) const {
    ReplaceNature(_world->GetStoneHouseStoneArea(), naturePrefabName);
}

BuildingBase* WorldManager::TryGetBuildingObject(int buildingID) const {
    return _buildingManager->TryGetBuildingObject(buildingID);
}

BuildingController* WorldManager::GetBuildingController(int buildingID) const {
    return _buildingManager->GetBuildingController(buildingID);
}

int WorldManager::GetBuildingLevel(std::string_view buildingKey) const {
    const auto* row = DataBase::Require<BuildingData>(buildingKey);
    // An unknown key and a building without a controller both read as level 0, so 0 does not tell
    // them apart.
    const BuildingController* controller = row != nullptr ? GetBuildingController(row->id) : nullptr;
    return controller != nullptr ? controller->CurLevel() : 0;
}

int WorldManager::BonfireLevel() const {
    return _buildingManager->BonfireLevel();
}

void WorldManager::SetBonfireLevel(int level) {
    _buildingManager->SetBonFireLevel(level);
}

void WorldManager::ReserveSaveBuilding() {
    _buildingManager->ReserveSave();
}

}  // namespace Zentoria::ArcadeWorld
