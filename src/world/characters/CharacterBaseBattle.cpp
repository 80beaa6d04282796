/*
 * Tracks which units stand in a character's attack range and runs its battles from that list.
 * Collider events add and remove units, and each unit added takes this character as a death
 * subscriber, so the two lists point at each other and have to change together.
 * RefreshBattleTarget picks the nearest living unit in range, or leaves battle when there is none.
 * The attack checks then weigh that target against the prepared skill's reach and cool time.
 */
#include <boost/container/small_vector.hpp>

#include "battle/BattleManager.h"
#include "battle/skills/BattleSkillBase.h"
#include "battle/skills/BattleSkillManager.h"
#include "battle/skills/MonoSkillContainer.h"
#include "world/characters/CharacterBase.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

namespace {

bool Holds(const std::vector<Ref<CharacterBase>>& units, const CharacterBase& unit) {
    return std::ranges::count(units, unit.InstanceId(), &Ref<CharacterBase>::Id) > 0;
}

bool Drop(std::vector<Ref<CharacterBase>>& units, const CharacterBase& unit) {
    return std::erase_if(units, [&](const Ref<CharacterBase>& each) { return each.Id() == unit.InstanceId(); }) > 0;
}

}  // namespace

void CharacterBase::OnColliderEnterInAtkRange(Engine::Collider& other) {
    if (CharacterBase* unit = Identify(&other)) {
        Add_EnemyInAtkRangeCount(unit);
    }
}

void CharacterBase::OnColliderExitInAtkRange(Engine::Collider& other) {
    Remove_EnemyInAtkRangeCount(Identify(&other));
}

// A unit already in the list is skipped, so a second enter event neither subscribes again nor
// fires the hook twice. The hook comes last and sees both lists up to date.
void CharacterBase::Add_EnemyInAtkRangeCount(CharacterBase* opposite) {
    if (opposite == nullptr) {
        Log::Error("[Add_EnemyInAtkRangeCount] null 인 적을 발견했습니다. 무시합니다.");
    } else if (!Holds(_enemiesInAtkRange, *opposite)) {
        _enemiesInAtkRange.emplace_back(opposite);
        opposite->AddOnDeadSubscriber(*this);
        OnAdd_EnemyInAtkRangeCount(*opposite);
    }
}

void CharacterBase::Remove_EnemyInAtkRangeCount(CharacterBase* opposite) {
    // Erasing comes first and decides the rest: a nested or repeated call for the same unit finds
    // nothing to drop and stops here.
    if (opposite != nullptr && Drop(_enemiesInAtkRange, *opposite)) {
        opposite->RemoveOnDeadSubscriber(*this);
        OnRemove_EnemyInAtkRangeCount(*opposite);
    }
}

void CharacterBase::DropLostEnemies() {
    // A hook may shorten the list by more than one.
    for (std::size_t end = _enemiesInAtkRange.size(); end > 0; end = std::min(end - 1, _enemiesInAtkRange.size())) {
        // Walking from the back keeps an erase from shifting entries still to be visited. With 5
        // entries, if a hook leaves only 2, the next end is min(4, 2) = 2, which is still a valid
        // position.
        CharacterBase* unit = _enemiesInAtkRange[end - 1];
        // A null entry has no unit left to unsubscribe from or to pass to the hook, so it is
        // erased by position.
        if (unit == nullptr) {
            _enemiesInAtkRange.erase(_enemiesInAtkRange.begin() + static_cast<std::ptrdiff_t>(end - 1));
            Log::Info("[CharacterBase - Update] _enemiesInAtkRange 에서 null 이 발견되어 제거하였습니다!");
        } else if (!unit->IsAlive()) {
            Remove_EnemyInAtkRangeCount(unit);
        }
    }
}

void CharacterBase::AddOnDeadSubscriber(CharacterBase& target) {
    if (&target != this && !Holds(_onDeadSubscriber, target)) {
        _onDeadSubscriber.emplace_back(target);
    }
}

void CharacterBase::RemoveOnDeadSubscriber(CharacterBase& target) {
    Drop(_onDeadSubscriber, target);
}

void CharacterBase::RemoveAllObserveEnemies() {
    constexpr std::size_t usualObservers = 16;
    // Works on a copy, because Remove_EnemyInAtkRangeCount comes back through
    // RemoveOnDeadSubscriber and edits _onDeadSubscriber during the loop. Up to 16 observers fit
    // without a heap allocation.
    const boost::container::small_vector<Ref<CharacterBase>, usualObservers> observers(_onDeadSubscriber.begin(),
                                                                                       _onDeadSubscriber.end());
    for (CharacterBase* observer : observers) {
        // Checked against the live list, as a hook run for an earlier observer may have
        // unsubscribed this one.
        if (observer != nullptr && Holds(_onDeadSubscriber, *observer)) {
            observer->Remove_EnemyInAtkRangeCount(this);
        }
    }
}

void CharacterBase::SetBattleTarget(IBattleTarget* target) {
    // Most frames pick the same target again, and making a handle from an interface is not free.
    if (target == nullptr || target != _battleTarget.Get()) {
        _battleTarget = target;
    }
    if (target != nullptr) {
        target->AddOnDeadSubscriber(*this);
    }
    SetLookingTarget(target != nullptr ? &target->Transform() : nullptr);
}

void CharacterBase::RefreshBattleTarget() {
    if (!_isAlive) {
        // A dead unit loses its target here but is not taken out of battle.
        SetBattleTarget(nullptr);
        return;
    }
    CharacterBase* nearest = NearestLiving(EnemiesInAtkRange(), [](const CharacterBase&) { return true; });
    SetBattleTarget(nearest);
    if (nearest == nullptr) {
        ExitBattle();
    }
}

void CharacterBase::EnterBattle(IBattleTarget* target) {
    // A call during battle is ignored along with its target. Target and flag are set before the
    // hooks, which may read them.
    if (!_inBattle) {
        SetBattleTarget(target);
        _inBattle = true;
        _OnEnterBattle();
        OnEnterBattle();
    }
}

void CharacterBase::ExitBattle() {
    if (_inBattle) {
        SetBattleTarget(nullptr);
        _inBattle = false;
        _OnExitBattle();
        OnExitBattle();
    }
}

BattleSkillBase* CharacterBase::CurPreparedBasicAttackSkill() const {
    return SkillContainer().CurPreparedBasicAttackSkill();
}

BattleSkillBase* CharacterBase::CurPreparedPassiveSkill() const {
    return SkillContainer().CurPreparedPassiveSkill();
}

bool CharacterBase::IsReadyToUse(const BattleSkillBase* skill) const {
    return MayAttack() && skill != nullptr && skill->TimeOver();
}

bool CharacterBase::CheckBasicAttackAble() {
    return IsReadyToUse(CurPreparedBasicAttackSkill()) && IsBattleTargetInSkillRange(true);
}

bool CharacterBase::CheckSkillAttackAble() {
    // A skill also waits for the global cool time, which basic attacks do not check.
    return IsReadyToUse(CurPreparedPassiveSkill()) && IsBattleTargetInSkillRange(false) &&
           BattleSkillManager::GlobalCoolTimeReady();
}

bool CharacterBase::IsBattleTargetInSkillRange(bool isBasicAttack) const {
    const BattleSkillBase* skill = isBasicAttack ? CurPreparedBasicAttackSkill() : CurPreparedPassiveSkill();
    if (skill == nullptr || !_battleTarget) {
        return false;
    }
    // Distance is taken between centres, so both body radii extend the range. Range 3 with radii
    // 0.5 and 1 gives a reach of 4.5; a target 4 away passes, since 16 <= 20.25. Comparing squares
    // spares a square root.
    const float reach = skill->SkillRange() + ColRadius() + _battleTarget->ColRadius();
    return GetDistanceSqrByTransform(_battleTarget->Transform().Position()) <= reach * reach;
}

void CharacterBase::ActivateBasicAttack() {
    SkillContainer().ActivateBasicAttack(BattleTarget());
}

void CharacterBase::ActivatePassiveSkill() {
    SkillContainer().ActivatePassiveSkill(BattleTarget());
}

Bullet* CharacterBase::CreateBullet(std::string_view name, bool isCrit, bool isDoubleAttack, bool isTripleAttack,
                                    float skillDamageMult, Vec3 startPos, Vec3 lookVectorOverride) {
    return BattleManager::CreateBullet(name, this, _originStat, isCrit, isDoubleAttack, isTripleAttack, skillDamageMult,
                                       startPos, lookVectorOverride);
}

Effect* CharacterBase::CreateEffect(std::string_view name, Vec3 startPos, Vec3 lookVector) {
    // An empty name and the literal text "null" both mean that no effect is wanted.
    if (name.empty() || name == "null") {
        return nullptr;
    }
    return BattleManager::CreateEffect(name, this, startPos, lookVector, 1.0f);
}

void CharacterBase::OnEnterSkill(int animHash, IBattleTarget* battleTarget) {
    if (animHash != -1) {
        PlayAnim(animHash, ANIM_LAYER_STATE, 0.0f, _originStat.AtkSpdMult());
    }
    if (battleTarget != nullptr) {
        SetLookVector_Smooth(battleTarget->Transform().Position() - Position());
    }
}

}  // namespace Zentoria::ArcadeWorld::ForCharacter
