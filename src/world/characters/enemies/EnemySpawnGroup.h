#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "Zentoria.h"
#include "runtime/GameTimer.h"
#include "world/characters/EnemySpawnerStatus.h"

namespace Engine {
class SphereCollider;
class Text;
}  // namespace Engine

namespace Quillfen::Statics {
struct EnemyData;
struct EnemySpawnGroupData;
}  // namespace Quillfen::Statics

namespace Zentoria::ForQuest {
class QuestInstance;
}

namespace Zentoria::ArcadeWorld::ForCharacter {

class Enemy;
class Player;

/// Keeps one area populated with one kind of enemy. Each cool time that passes on the wall clock, also while the app is
/// closed, grants up to three. Its node is named as its `EnemySpawnGroupData` row.
class EnemySpawnGroup : public BehaviourBase {
public:
    /// The world hands the hunter over at every stage load.
    static void SetPlayer(Player* player);

    bool IsInit() const { return _isInit; }
    bool IsEnabled() const { return _isEnabled; }
    bool IsQuestFocusTarget() const { return _isQuestFocusTarget; }
    /// Null before its start, and for a template without a row.
    const Statics::EnemyData* EnemyData() const { return _enemyData; }
    /// The living ones.
    std::span<const Ref<Enemy>> EnemyList() const { return _enemyList; }
    std::span<const Ref<Node>> FlyingPath() const { return _flyingPath; }
    /// Whether a body of that radius touches the auto-hunting area.
    bool IsInArea(Vec3 position, float radius) const;

    /// Seconds.
    float RespawnCoolTime() const;
    bool IsShowRespawnCoolTime() const;
    // The saved record; it is there once the group has registered.
    int EnemyCount() const { return _status->EnemyCount; }
    void SetEnemyCount(int count) { _status->EnemyCount = count; }
    std::int64_t LastRespawnedTimeTick() const { return _status->LastRespawnedTimeTick; }
    void SetLastRespawnedTimeTick(std::int64_t tick) { _status->LastRespawnedTimeTick = tick; }

    /// Spawns what the clock has granted, and sets the timer for the rest.
    void TryCreateEnemy();
    /// Spawns and places one without touching the record. Null when the pool has none.
    Enemy* CreateEnemy();
    /// Spawns one ahead of time, out of the next period.
    void CreateEnemyAndUpdateStatus(bool isForce = false);
    /// A main quest that asks for this enemy need not wait for it.
    void CheckQuestType_And_CreateAtLeastOneEnemy(const std::shared_ptr<QuestInstance>& quest);
    void OnEnemyDead(Enemy& enemy);
    /// Fills the group at once, in a developer build.
    void CheatSpawnEnemy();
    /// For laying out a level: replaces the container's children by lifeless copies of the template.
    void CreateSampleEnemies();

    void ShowRangeSprite() { _GO_rangeGuideSprite->SetActive(true); }
    void HideRangeSprite() { _GO_rangeGuideSprite->SetActive(false); }
    void ShowRetreatRange() { _retreatRangeSprite->SetActive(true); }
    void HideRetreatRange() { _retreatRangeSprite->SetActive(false); }
    /// Restarts the arrow that points at the group.
    void ShowFocusFX();
    void UpdateSpawnRange();

    // Set by the template.
    TemplatePtr _enemyOrigin;  ///< Its name is the key of the row and of the pool.
    Ref<Node> _enemyContainer;
    Ref<Node> _GO_rangeGuideSprite;  ///< Both rings are one unit in radius at scale 1.
    Ref<Node> _retreatRangeSprite;
    Ref<Text> _TMP_respawnCoolTime;
    Ref<Node> _GO_focusArrow;
    Ref<SphereCollider> _col_PlayerEnter;
    bool _isEnabled = true;  ///< When off it does not count down.
    bool _isQuestFocusTarget = true;
    bool _isAutoHuntingTarget = true;
    int _maxSpawnCount = 1;
    float _boundaryDistance = 1.0f;  ///< The radius of spawning and wandering.
    std::vector<Ref<Node>> _flyingPath;

private:
    void Start() override;
    void Update() override;
    void OnPause(bool paused) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Routine Co_Start();
    void ClearContainer();
    Vec3 RandomLocalSpawnPos() const;
    bool IsFull() const { return std::ssize(_enemyList) >= _maxSpawnCount; }
    bool SpawnAndCount();
    std::int64_t NextSpawnTick() const;
    void WaitForNextSpawn();
    void UpdateRespawnCoolTimeText();
    bool IsFreeHunter(const Collider& other) const;

    static inline Ref<Player> _player;

    const EnemySpawnGroupData* _data = nullptr;
    const Statics::EnemyData* _enemyData = nullptr;
    std::shared_ptr<EnemySpawnerStatus> _status;
    std::vector<Ref<Enemy>> _enemyList;
    GameTimer _respawnTimer;
    bool _isInit = false;
};

}  // namespace Zentoria::ArcadeWorld::ForCharacter
