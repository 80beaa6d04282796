/*
 * Sets up the lasting scene layers, the joystick and the player, then serves a running stage:
 * pooled objects are fetched by key, reset and handed out ready for use, and targets are found by
 * camp and distance. Init comes first, as it creates the layer that bullets are parented to and
 * starts EnemyFinder. The enemy searches all end in GetExtremeDistanceEnemy, which notes its
 * choice in _pickedEnemyList. That list is shared, so one unit's search changes what a later
 * search that avoids repeats will choose, until UpdatePickedEnemyList lets the entry run out.
 */
#include "battle/BattleManager.h"

#include "battle/Bullet.h"
#include "battle/Effect.h"
#include "battle/views/MainPlayerHPBarView.h"
#include "data/statics/PlayerLevelData.h"
#include "foundation/objects/ObjectUtil.h"
#include "gear/costumes/CostumeManager.h"
#include "runtime/camera/CameraManager.h"
#include "runtime/pools/BulletPoolManager.h"
#include "runtime/pools/EffectPoolManager.h"
#include "runtime/pools/EnemyFinder.h"
#include "runtime/pools/EnemyPoolManager.h"
#include "world/characters/enemies/Enemy.h"
#include "world/characters/player/PanelJoypad.h"
#include "world/characters/player/Player.h"
#include "world/world/World.h"

namespace Zentoria::ArcadeWorld::Battle {

namespace {

// Null when the template can't be instantiated. Without KeepAcrossScenes the layer would go with
// the scene in which Init ran.
Node* CreateLayer(std::string_view path) {
    Node* layer = ObjectUtil::Instantiate(Template::Load(path), nullptr);
    if (layer != nullptr) {
        layer->KeepAcrossScenes();
    }
    return layer;
}

void ReportMissingPool(std::string_view operation, std::string_view key) {
    Log::Error("[BattleManager.{}] Pool에서 key에 해당하는 데이터를 찾을 수 없습니다 : key={})", operation, key);
}

}  // namespace

// A second call returns true and changes nothing: the first player and joystick stay in use, and
// ChangeCostume is not subscribed twice.
bool BattleManager::Init(Player& player, PanelJoypad& playerJoypad) {
    if (_isInit) {
        return true;
    }
    _joypad = playerJoypad;
    playerJoypad.Init();
    playerJoypad.SetTarget(&player);

    TF_Layer_Bullet = CreateLayer(PATH_TF_LAYER_BULLET);
    TF_Layer_Effect = CreateLayer(PATH_TF_LAYER_EFFECT);
    TF_Layer_Player = CreateLayer(PATH_TF_LAYER_PLAYER);

    player.Init(E_Camp::Ally, Player::GetPlayerStat());
    CostumeManager::OnChangeCostume += &BattleManager::ChangeCostume;

    _enemyFinder = EnemyFinder::CreatePrefab();
    EnemyFinder::Init();
    _isInit = true;
    return true;
}

// The bar gets its two maximum values once and then follows OnChangedHp, with the same view and
// method pair that Release removes. A missing level 1 row gives a base of 0.
bool BattleManager::RegistView_HPBarView(MainPlayerHPBarView* hpBarView) {
    if (hpBarView == nullptr) {
        Log::Error("[BattleManager.RegistView_HPBarView] The HP bar view is missing.");
        return false;
    }
    Player& player = *Player::Instance();
    const PlayerLevelData* firstLevel = PlayerLevelData::Get(1);
    _hpBarView = hpBarView;
    hpBarView->Init({.CurMaxHP = player.MaxHp(), .LV1MaxHP = firstLevel != nullptr ? firstLevel->Hp : 0});
    player.OnChangedHp += {hpBarView, &MainPlayerHPBarView::UpdateHpGuage};
    return true;
}

// std::exchange empties each member as it is read, so a second call neither unsubscribes the bar
// nor releases the joystick again.
void BattleManager::Release() {
    Player* player = Player::Existing();
    if (MainPlayerHPBarView* hpBarView = std::exchange(_hpBarView, nullptr); hpBarView && player) {
        player->OnChangedHp -= {hpBarView, &MainPlayerHPBarView::UpdateHpGuage};
    }
    if (PanelJoypad* joypad = std::exchange(_joypad, nullptr)) {
        joypad->Release();
    }
    if (player != nullptr) {
        player->Release();
    }
    EnemyFinder::Release();
    _enemyFinder = nullptr;
}

void BattleManager::ResetBattle(World* curWorld) {
    _curWorld = curWorld;
    EnemyFinder::ClearEnemies();
    if (const Player* player = Player::Instance()) {
        CameraManager::SetTrackingTarget(&player->GetNode());
        CameraManager::TrackTargetImmediately();
    }
}

void BattleManager::RegistEnemy(CharacterBase& enemy) {
    EnemyFinder::RegistEnemy(enemy);
}

void BattleManager::UnRegistEnemy(CharacterBase& enemy) {
    EnemyFinder::UnRegistEnemy(enemy);
}

void BattleManager::ChangeCostume(int costumeID) {
    if (Player* player = Player::Existing()) {
        player->ChangeSkin(costumeID);
    }
}

Enemy* BattleManager::CreateEnemy(std::string_view key) {
    Enemy* enemy = EnemyPoolManager::Get(key);
    if (enemy == nullptr) {
        ReportMissingPool("CreateEnemy", key);
        return nullptr;
    }
    enemy->ResetAndAlive();
    return enemy;
}

Bullet* BattleManager::CreateBullet(std::string_view key, CharacterBase* hostUnit, const UnitStat& fireStat,
                                    bool isCrit, bool isDoubleAttack, bool isTripleAttack, float skillDamageMult,
                                    Vec3 startPosOverride, Vec3 lookVector) {
    // Checked before the pool is asked, so that a refused shot takes no bullet out of it.
    if (hostUnit == nullptr) {
        Log::Error(
            "[BattleManager.CreateBullet] Bullet은 HostUnit 없이 만들 수 없습니다. (HostUnit.StatSnapShot이 필요하기 "
            "때문))");
        return nullptr;
    }
    Bullet* bullet = BulletPoolManager::Get(key);
    if (bullet == nullptr) {
        ReportMissingPool("CreateBullet", key);
        return nullptr;
    }
    // The bullet is already under way when the caller gets it. ResetAndFire clears the hit effect
    // override, the sub-weapon mark, the shared hits and the links, so these can only be set on
    // the returned bullet.
    bullet->ResetAndFire(hostUnit, fireStat, isCrit, isDoubleAttack, isTripleAttack, skillDamageMult, startPosOverride,
                         lookVector, 1.0f);
    return bullet;
}

// The overload with a host is silent about a missing pool, so the error is logged here.
Effect* BattleManager::CreateEffect(std::string_view key, Vec3 startPosOverride, Vec3 lookVector, float scaleOverride) {
    Effect* effect = CreateEffect(key, nullptr, startPosOverride, lookVector, scaleOverride);
    if (effect == nullptr) {
        ReportMissingPool("CreateEffect", key);
    }
    return effect;
}

Effect* BattleManager::CreateEffect(std::string_view key, CharacterBase* hostUnit, Vec3 startPosOverride,
                                    Vec3 lookVector, float scaleOverride) {
    Effect* effect = EffectPoolManager::Get(key);
    if (effect != nullptr) {
        effect->ResetEffect(hostUnit, startPosOverride, lookVector, scaleOverride);
    }
    return effect;
}

E_Camp BattleManager::GetOppositeCamp(E_Camp hostCamp) {
    switch (hostCamp) {
        case E_Camp::Ally: return E_Camp::Enemy;
        case E_Camp::Enemy: return E_Camp::Ally;
        default: Log::Error("There is no opposite camp of : {0}", Enum::ToString(hostCamp)); return E_Camp::None;
    }
}

// Ally means the host's own side, not E_Camp::Ally: for an Enemy host, Ally gives Enemy and
// Opposite gives Ally.
E_Camp BattleManager::GetTargetCamp(E_Camp hostCamp, E_TargetCamp targetCamp) {
    switch (targetCamp) {
        case E_TargetCamp::Ally: return hostCamp;
        case E_TargetCamp::Opposite: return GetOppositeCamp(hostCamp);
        default: return E_Camp::None;
    }
}

CharacterBase* BattleManager::GetUnit_NearestOpposite(CharacterBase& hostUnit, float rangeLimit) {
    if (hostUnit.Camp() == E_Camp::Ally) {
        return GetNearestEnemy(hostUnit.Position(), &hostUnit, rangeLimit);
    }
    if (hostUnit.Camp() != E_Camp::Enemy) {
        Log::Error("[BattleManager.GetUnit_NearestOpposite] 지원하지 않는 CampType 입니다. : {0}",
                   Enum::ToString(hostUnit.Camp()));
        return nullptr;
    }
    Player* player = Player::Existing();
    // Squares are compared: a limit of 3 lets squared distances up to 9 through. No body radii are
    // added, unlike in GetExtremeDistanceEnemy. UnlimitedRange squared overflows to infinity,
    // which no distance exceeds.
    const bool isInRange =
        player != nullptr && player->GetDistanceSqrByTransform(hostUnit.Position()) <= rangeLimit * rangeLimit;
    return isInRange ? player : nullptr;
}

CharacterBase* BattleManager::GetUnit_FarthestOpposite(CharacterBase& hostUnit, float rangeLimit) {
    switch (hostUnit.Camp()) {
        case E_Camp::Ally: return GetFarthestEnemy(hostUnit.Position(), &hostUnit, rangeLimit);
        case E_Camp::Enemy: return Player::Existing();
        default:
            Log::Error("[BattleManager.GetUnit_FarestOpposite] 지원하지 않는 CampType 입니다. : {0}",
                       Enum::ToString(hostUnit.Camp()));
            return nullptr;
    }
}

CharacterBase* BattleManager::GetNearestEnemy(Vec3 hostPos, const CharacterBase* hostUnit, float rangeLimit,
                                              bool isNotPickSameEnemyInOneSec, bool isPickDeadEnemy) {
    return GetExtremeDistanceEnemy(hostPos, hostUnit, rangeLimit, false, isNotPickSameEnemyInOneSec, isPickDeadEnemy);
}

CharacterBase* BattleManager::GetFarthestEnemy(Vec3 hostPos, const CharacterBase* hostUnit, float rangeLimit,
                                               bool isNotPickSameEnemyInOneSec, bool isPickDeadEnemy) {
    return GetExtremeDistanceEnemy(hostPos, hostUnit, rangeLimit, true, isNotPickSameEnemyInOneSec, isPickDeadEnemy);
}

// With A at distance 2 and B at 3, both in range and unpicked, two calls within a second give A
// and then B.
CharacterBase* BattleManager::GetNearestEnemy_NotPickSameEnemy(Vec3 hostPos, const CharacterBase* hostUnit,
                                                               float rangeLimit) {
    return GetNearestEnemy(hostPos, hostUnit, rangeLimit, true, false);
}

CharacterBase* BattleManager::GetNearestEnemy_InDead(Vec3 hostPos, const CharacterBase* hostUnit, float rangeLimit,
                                                     bool isNotPickSameEnemyInOneSec) {
    return GetNearestEnemy(hostPos, hostUnit, rangeLimit, isNotPickSameEnemyInOneSec, true);
}

// One walk with two candidates. The result is the best enemy that the repeat rule allows; the
// fallback is the last one that passed the distance tests, picked or not. While there is no result
// the comparison with best is skipped, so if all in range are picked the fallback is the last in
// list order, not the nearest.
CharacterBase* BattleManager::GetExtremeDistanceEnemy(Vec3 hostPos, const CharacterBase* hostUnit, float rangeLimit,
                                                      bool findFarthest, bool isNotPickSameEnemyInOneSec,
                                                      bool isPickDeadEnemy) {
    const float hostRadius = hostUnit != nullptr ? hostUnit->ColRadius() : 0.0f;
    CharacterBase* result = nullptr;
    CharacterBase* fallback = nullptr;
    float best = 0.0f;

    for (CharacterBase* enemy : EnemyFinder::RenderEnemies()) {
        // One comparison serves both modes: the living are skipped when dead enemies are wanted,
        // the dead otherwise. The host is skipped because an enemy that searches could find
        // itself.
        if (enemy == nullptr || enemy == hostUnit || enemy->IsAlive() == isPickDeadEnemy) {
            continue;
        }
        // The square of an unlimited reach is infinite, which nothing exceeds.
        const float reach = enemy->ColRadius() + rangeLimit + hostRadius;
        const float sqrDistance = enemy->GetDistanceSqrByTransform(hostPos);
        const bool isBetter = result == nullptr || (findFarthest ? sqrDistance > best : sqrDistance < best);
        // With radii of 0.5 each and a limit of 3 the reach is 4, so squared distances up to 16
        // pass. At equal distance the earlier enemy stays.
        if (sqrDistance > reach * reach || !isBetter) {
            continue;
        }
        fallback = enemy;
        if (!isNotPickSameEnemyInOneSec || !_pickedEnemyList.Contains(enemy->InstanceId())) {
            result = enemy;
            // Moves with the result alone. Taking over a picked enemy's distance would shut out a
            // free one farther away in a nearest search.
            best = sqrDistance;
        }
    }

    CharacterBase* picked = result != nullptr ? result : fallback;
    // Plain searches note their find too, and so affect the next call that avoids repeats.
    if (picked != nullptr) {
        AddPickedEnemy(*picked);
    }
    return picked;
}

// Picking an enemy again restarts its second. The key is the instance id, so the list holds no
// pointer to the enemy.
void BattleManager::AddPickedEnemy(const CharacterBase& e) {
    _pickedEnemyList[e.InstanceId()].StartTimer(NOT_PICK_SAME_ENEMY_DURATION_TIME);
}

void BattleManager::UpdatePickedEnemyList(float deltaTime) {
    // Removing an entry moves no other, so the walk can go on.
    for (auto& [id, timer] : _pickedEnemyList) {
        timer.ElapsedTime(deltaTime);
        if (timer.TimeOver()) {
            // The key is copied first, as id refers into the very entry that is being removed.
            _pickedEnemyList.Remove(ObjectId(id));
        }
    }
}

}  // namespace Zentoria::ArcadeWorld::Battle
