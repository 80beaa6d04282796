/*
 * Keeps a spot in the world stocked with one kind of enemy. Co_Start registers the spawner,
 * restores the recorded number of enemies and lets TryCreateEnemy make up for the time that has
 * passed. From then on the timer, kills and quests lead to spawns, measured against the recorded
 * tick of the last respawn, so clock time counts rather than play time. Until _isInit is set,
 * updates, pauses and quests are ignored. The trigger area tells the player which group he is in.
 */
#include "world/characters/enemies/EnemySpawnGroup.h"

#include "app/BuildSetting.h"
#include "battle/BattleManager.h"
#include "data/statics/EnemyData.h"
#include "data/statics/EnemySpawnGroupData.h"
#include "data/statics/RemoteConfig.h"
#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "meta/quests/QuestManager.h"
#include "world/characters/enemies/Enemy.h"
#include "world/characters/player/Player.h"
#include "world/world/GameStarter.h"
#include "world/world/WorldManager.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

namespace {

constexpr int SpawnsPerPeriod = 3;
// About eleven and a half days, so a group without a row hardly ever refills by itself.
constexpr float CoolTimeWithoutRow = 999999.0f;
// How far the ring and the trigger reach beyond the spawn radius.
constexpr float RingMargin = 0.5f;
constexpr float AreaMargin = 1.0f;
constexpr float GroundSearchRadius = 3.0f;

}  // namespace

void EnemySpawnGroup::SetPlayer(Player* player) {
    _player = player;
}

float EnemySpawnGroup::RespawnCoolTime() const {
    return _data != nullptr ? _data->RespawnCoolTime : CoolTimeWithoutRow;
}

bool EnemySpawnGroup::IsShowRespawnCoolTime() const {
    return _data != nullptr && _data->ShowRespawnCoolTime;
}

void EnemySpawnGroup::Start() {
    StartRoutine(Co_Start());
}

Routine EnemySpawnGroup::Co_Start() {
    co_await WaitUntil(&GameStarter::LoadFinished);

    _GO_focusArrow->SetActive(false);
    _enemyData = Statics::EnemyData::Get(_enemyOrigin->Name());
    const auto registration = WorldManager::Instance().TryRegistEnemySpawner(GetNode().Name(), *this);
    // A group that is not registered ends here with _isInit unset and stays idle.
    if (!registration) {
        co_return;
    }
    _data = registration->data;
    _status = registration->status;
    QuestManager::OnActiveQuestAdded += {this, &EnemySpawnGroup::CheckQuestType_And_CreateAtLeastOneEnemy};
    // Removes what the container already holds, such as the samples from CreateSampleEnemies.
    ClearContainer();
    _respawnTimer.AddAlarmListener({this, &EnemySpawnGroup::TryCreateEnemy});
    UpdateSpawnRange();
    HideRangeSprite();
    _retreatRangeSprite->SetLocalScale(StringExtension::RemoteConfigToFloat(RemoteConfig::Enemy_RetreatDistance));
    HideRetreatRange();
    UpdateRespawnCoolTimeText();
    if (_enemyData == nullptr) {
        co_return;
    }

    // Uses CreateEnemy rather than SpawnAndCount because these enemies are already in the recorded
    // count. The cap matters when the record exceeds the maximum.
    for (int left = std::min(EnemyCount(), _maxSpawnCount); left > 0; --left) {
        CreateEnemy();
    }
    TryCreateEnemy();
    _isInit = true;
}

void EnemySpawnGroup::Update() {
    if (_isInit && _isEnabled) {
        _respawnTimer.ElapsedTime(Time::Delta());
        UpdateRespawnCoolTimeText();
    }
}

void EnemySpawnGroup::OnPause(bool paused) {
    // So that the record is up to date when the world is saved.
    if (paused && _isInit && GameStarter::LoadFinished()) {
        TryCreateEnemy();
    }
}

// Catches up period by period. With a cool time of 60 s, a last respawn 150 s ago and an empty
// group of 10, two periods are due: 6 enemies appear, the record moves to 30 s ago and the timer
// waits another 30 s.
void EnemySpawnGroup::TryCreateEnemy() {
    const DateTime now = DateTime::Now();
    while (!IsFull() && NextSpawnTick() <= now.ticks) {
        for (int spawned = 0; spawned < SpawnsPerPeriod && !IsFull(); ++spawned) {
            if (!SpawnAndCount()) {
                // The record stays as it is, so the spawns still owed are tried again after one
                // cool time.
                _respawnTimer.StartTimer(RespawnCoolTime());
                return;
            }
        }
        // Moving by one period keeps the time left over; a full group has nothing to catch up on
        // and takes the present.
        SetLastRespawnedTimeTick(IsFull() ? now.ticks : NextSpawnTick());
    }
    WaitForNextSpawn();
}

void EnemySpawnGroup::CreateEnemyAndUpdateStatus(bool /*isForce*/) {
    if (SpawnAndCount()) {
        // The extra enemy is charged to the schedule: with a cool time of 60 s and 20 s gone, the
        // next spawn moves from 40 to 100 s away.
        SetLastRespawnedTimeTick(NextSpawnTick());
        WaitForNextSpawn();
    }
}

void EnemySpawnGroup::CheckQuestType_And_CreateAtLeastOneEnemy(const QuestInstancePtr& quest) {
    if (_isInit && !IsFull() && quest->Quest_Type() == E_QuestType::Main &&
        quest->Condition_Type() == E_GlobalEventType::Kill_SpecificEnemy &&
        quest->Condition_Param() == _enemyData->id) {
        CreateEnemyAndUpdateStatus(true);
    }
}

void EnemySpawnGroup::OnEnemyDead(Enemy& enemy) {
    // The group was full: the cool time runs from this kill.
    if (EnemyCount() == _maxSpawnCount) {
        // With the old tick, TryCreateEnemy below could replace the dead enemy at once. The test
        // has to come before the count is lowered.
        SetLastRespawnedTimeTick(DateTime::Now().ticks);
    }
    std::erase_if(_enemyList, [&](const Ref<Enemy>& each) { return each == &enemy; });
    SetEnemyCount(static_cast<int>(_enemyList.size()));
    TryCreateEnemy();
}

void EnemySpawnGroup::CheatSpawnEnemy() {
    if (BuildSetting::IS_DEV() && _isInit) {
        // Tick 0 lies so far back that the loop goes on until the group is full or a spawn fails.
        SetLastRespawnedTimeTick(0);
        TryCreateEnemy();
    }
}

std::int64_t EnemySpawnGroup::NextSpawnTick() const {
    return DateTime{LastRespawnedTimeTick()}.AddSeconds(RespawnCoolTime()).ticks;
}

void EnemySpawnGroup::WaitForNextSpawn() {
    if (IsFull()) {
        _respawnTimer.Stop();
    } else {
        const TimeSpan wait = DateTime{NextSpawnTick()} - DateTime::Now();
        // An overdue spawn gives a negative wait, hence the floor of 0.
        _respawnTimer.StartTimer(std::max(static_cast<float>(wait.TotalSeconds()), 0.0f));
    }
}

bool EnemySpawnGroup::SpawnAndCount() {
    if (CreateEnemy() == nullptr) {
        return false;
    }
    SetEnemyCount(static_cast<int>(_enemyList.size()));
    return true;
}

Enemy* EnemySpawnGroup::CreateEnemy() {
    Enemy* enemy = BattleManager::CreateEnemy(_enemyOrigin->Name());
    if (enemy == nullptr) {
        return nullptr;
    }
    enemy->GetNode().SetParent(_enemyContainer);
    _enemyList.emplace_back(enemy);

    if (enemy->IsFlying()) {
        enemy->ForceMove((_flyingPath.empty() ? GetNode() : *_flyingPath.front()).Position());
        enemy->SetFlyingPath(_flyingPath);
    } else {
        // A retreat ends only at the birthplace, so that has to be somewhere one can stand.
        const Vec3 place = _enemyContainer->TransformPoint(RandomLocalSpawnPos());
        enemy->ForceMove(NavMesh::Sample(place, GroundSearchRadius).value_or(place));
        enemy->SetWanderRadius(_boundaryDistance);
    }
    // Read after ForceMove, so that it is the corrected place and not the raw random one. Home,
    // set next, is the group's centre instead.
    enemy->SetBirthPos(enemy->Position());
    enemy->SetParentSpawnGroupPos(GetNode().Position());
    enemy->SetHostEnemySpawnGroup(this);
    return enemy;
}

Vec3 EnemySpawnGroup::RandomLocalSpawnPos() const {
    const float angle = Random().Range(0.0f, 360.0f) * Math::DegToRad;
    // Angle and distance are both drawn evenly, so the spots crowd toward the centre.
    return Vec3(std::cos(angle), 0.0f, std::sin(angle)) * Random().Range(0.0f, _boundaryDistance);
}

void EnemySpawnGroup::ClearContainer() {
    for (Node* child : _enemyContainer->Children()) {
        child->Destroy();
    }
}

void EnemySpawnGroup::CreateSampleEnemies() {
    // Samples never enter _enemyList, so they neither count nor fight for the group.
    ClearContainer();
    for (int made = 0; made < _maxSpawnCount; ++made) {
        Node& sample = _enemyOrigin->Instantiate(_enemyContainer);
        sample.SetLocalPosition(RandomLocalSpawnPos());
        sample.SetForward({Random().Range(-1.0f, 1.0f), 0.0f, Random().Range(-1.0f, 1.0f)});
    }
}

void EnemySpawnGroup::UpdateSpawnRange() {
    // A boundary of 4 gives a ring scale of 4.5 and a trigger radius of 5.
    _GO_rangeGuideSprite->SetLocalScale(_boundaryDistance + RingMargin);
    _col_PlayerEnter->SetRadius(_boundaryDistance + AreaMargin);
}

void EnemySpawnGroup::ShowFocusFX() {
    // Switched off first so that an arrow already showing starts afresh.
    _GO_focusArrow->SetActive(false);
    _GO_focusArrow->SetActive(true);
}

void EnemySpawnGroup::UpdateRespawnCoolTimeText() {
    const bool isCounting = IsShowRespawnCoolTime() && !_respawnTimer.TimeOver();
    _TMP_respawnCoolTime->GetNode().SetActive(isCounting);
    if (isCounting) {
        // Fractions are cut: 75.9 seconds show as 01 and 15.
        const int seconds = Math::Truncate(_respawnTimer.RemainTime());
        fmt::memory_buffer text;
        fmt::format_to(std::back_inserter(text), "下个首领\n{:02} : {:02}", seconds / 60, seconds % 60);
        _TMP_respawnCoolTime->SetText({text.data(), text.size()});
    }
}

bool EnemySpawnGroup::IsInArea(Vec3 position, float radius) const {
    // Touching is enough: with a trigger radius of 5 and a radius of 1, a distance of 6 still
    // counts.
    return Math::Distance(position, _col_PlayerEnter->WorldCenter()) <= _col_PlayerEnter->Radius() + radius;
}

/// While he hunts by himself, he keeps his group wherever he goes.
bool EnemySpawnGroup::IsFreeHunter(const Collider& other) const {
    return _isAutoHuntingTarget && _player && &other.GetNode() == &_player->GetNode() && !_player->InAutoMode();
}

void EnemySpawnGroup::OnTriggerEnter(Collider& other) {
    if (IsFreeHunter(other)) {
        _player->SetCurEnteringSpawnGroup(this);
    }
}

void EnemySpawnGroup::OnTriggerExit(Collider& other) {
    // Where areas overlap, the player may have entered another group before leaving this one; that
    // newer entry must not be cleared.
    if (IsFreeHunter(other) && _player->CurEnteringSpawnGroup() == this) {
        _player->SetCurEnteringSpawnGroup(nullptr);
    }
}

}  // namespace Zentoria::ArcadeWorld::ForCharacter
