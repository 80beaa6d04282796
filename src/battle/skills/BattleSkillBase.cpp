/*
 * Carries one skill through its cycle: wait for the cool time, enter, play a clip, react to its
 * timing events. `Init` loads the row, prepares the clip hashes and starts the timer, which
 * `Update` advances. `EnterSkill` restarts the timer, rolls the critical and multiple attacks and
 * hands the clip to the actor; `FireThrough` later passes those same rolls to the bullets.
 */
#include "battle/skills/BattleSkillBase.h"

#include "data/statics/SkillData.h"
#include "engine/animation/AnimatorController.h"
#include "runtime/TimeManager.h"
#include "world/characters/ISkillActor.h"
#include "world/characters/UnitStat.h"

namespace Zentoria::ArcadeWorld::Battle {

void BattleSkillBase::Init(ISkillActor* skillActor, Callback<BattleSkillBase&> onCoolTimeReady) {
    if (_isInitialized) {
        return;
    }
    _data = SkillData::Get(STATIC_SKILL_ID());
    if (_data == nullptr) {
        Log::Error("[{0} - {1}] id에 해당하는 staic data를 받아오는데 실패하였음. {2}", "BattleSkillBase", "Init",
                   STATIC_SKILL_ID());
        // Leaves `_isInitialized` false, so `EnterSkill` keeps refusing, while a later `Init` may
        // try again.
        return;
    }
    _lastSkillActor = skillActor;

    if (!_data->AnimName.empty()) {
        _animHash = AnimationHash(_data->AnimName);
        // The first variation has no number. A name `Slash` with three variations gives `Slash` in
        // `_animHash`, then `Slash2` and `Slash3` in the list.
        for (int variation = 2; variation <= _data->Anim_Variation; ++variation) {
            _additional_AnimHash.push_back(AnimationHash(fmt::format("{0}{1}", _data->AnimName, variation)));
        }
    }

    Action_OnCoolTimeReady.Clear();
    Action_OnCoolTimeReady += std::move(onCoolTimeReady);
    _skillCoolTimer.AddAlarmListener({this, &BattleSkillBase::OnCoolTimeReady});
    // Needs both `_data` and `_lastSkillActor`, and returns without starting the timer if either
    // is empty.
    RestartCoolTime();
    _isInitialized = true;
}

bool BattleSkillBase::IsBasicAttack() const {
    return _data != nullptr && _data->IsBasicAttack;
}

float BattleSkillBase::SkillRange() const {
    return _data != nullptr ? _data->SkillRange : 0.0f;
}

// A basic attack takes its interval from the actor's stats; other skills shorten the row's time,
// so 10 seconds at a rate of 0.2 become 8. The stats are read when the timer starts, so a later
// change counts from the next start.
void BattleSkillBase::RestartCoolTime() {
    if (_data == nullptr || !_lastSkillActor) {
        return;
    }
    const UnitStat& stat = _lastSkillActor->OriginStat();
    _skillCoolTimer.StartTimer(_data->IsBasicAttack ? stat.AtkCoolTime()
                                                    : _data->CoolTime * (1.0f - stat.SkillCoolDownRate()));
}

bool BattleSkillBase::EnterSkill(ISkillActor* skillActor, IBattleTarget* target) {
    if (skillActor == nullptr) {
        Log::Error("[BattleSkillBase - EnterSkill] hostUnit 이 null 입니다!");
        return false;
    }
    if (!_isInitialized || !TimeOver()) {
        return false;
    }

    // Must precede `RestartCoolTime`, which reads the stats of this actor and not of the previous
    // one.
    _lastSkillActor = skillActor;
    RestartCoolTime();
    _isCrit = skillActor->RecalculateNextAttackIsCritical();
    if (IsBasicAttack()) {
        _isDoubleAttack = skillActor->RecalculateNextAttackIsDoubleAttack();
        _isTripleAttack = skillActor->RecalculateNextAttackIsTripleAttack();
    }
    skillActor->Look_LookVector_Immediately();
    skillActor->OnEnterSkill(NextAnimation(), target);

    // Checked again because `OnEnterSkill` has just run on the actor. If it is no longer alive,
    // only the skill's own step is skipped: the events still fire and the use counts, as the cool
    // time is already running.
    if (CheckSkillActorAlive(_lastSkillActor)) {
        _OnEnterSkill(*skillActor, target);
    }
    Action_OnEnterSkill(*this);
    Action_OnStartCoolTime(*this, _skillCoolTimer.AlarmTime());
    return true;
}

// Steps before it picks, so with three variations the first use plays the second clip, then the
// third, then the first. A row without a clip name has no extra hashes, and its later variations
// give `NoAnimation`.
int BattleSkillBase::NextAnimation() {
    if (++_ba_Anim_Index >= _data->Anim_Variation) {
        _ba_Anim_Index = 0;
        return SKILL_ANIM_HASH();
    }
    return _ba_Anim_Index <= std::ssize(_additional_AnimHash) ? _additional_AnimHash[_ba_Anim_Index - 1] : NoAnimation;
}

void BattleSkillBase::OnTimingEvent(int timingIndex) {
    // The clip may outlive its actor, so a timing event that comes after death is dropped.
    if (CheckSkillActorAlive(_lastSkillActor)) {
        _OnTimingEvent(timingIndex);
    }
}

bool BattleSkillBase::CheckSkillActorAlive(const ISkillActor* skillActor) {
    return skillActor != nullptr && skillActor->IsAlive();
}

Bullet* BattleSkillBase::CreateBullet(std::string_view key, Vec3 startPosOverride, Vec3 lookVectorOverride) {
    return _lastSkillActor ? FireThrough(*_lastSkillActor, key, startPosOverride, lookVectorOverride) : nullptr;
}

Effect* BattleSkillBase::CreateEffect(std::string_view key, Vec3 startPosOverride, Vec3 lookVectorOverride) {
    return _lastSkillActor ? _lastSkillActor->CreateEffect(key, startPosOverride, lookVectorOverride) : nullptr;
}

Bullet* BattleSkillBase::FireThrough(ISkillActor& shooter, std::string_view key, Vec3 startPos, Vec3 lookVector) const {
    // One bullet's part of the damage; without a row it carries the full amount.
    const float share = _data != nullptr ? _data->DamageMultPerBullet() : 1.0f;
    return shooter.CreateBullet(key, _isCrit, _isDoubleAttack, _isTripleAttack, share, startPos, lookVector);
}

void BattleSkillBase::Update() {
    _skillCoolTimer.ElapsedTime(TimeManager::deltaTime());
}

}  // namespace Zentoria::ArcadeWorld::Battle
