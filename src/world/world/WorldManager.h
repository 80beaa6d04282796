#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "runtime/E_GlobalEventType.h"
#include "runtime/ManagerBase.h"
#include "world/characters/EnemySpawnerStatus.h"

namespace Quillfen::Statics {
struct EnemySpawnGroupData;
}
namespace Zentoria::Common {
class IEventParam;
}
namespace Zentoria::SaveData {
class SaveData_World;
}
namespace Zentoria::ForBuilding {
class BuildingBase;
class BuildingController;
class BuildingManager;
}  // namespace Zentoria::ForBuilding

namespace Zentoria::ArcadeWorld {

namespace ForCharacter {
class EnemySpawnGroup;
class Player;
}  // namespace ForCharacter
class StageBlocker;
class World;

/// Keeps the world's progress: which stages are open, where the hunter stood, the spawn groups and the buildings.
class WorldManager final : public ManagerBase<WorldManager> {
public:
    /// A spawn group's table row and saved record; neither is null.
    struct SpawnerRegistration {
        const EnemySpawnGroupData* data;
        std::shared_ptr<EnemySpawnerStatus> status;
    };

    WorldManager();
    ~WorldManager() override;

    /// Puts the hunter into the world and brings its gates, buildings and first quest up.
    void LoadStage(Player& player, World& world);

    // The stage's places: null, or zero, until it is loaded.
    World* GetWorld() const { return _world; }
    Node* TF_Start() const { return _tf_Start; }
    Node* TF_Portal() const { return _tf_Portal; }
    Node* TF_Home() const { return _tf_Home; }
    Node* TF_WorldCenter() const { return _tf_WorldCenter; }
    Node* TF_MainNPC() const { return _tf_MainNPC; }
    Vec3 StartingPosition() const { return _startingPosition; }
    /// Home once the bonfire stands, and the start until then.
    Vec3 RebirthPosition() const;

    // The save

    /// Also notes where the hunter stands.
    void ReserveSave();
    Vec3 LoadedPlayerPosition() const;
    /// Local `DateTime` ticks; -1 without a save record.
    std::int64_t LastAppExitTick() const;
    void SetLastAppExitTick(std::int64_t tick);

    // Stages, numbered from 1

    int UnlockedStage() const;
    /// It only ever rises.
    void SetUnlockedStage(int stage);
    /// Whether the gate of the newest stage has finished opening.
    bool IsStageUnlockFinish() const;
    /// For every kill; the event's parameter is the enemy's id.
    void UpdateUnlockedStage_EnemyKill(E_GlobalEventType type, const IEventParam& param);

    // Spawn groups

    /// None, with an error line, when the table has no such key.
    std::optional<SpawnerRegistration> TryRegistEnemySpawner(std::string_view spawnerKey, EnemySpawnGroup& spawnGroup);
    /// The group at which quests for that enemy point, or null.
    EnemySpawnGroup* FindEnemySpawnGroup(int enemyID) const;
    void CheatSpawnEnemies() const;

    // Buildings

    /// Each replaces what stands in the lumber mill's, or the quarry's, area.
    void SpawnTreeGroup(std::string_view naturePrefabName) const;
    void SpawnStoneGroup(std::string_view naturePrefabName) const;

    BuildingBase* TryGetBuildingObject(int buildingID) const;
    BuildingController* GetBuildingController(int buildingID) const;
    int GetBuildingLevel(std::string_view buildingKey) const;
    int BonfireLevel() const;
    void SetBonfireLevel(int level);
    void ReserveSaveBuilding();
    void ReserveLoosySaveBuilding() { ReserveSaveBuilding(); }

private:
    bool OnInit() override;
    void OnRelease() override;
    void InitStageBlockers(const World& world);

    bool _isInit = false;
    std::shared_ptr<SaveData_World> _saveData;
    std::shared_ptr<BuildingManager> _buildingManager;
    OrderedMap<int, Ref<StageBlocker>> _stageBlockers;             ///< By the stage they open.
    OrderedMap<int, int> _stageClearCondDict;                      ///< Enemy id to the stage that its death opens.
    OrderedMap<int, Ref<EnemySpawnGroup>> _enemySpawnerGroupList;  ///< By enemy id.

    Ref<World> _world;
    Ref<Node> _tf_Start;
    Ref<Node> _tf_Portal;
    Ref<Node> _tf_Home;
    Ref<Node> _tf_WorldCenter;
    Ref<Node> _tf_MainNPC;
    Vec3 _startingPosition;
};

}  // namespace Zentoria::ArcadeWorld
