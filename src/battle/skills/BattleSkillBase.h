#pragma once

#include <string_view>
#include <vector>

#include "runtime/GameTimer.h"

namespace Quillfen::Statics {
struct SkillData;
}

namespace Zentoria::ArcadeWorld::ForCharacter {
class IBattleTarget;
class ISkillActor;
}  // namespace Zentoria::ArcadeWorld::ForCharacter

namespace Zentoria::ArcadeWorld::Battle {

class Bullet;
class Effect;

/// An attack of the hunter's side. It owns one `SkillData` row, runs its cool time on the game clock, picks the clip to
/// play and turns that clip's timing events into bullets and effects. A `MonoSkillContainer` queues and enters it.
class BattleSkillBase : public BehaviourBase {
public:
    static constexpr int NoAnimation = -1;

    /// The id of its row, which is its `E_SkillKeyType`.
    virtual int STATIC_SKILL_ID() const = 0;
    virtual int SKILL_ANIM_HASH() const { return _animHash; }

    /// Only the first call counts. It starts the first cool time, and replaces the listeners of
    /// `Action_OnCoolTimeReady`. Without a row the skill never becomes ready.
    virtual void Init(ISkillActor* skillActor, Callback<BattleSkillBase&> onCoolTimeReady);

    /// Null before `Init`.
    const SkillData* Data() const { return _data; }
    bool IsBasicAttack() const;
    float SkillRange() const;

    float RemainTime() const { return _skillCoolTimer.RemainTime(); }
    /// 0 just after a use, 1 when ready, -1 when it never will be.
    float ElapsedRate() const { return _skillCoolTimer.ElapsedRate(); }
    /// Whether it may be entered.
    bool TimeOver() const { return _skillCoolTimer.TimeOver(); }
    void RestartCoolTime();
    void FinishCoolTime_Force() { _skillCoolTimer.StopAndInvoke(); }

    // The rolls of the current use.
    bool IsCrit() const { return _isCrit; }
    bool IsDoubleAttack() const { return _isDoubleAttack; }
    bool IsTripleAttack() const { return _isTripleAttack; }

    /// False while the cool time runs. The next one runs from here, during the clip. The target may be null.
    bool EnterSkill(ISkillActor* skillActor, IBattleTarget* target);
    void OnTimingEvent(int timingIndex);
    static bool CheckSkillActorAlive(const ISkillActor* skillActor);

    // A zero vector means that none is given. Both may give null.
    virtual Bullet* CreateBullet(std::string_view key, Vec3 startPosOverride = {}, Vec3 lookVectorOverride = {});
    virtual Effect* CreateEffect(std::string_view key, Vec3 startPosOverride = {}, Vec3 lookVectorOverride = {});

    Event<BattleSkillBase&> Action_OnEnterSkill;
    Event<BattleSkillBase&, float> Action_OnStartCoolTime;  ///< With its length in seconds.
    Event<BattleSkillBase&> Action_OnCoolTimeReady;

protected:
    // Both run only while the actor lives.
    virtual void _OnEnterSkill(ISkillActor& /*skillActor*/, IBattleTarget* /*targetUnit*/) {}
    virtual void _OnTimingEvent(int timingIndex) = 0;

    /// With the rolls of the current use and one bullet's share of the damage.
    Bullet* FireThrough(ISkillActor& shooter, std::string_view key, Vec3 startPos, Vec3 lookVector) const;

    void Update() override;

    Ref<ISkillActor> _lastSkillActor;
    int _ba_Anim_Index = 0;  ///< The variation that the current use plays.

private:
    void OnCoolTimeReady() { Action_OnCoolTimeReady(*this); }
    int NextAnimation();

    const SkillData* _data = nullptr;
    GameTimer _skillCoolTimer;
    bool _isInitialized = false;
    bool _isCrit = false;
    bool _isDoubleAttack = false;
    bool _isTripleAttack = false;
    int _animHash = NoAnimation;
    std::vector<int> _additional_AnimHash;  ///< From the second variation on.
};

}  // namespace Zentoria::ArcadeWorld::Battle
