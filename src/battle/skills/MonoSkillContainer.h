#pragma once

#include <vector>

#include "battle/skills/BattleSkillBase.h"

namespace Zentoria::ArcadeWorld::Battle {

/// The skills of the hunter or of one flying weapon. Those that are ready wait in two queues, one for basic attacks and
/// one for passive skills, and one executes at a time: from its activation to `FinishSkill`. The actor decides when to
/// attack and with which kind. A destroyed skill counts as none everywhere.
class MonoSkillContainer : public BehaviourBase {
public:
    void Init(ISkillActor* skillActor);
    /// Starts its first cool time. A skill that is listed already is left alone.
    void AddSkillBase(BattleSkillBase* newSkillBase);
    /// One that is executing gets no more timing events, and the `FinishSkill` that is still due for it is harmless.
    void RemoveSkillBase(BattleSkillBase* skillBase);
    void RegistPreparedSkill(BattleSkillBase& skillBase);

    // The heads of the queues, or null. A skill stays at the head while it executes, so test its `TimeOver` too.
    BattleSkillBase* CurPreparedBasicAttackSkill() const { return Head(_preparedBasicAttackSkillList); }
    BattleSkillBase* CurPreparedPassiveSkill() const { return Head(_preparedPassiveSkillList); }
    BattleSkillBase* CurExcutingSkill() const { return _curExcutingSkill; }
    void SetCurExcutingSkill(BattleSkillBase* skill);

    // Both do nothing while a skill executes. The target may be null.
    void ActivateBasicAttack(IBattleTarget* battleTarget);
    /// Also waits for the global cool time, and restarts it.
    void ActivatePassiveSkill(IBattleTarget* battleTarget);
    /// For the executing skill, unless a listed one is named.
    void DoTimingEvent(int param, BattleSkillBase* skillBase = nullptr);
    void FinishSkill();

private:
    using SkillList = std::vector<Ref<BattleSkillBase>>;

    static BattleSkillBase* Head(const SkillList& queue);
    SkillList& QueueOf(const BattleSkillBase& skill);
    bool IsListed(const BattleSkillBase* skill) const;
    void Execute(BattleSkillBase& skill, IBattleTarget* battleTarget);

    Ref<ISkillActor> _skillActor;
    SkillList _skillList;
    SkillList _preparedBasicAttackSkillList;  ///< Oldest first.
    SkillList _preparedPassiveSkillList;      ///< Oldest first.
    Ref<BattleSkillBase> _curExcutingSkill;
    bool _isFinishDue = false;  ///< Outlasts a skill that was taken away while it executed.
};

}  // namespace Zentoria::ArcadeWorld::Battle
