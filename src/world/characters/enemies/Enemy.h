#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "battle/E_BattleAttitude.h"
#include "data/E_SkillKeyType.h"
#include "economy/stackables/E_StackableItemType.h"
#include "foundation/objects/IPoolObject.h"
#include "world/characters/CharacterBase.h"
#include "world/characters/E_EnemyType.h"

namespace Quillfen::Statics {
struct EnemyData;
}

namespace Zentoria::ArcadeWorld::Battle {
class EnemySkillContainer;
}

namespace Zentoria::ArcadeWorld::ForCharacter {

class EnemySpawnGroup;

/// A pooled hostile unit, made to the numbers of one `EnemyData` row. It wanders around its spawn group, fights on
/// sight or when hit, walks home healing when it has been pulled too far, and is back in its pool in the step in which
/// it dies.
class Enemy : public CharacterBase, public IPoolObject {
public:
    static constexpr float WANDER_AMOUNT = 2.0f;  ///< The longest single stroll.
    static constexpr float WANDER_AMOUNT_SQR = WANDER_AMOUNT * WANDER_AMOUNT;
    static constexpr float RETREAT_WAIT_TIME = 4.0f;      ///< Seconds from the end of a battle to the walk home.
    static constexpr float C_ANGRY_TIME_FLYTYPE = 10.0f;  ///< Seconds.
    static constexpr float C_ANGRY_SLOWDOWN_MULT_FLYTYPE = 0.6f;

    Enemy();
    ~Enemy() override;

    /// Before `Init`.
    void SetData(const EnemyData& data) { _data = &data; }
    /// Its row, with the drops, the level and the sight range.
    const EnemyData& Data() const { return *_data; }
    E_EnemyType EnemyType() const;
    E_BattleAttitude BattleAttitude() const;
    bool IsFlying() const { return EnemyType() == E_EnemyType::Fly; }
    /// By its row, not by its class.
    bool IsElite() const override;
    E_CharacterHUDType HUDType() const override { return E_CharacterHUDType::Enemy; }
    /// How far its drops fly.
    virtual float SpreadPower() const { return 1.0f; }

    float AngryDurationTime() const { return _angryDurationTime; }
    float WanderCycleTime() const { return _wanderCycleTime; }
    float RetreatDistance() const { return _retreatDistance; }

    // Its home, given by whoever places it

    /// Null for an enemy that belongs to no group, and after its death.
    EnemySpawnGroup* HostEnemySpawnGroup() const { return _hostEnemySpawnGroup; }
    void SetHostEnemySpawnGroup(EnemySpawnGroup* group);
    /// The centre of its wandering and of its retreat range.
    Vec3 ParentSpawnGroupPos() const { return _parentSpawnGroupPos; }
    void SetParentSpawnGroupPos(Vec3 position) { _parentSpawnGroupPos = position; }
    float WanderRadius() const { return _wanderRadius; }
    void SetWanderRadius(float radius) { _wanderRadius = radius; }
    std::span<const Ref<Node>> FlyingPath() const { return _flyingPathList; }
    void SetFlyingPath(std::span<const Ref<Node>> path) { _flyingPathList.assign(path.begin(), path.end()); }

    // Mood

    bool InAngry() const { return !_angryTimer.TimeOver(); }
    bool InRetreat() const { return CurrentStateKey() == E_UnitState::Retreat; }
    float SqrDistanceFromParentSpawnGroupPoint() const { return GetDistanceSqrByTransform(_parentSpawnGroupPos); }
    bool IsOutRetreatRange() const {
        return SqrDistanceFromParentSpawnGroupPoint() > _retreatDistance * _retreatDistance;
    }
    bool InRetreatableSituation() const { return !_notAttack && _inBattle && IsOutRetreatRange(); }
    void StartAngryAt(CharacterBase& attacker);
    void OnExitAngry();
    /// Gives up the fight and walks home. The heal runs on until it is whole, even in a new fight.
    void Retreat();
    void StartRetreatHeal();
    void StopRetreatHeal() { _co_RetreatHeal.Stop(); }

    // For its states

    void Wandering();
    Vec3 WanderDestPos() const { return _wanderDestPos; }
    Vec3 FindNextWanderingPosInBirthRadius() const;
    /// The path point, or a point on the ground toward it. None, with an error line, when the path is broken.
    std::optional<Vec3> TryGetCurFlyingDestPos();
    /// Whether it has reached the current path point, given what the function above answered.
    bool HasReachedFlyingDest(Vec3 destPos) const;
    void SetNextFlyingDest();
    bool CheckBasicAttackAble() override;
    void ActivateBasicAttack() override;
    void OnAttackTimingEvent(int index);

    /// Far enemies are switched off whole; fliers never are.
    void SetRender(bool isRender) override;
    void ChangeActive(bool on);
    void KnockBack(Vec3 dir, float pushAmount, float jumpAmount, bool isForce = false) override;
    /// Scales its maximum HP to the hunter's damage, and keeps the fraction that is left.
    void RecalculateOriginStat();

    // HUD

    bool IsHardMonster(int playerLevel) const;
    void RefreshLevelInfo();
    /// Without a time above 0 the label stays.
    void ShowLvText(float durationTime);
    void HideLvText();
    void HideHPBar();

    // Set by the template.
    std::vector<E_SkillKeyType> _skillList;

protected:
    virtual void OnRefreshLevelInfo() {}

    void Update() override;
    void OnChangedTimeScale(float timeScale) override;
    void OnInit() override;
    void OnRelease() override;
    void OnAlive() override;
    void OnBeforeDead() override;
    void OnDead() override;
    void OnDeadDisappear() override;
    void _OnEnterBattle() override;
    void _OnExitBattle() override;
    void _OnHealed(std::int64_t amount, bool showFont) override;
    void _OnDamaged(std::int64_t amount, CharacterBase* attackerUnit, bool isCrit, bool isBasicAttack,
                    bool isSubWeaponAttack) override;
    void OnAdd_EnemyInAtkRangeCount(CharacterBase& opposite) override;
    void OnRemove_EnemyInAtkRangeCount(CharacterBase& opposite) override;

private:
    static constexpr int NoLevel = -1;

    static UnitStat GetEnemyStatFromData(const EnemyData& data);
    void InitStates();
    void InitTimers();
    void StartWanderingTimer();
    void RetreatOrRetarget();
    void ShowHPHud();
    void SpitOutStackableItem();
    Routine Co_RetreatHeal();

    const EnemyData* _data = nullptr;
    std::unique_ptr<EnemySkillContainer> _skillContainer;
    float _angryDurationTime = 0.0f;
    float _wanderCycleTime = 0.0f;
    float _retreatDistance = 0.0f;
    GameTimer _angryTimer;
    GameTimer _retreatWaitTimer;
    GameTimer _wanderingTimer;

    std::array<std::pair<E_StackableItemType, std::int64_t>, 3> _dropItemList{};
    std::int64_t _totalPower = 0;
    int _lastPlayerLevel = NoLevel;  ///< For which `_isHard` was worked out.
    bool _isHard = false;

    Ref<EnemySpawnGroup> _hostEnemySpawnGroup;
    Vec3 _parentSpawnGroupPos;
    float _wanderRadius = 2.0f;
    Vec3 _wanderDestPos;
    std::vector<Ref<Node>> _flyingPathList;
    int _curflyingPathIndex = 0;
    bool _isFollowingGround = false;  ///< The last flying destination was a point on the ground.
};

}  // namespace Zentoria::ArcadeWorld::ForCharacter
