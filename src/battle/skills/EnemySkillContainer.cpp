/*
 * Each skill key gets a slot that pairs its data row with a timer, and a slot can be picked once
 * that timer has run out. `Update` ages the timers, and `TryExecuteSkill` draws a ready slot by
 * weight, starts the waits and then passes the skill to the actor and to `BattleSkillManager`. The
 * draw ignores range, so a caller that cares about reach has to ask `IsSkillAvailable` or
 * `IsInSkillRange` itself. `Init` must have set the actor before a skill is executed, because the
 * shared wait is read from its stats.
 */
#include "battle/skills/EnemySkillContainer.h"

#include <algorithm>

#include "battle/skills/BattleSkillManager.h"
#include "data/statics/SkillData.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Random.h"
#include "runtime/TimeManager.h"
#include "world/characters/IBattleTarget.h"
#include "world/characters/ISkillActor.h"
#include "world/characters/UnitStat.h"

namespace Zentoria::ArcadeWorld::Battle {

namespace {

// Keeps the longer of two waits: with 2 s left, a request for 1.5 s changes nothing, while one for
// 3 s restarts the timer at 3 s.
void WaitAtLeast(GameTimer& coolTime, float seconds) {
    if (coolTime.RemainTime() < seconds) {
        coolTime.StartTimer(seconds);
    }
}

}  // namespace

// A second call drops the waits that are still running, since the slots are rebuilt with fresh
// timers.
void EnemySkillContainer::Init(ISkillActor* skillActor, std::span<const E_SkillKeyType> keys) {
    _skillActor = skillActor;
    _slots.clear();
    for (const E_SkillKeyType key : keys) {
        if (std::ranges::find(_slots, key, &Slot::key) == _slots.end()) {
            _slots.push_back({key, SkillData::Get(Enum::ToInt(key)), {}});
        }
    }
}

void EnemySkillContainer::Release() {
    _skillActor = nullptr;
    _slots.clear();
}

void EnemySkillContainer::Update() {
    const float deltaTime = TimeManager::deltaTime();
    for (Slot& slot : _slots) {
        slot.coolTime.ElapsedTime(deltaTime);
    }
}

bool EnemySkillContainer::IsSkillAvailable(const IBattleTarget* battleTarget) const {
    return battleTarget != nullptr && std::ranges::any_of(_slots, [&](const Slot& slot) {
               return slot.coolTime.TimeOver() && Reaches(slot.data, *battleTarget);
           });
}

// Looks the row up by key instead of going through the slots, so it also answers for a skill this
// enemy does not list, and it ignores cool times.
bool EnemySkillContainer::IsInSkillRange(E_SkillKeyType skillType, const IBattleTarget* target) const {
    return target != nullptr && Reaches(DataBase::Get<SkillData>(Enum::ToInt(skillType)), *target);
}

bool EnemySkillContainer::Reaches(const SkillData* skill, const IBattleTarget& target) const {
    if (skill == nullptr || !_skillActor) {
        return false;
    }
    // Squares are compared to spare the root. With a range of 2 and radii of 0.5 and 1, the
    // centres may be 3.5 apart, so a squared distance up to 12.25 passes.
    const float reach = skill->SkillRange + _skillActor->ColRadius() + target.ColRadius();
    return Math::SqrDistance(target.Transform().Position(), _skillActor->Transform().Position()) <= reach * reach;
}

E_SkillKeyType EnemySkillContainer::GetRandomSkillKey(bool isCheckRemainCooltime) const {
    const auto weightOf = [=](const Slot& slot) {
        const bool isCandidate = slot.data != nullptr && (!isCheckRemainCooltime || slot.coolTime.TimeOver());
        return isCandidate ? slot.data->SkillRate : 0;
    };
    int total = 0;
    for (const Slot& slot : _slots) {
        total += weightOf(slot);
    }
    if (total > 0) {
        // Walks the weights until the draw is used up. With weights 3, 0 and 2 a draw of 3 leaves
        // 0, 0 and then -2, so the third slot wins; a slot of weight 0 can never turn `rest`
        // negative. The draw must stay below the total, or the loop would end without a pick.
        int rest = Random().Range(0, total);
        for (const Slot& slot : _slots) {
            rest -= weightOf(slot);
            if (rest < 0) {
                return slot.key;
            }
        }
    }
    return E_SkillKeyType::SK_None;
}

bool EnemySkillContainer::TryExecuteSkill(IBattleTarget* battleTarget) {
    const E_SkillKeyType key = GetRandomSkillKey(true);
    if (key == E_SkillKeyType::SK_None) {
        return false;
    }
    // The key was drawn from a slot that has a row, so the search succeeds and the row is not
    // null. It is stored before the actor enters the skill, so `CurSkillData` already names the
    // new one by then.
    _curSkillData = std::ranges::find(_slots, key, &Slot::key)->data;
    _lastBattleTarget = battleTarget;

    // Every slot gets the shared wait, and a skill that is no basic attack then lengthens its own.
    // With 2 s and 8 s, the others wait at least 2 s and this one at least 8 s.
    StartGolbalGoolTime(_skillActor->OriginStat().AtkCoolTime());
    if (!_curSkillData->IsBasicAttack) {
        StartCoolTime(key, _curSkillData->CoolTime);
    }
    _skillActor->OnEnterSkill(AnimationHash(_curSkillData->AnimName), battleTarget);
    BattleSkillManager::OnEnterEvent_Enemy(key, _skillActor, battleTarget);
    return true;
}

void EnemySkillContainer::StartGolbalGoolTime(float time) {
    for (Slot& slot : _slots) {
        WaitAtLeast(slot.coolTime, time);
    }
}

void EnemySkillContainer::StartCoolTime(E_SkillKeyType skillType, float time) {
    const auto slot = std::ranges::find(_slots, skillType, &Slot::key);
    if (slot == _slots.end()) {
        Log::Error(
            "[EnemySkillContainer] 다음 스킬타입의 GameTimer 가 준비되지 않았습니다! skillType = {0}, gameObject={1}",
            skillType, _skillActor ? _skillActor->Name() : std::string());
        return;
    }
    WaitAtLeast(slot->coolTime, time);
}

// A key without a slot counts as not ready.
bool EnemySkillContainer::IsCoolTimeReady(E_SkillKeyType skillType) const {
    const auto slot = std::ranges::find(_slots, skillType, &Slot::key);
    return slot != _slots.end() && slot->coolTime.TimeOver();
}

}  // namespace Zentoria::ArcadeWorld::Battle
