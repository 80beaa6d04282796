/*
 * Carries an enemy from its data row to its death. OnInit copies the row into stats, states,
 * timers and skills; OnAlive resets what a previous life left behind; Update then drives the
 * skills, the level label and three timers whose alarms lead to retreat, retargeting or strolling.
 * Damage feeds the angry timer and the displays, and OnDead pays out the rewards before the enemy
 * goes back to its pool. SetData has to come before all of this, since _data is read without a
 * check.
 */
#include "world/characters/enemies/Enemy.h"

#include "battle/TotalPowerManager.h"
#include "battle/numbers/DmgFontManager.h"
#include "battle/skills/EnemySkillContainer.h"
#include "data/currency/UserCurrencyManager.h"
#include "data/statics/EnemyData.h"
#include "data/statics/RemoteConfig.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Saturating.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "meta/cheats/DPSManager.h"
#include "runtime/GlobalEventManager.h"
#include "runtime/SO_ConfigData.h"
#include "runtime/TimeManager.h"
#include "runtime/pools/EnemyPoolManager.h"
#include "runtime/sound/HapticUtil.h"
#include "world/characters/enemies/EnemySpawnGroup.h"
#include "world/characters/enemies/EnemyStates.h"
#include "world/hud/CharacterHUDManager.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

namespace {

constexpr float HpBarShowTime = 2.5f;  // Seconds.
constexpr float DeathPush = 2.0f;
// Hit points granted per point of the hunter's damage, on top of the row's own maximum.
constexpr float HpPerHunterDPS = 0.95f;

}  // namespace

Enemy::Enemy() = default;
Enemy::~Enemy() = default;

E_EnemyType Enemy::EnemyType() const {
    return _data->EnemyType_Enum;
}

E_BattleAttitude Enemy::BattleAttitude() const {
    return _data->BattleAttitude_Enum;
}

bool Enemy::IsElite() const {
    return _data->IsElite;
}

void Enemy::SetHostEnemySpawnGroup(EnemySpawnGroup* group) {
    _hostEnemySpawnGroup = group;
}

UnitStat Enemy::GetEnemyStatFromData(const EnemyData& data) {
    UnitStat stat;
    stat.SetDPS(data.AttackPower);
    // Original and final attack speed start out equal, both from the same column.
    stat.SetOriginAtkSpd(data.AttackSpeed);
    stat.SetFinalAtkSpd(data.AttackSpeed);
    stat.SetAtkRange(data.AttackRange);
    stat.SetBattleDistance(data.BattleDistance);
    stat.SetMaxHp(data.MaxHp);
    stat.SetMoveSpeed(data.MoveSpeed);
    stat.SetRetreatSpeed(data.RetreatSpeed);
    return stat;
}

void Enemy::OnInit() {
    // The settings are read first because InitTimers below needs the angry time and the wander
    // cycle.
    _angryDurationTime = StringExtension::RemoteConfigToFloat(RemoteConfig::Enemy_AngryDurationTime);
    _wanderCycleTime = StringExtension::RemoteConfigToFloat(RemoteConfig::Enemy_WanderCycleTime);
    _retreatDistance = StringExtension::RemoteConfigToFloat(RemoteConfig::Enemy_RetreatDistance);
    InitStates();
    // Enemies that flee or ignore never count as being in a retreatable situation, so distance
    // alone does not send them home.
    _notAttack = BattleAttitude() == E_BattleAttitude::Flee || BattleAttitude() == E_BattleAttitude::Ignore;

    _originStat = GetEnemyStatFromData(*_data);
    // The sight range goes in here; the row's AttackRange stays in the stat.
    _basicCompos->SetAtkRange(_data->SightRange);
    _basicCompos->SetShadowSize(_data->UnitSize_Enum);
    // IsHardMonster later compares this figure, one unit's power times FlockCount, with the
    // player's total power.
    _totalPower = Math::Truncate<std::int64_t>(static_cast<double>(TotalPowerManager::CalcTotalPower(_originStat)) *
                                               _data->FlockCount);
    UpdateAgentSpeedFromOriginStat_MoveSpeed();
    ResetFullHp();

    InitTimers();
    // Serves as home until a spawn group sets its own position.
    _parentSpawnGroupPos = Position();
    // For the HP display; the payout in SpitOutStackableItem reads the row again.
    _dropItemList = {{{E_StackableItemType::Stackable_Gold, _data->DropGoldAmount},
                      {_data->DropItemType_Enum, _data->DropItemAmount},
                      {_data->DropItemType2_Enum, _data->DropItemAmount2}}};
    _skillContainer = std::make_unique<EnemySkillContainer>();
    _skillContainer->Init(this, _skillList);

    // Has to follow InitTimers, which has just started the stroll timer and set the ordinary angry
    // time; a flier keeps to its path and has an angry time of its own.
    if (IsFlying()) {
        _wanderingTimer.Stop();
        _angryTimer.SetAlarmTime(C_ANGRY_TIME_FLYTYPE);
        _isRotateHeadToTarget = false;
    }
    _notTargetableInAutoHunting = IsFlying() || EnemyType() == E_EnemyType::Boss;
    // Set directly, because SetRender does nothing when the flag already has the wanted value.
    _isRendering = true;
    ChangeActive(true);
}

void Enemy::InitStates() {
    _stateMachine.RemapStateSet(E_UnitState::Idle, std::make_shared<State_Idle_Enemy>());
    _stateMachine.RemapStateSet(E_UnitState::Attack, std::make_shared<State_Attack_Enemy>());
    _stateMachine.AddStateSet(E_UnitState::Wandering, std::make_shared<State_Wandering>());
    _stateMachine.AddStateSet(E_UnitState::Retreat, std::make_shared<State_Retreat>());
    _stateMachine.AddStateSet(E_UnitState::AttackReady, std::make_shared<State_AttackReady_Enemy>());
    _stateMachine.AddStateSet(E_UnitState::PathFlying, std::make_shared<State_PathFlying>());
}

void Enemy::InitTimers() {
    _angryTimer.SetAlarmTime(_angryDurationTime);
    _angryTimer.AddAlarmListener({this, &Enemy::OnExitAngry});
    // No duration is given yet: _OnExitBattle supplies it when it starts the timer.
    _retreatWaitTimer.AddAlarmListener({this, &Enemy::Retreat});
    _wanderingTimer.AddAlarmListener({this, &Enemy::Wandering});
    StartWanderingTimer();
}

void Enemy::OnRelease() {
    if (_skillContainer) {
        _skillContainer->Release();
    }
}

void Enemy::OnAlive() {
    _skin->TF_HipTransform().SetLocalScale(Math::One);
    _agent->SetEnabled(!IsFlying());
    // One that still faces the default way gets a random heading, so that new enemies do not all
    // look in the same direction.
    if (Math::Equal(_lookVector_Smooth, Math::Forward)) {
        SetLookVector_Smooth({Random().Range(-1.0f, 1.0f), 0.0f, Random().Range(-1.0f, 1.0f)});
    }
    _curflyingPathIndex = 0;
    _lastPlayerLevel = NoLevel;  // Its label went with its last life.
    // NoLevel differs from a real level, so this call works out the difficulty anew and announces
    // it.
    RefreshLevelInfo();
    RecalculateOriginStat();
}

void Enemy::Update() {
    CharacterBase::Update();
    if (!_isRendering || !_isAlive) {
        return;
    }
    _skillContainer->Update();
    RefreshLevelInfo();
    // The timers stand still during the walk home, while skills and level label are kept up to
    // date.
    if (InRetreat()) {
        return;
    }
    const float delta = TimeManager::deltaTime();
    _angryTimer.ElapsedTime(delta);
    _retreatWaitTimer.ElapsedTime(delta);
    // Asked again because the alarms just above may have called Retreat, which also leaves battle;
    // a stroll starting now would replace the retreat state.
    if (!_inBattle && !InRetreat()) {
        _wanderingTimer.ElapsedTime(delta);
    }
}

void Enemy::OnChangedTimeScale(float timeScale) {
    CharacterBase::OnChangedTimeScale(timeScale);
    Animator()->SetSpeed(timeScale);
}

// With MaxHp 1000, MaxHp_DPSMult 2, weapon damage 60 + 40 and skill damage 30 + 20, damage is 250
// and the new maximum 1000 + 237.5, cut to 1237. A unit at 500 of 1000 then holds 618. A
// multiplier of 0 keeps the row's maximum.
void Enemy::RecalculateOriginStat() {
    if (!TotalPowerManager::IsInit()) {
        return;
    }
    std::int64_t maxHp = _data->MaxHp;
    if (_data->MaxHp_DPSMult != 0.0f) {
        const auto weapons = Saturating::Add(TotalPowerManager::DPS_SubWeapons, TotalPowerManager::DPS_MainWeapon);
        const float damage = _data->MaxHp_DPSMult * static_cast<float>(weapons) +
                             static_cast<float>(TotalPowerManager::DPS_MainWeapon_Skill) +
                             static_cast<float>(TotalPowerManager::DPS_SubWeapons_Skill);
        maxHp = Math::Truncate<std::int64_t>(damage * HpPerHunterDPS + static_cast<float>(_data->MaxHp));
    }
    // Taken before SetMaxHp, as it depends on the old maximum.
    const float rate = HpRate();
    _originStat.SetMaxHp(maxHp);
    // Rounding must neither wound one that is whole nor leave a living one without hit points.
    SetHp(rate >= 1.0f ? MaxHp()
                       : std::max<std::int64_t>(Math::Truncate<std::int64_t>(rate * static_cast<float>(MaxHp())),
                                                _isAlive ? 1 : 0));
}

void Enemy::SetRender(bool isRender) {
    if (isRender == _isRendering || (!isRender && IsFlying())) {
        return;
    }
    CharacterBase::SetRender(isRender);
    if (!isRender) {
        SetBattleTarget(nullptr);
        RefreshBattleTarget();
        RemoveAllObserveEnemies();
    }
    ChangeActive(isRender);
}

void Enemy::ChangeActive(bool on) {
    if (!on) {
        StopAirborne();
        // The attack's clip, which would end the state, does not survive this.
        if (IsAttackState()) {
            TerminateState();
        }
        _isMoving = false;
    }
    GetNode().SetActive(on);
    _basicCompos->SetActive(on);
    _skin->SetVisible(on);
    _col_push->SetEnabled(on);
    // A flier's agent stays off, as OnAlive left it.
    if (!IsFlying()) {
        _agent->SetEnabled(on);
    }
    // The heal refuses to start on an inactive node, so an enemy hidden during its retreat gets it
    // again here, after SetActive.
    if (on && InRetreat()) {
        StartRetreatHeal();
    }
}

void Enemy::KnockBack(Vec3 dir, float pushAmount, float jumpAmount, bool isForce) {
    // A share of 0 or less ignores every push, even a forced one; at 0.5 a push of 2 becomes 1.
    // The death push passes through here too.
    if (const float share = _data->knockBackApply; share > 0.0f) {
        CharacterBase::KnockBack(dir, pushAmount * share, jumpAmount * share, isForce);
    }
}

void Enemy::_OnDamaged(std::int64_t amount, CharacterBase* attackerUnit, bool isCrit, bool /*isBasicAttack*/,
                       bool isSubWeaponAttack) {
    ShowHPHud();
    // Hits on a retreating enemy are displayed but do not turn it round, and damage without an
    // attacker angers nobody.
    if (attackerUnit != nullptr && !InRetreat()) {
        StartAngryAt(*attackerUnit);
    }
    DmgFontManager::CreateDmgFont(*this, amount, isCrit, isSubWeaponAttack);
    DPSManager::RegistDamage(amount);
    _skin->StartHitMaterialFx();
}

void Enemy::_OnHealed(std::int64_t /*amount*/, bool /*showFont*/) {
    ShowHPHud();
}

void Enemy::OnBeforeDead() {
    // Turned first, because the push goes backwards along the look vector.
    LookLookingTarget();
    KnockBack(-_lookVector_Smooth, DeathPush, 0.0f, true);
}

void Enemy::OnDead() {
    _agent->SetEnabled(false);
    SpitOutStackableItem();
    CharacterHUDManager::DeleteHUD(*this);
    // The link is cut before the group is told, so the dead enemy goes to the pool without a home.
    if (EnemySpawnGroup* group = std::exchange(_hostEnemySpawnGroup, nullptr)) {
        group->OnEnemyDead(*this);
    }
    UserCurrencyManager::AddExp(_data->DropAccountExpAmount);
    HapticUtil::Haptic(HapticUtil::Preset::Light);
    GlobalEventManager::AddEventCount(E_GlobalEventType::Kill);
    GlobalEventManager::AddEventCount(E_GlobalEventType::Kill_SpecificEnemy, 1, _data->id);
    CreateEffect(_data->DeadFX);
    // Comes last, since OnDeadDisappear hands the enemy back to the pool while the steps above
    // still need its position and row.
    DeadDisappear();
}

void Enemy::OnDeadDisappear() {
    EnemyPoolManager::Return(*this);
}

void Enemy::ShowHPHud() {
    CharacterHUDManager::ShowEnemyHPHud(*this, HpRate(), _dropItemList, false, HpBarShowTime);
}

bool Enemy::IsHardMonster(int playerLevel) const {
    // Both must hold: a level 12 enemy of power 500 is hard for a level 10 player of power 400,
    // but not for one of power 500.
    return _data->Level > playerLevel && _totalPower > TotalPowerManager::TotalPower();
}

// Called on each active update, yet it works only when the level has changed, so the power
// comparison dates from that moment too. _isHard is set before the hook because the label's colour
// depends on it.
void Enemy::RefreshLevelInfo() {
    const int level = UserCurrencyManager::Level();
    if (std::exchange(_lastPlayerLevel, level) != level) {
        _isHard = IsHardMonster(level);
        OnRefreshLevelInfo();
    }
}

void Enemy::ShowLvText(float durationTime) {
    const Color color = _isHard ? SO_ConfigData::Instance().Color_RedHard : Color::White();
    CharacterHUDManager::ShowLVText(*this, _data->Level, color, durationTime);
}

void Enemy::HideLvText() {
    CharacterHUDManager::HideLVText(*this);
}

void Enemy::HideHPBar() {
    CharacterHUDManager::HideHPBar(*this);
}

}  // namespace Zentoria::ArcadeWorld::ForCharacter
