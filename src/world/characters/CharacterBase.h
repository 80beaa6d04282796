#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "battle/E_Camp.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Layers.h"
#include "runtime/GameTimer.h"
#include "runtime/LateOrder.h"
#include "runtime/ReliableRateCalculater.h"
#include "world/characters/IBattleTarget.h"
#include "world/characters/ISkillActor.h"
#include "world/characters/UnitStat.h"
#include "world/characters/body/AtkRangeNotifier.h"
#include "world/characters/body/CharacterBasicCompos.h"
#include "world/characters/body/CharacterSkin.h"
#include "world/characters/states/CharacterStateMachine.h"
#include "world/hud/IHUDOwner.h"

namespace Engine {
class NavAgent;
}

namespace Zentoria::ArcadeWorld::Battle {
class BattleSkillBase;
}

namespace Zentoria::ArcadeWorld::ForCharacter {

/// The base of the hunter and of every enemy: hit points, movement, targeting and a state machine.
///
/// `Init` once, then `ResetAndAlive`, `Die` and `DeadDisappear` any number of times. Inside a unit the names `Animator`
/// and `Collider` are functions: write `Engine::Animator` and `Engine::Collider` for the types.
class CharacterBase : public BehaviourBase,
                      public IAtkRangeNotifyReceiver,
                      public IHUDOwner,
                      public IBattleTarget,
                      public ISkillActor {
public:
    static constexpr int LateUpdateOrder = LateOrder::UnitTurning;

    static constexpr float C_MOVESPEED_MULT = 0.1f;    ///< The agent's speed for each point of `MoveSpeed`.
    static constexpr float STOP_THRESHOLD_SQR = 0.2f;  ///< A unit has arrived below this squared distance.
    static constexpr float SMOOTH_ROTATE_TIME = 0.2f;  ///< Seconds.

    // -1 until the first `Init`.
    static inline int HASH_GroundLayer = -1;
    static inline int HASH_ObstacleLayer = -1;

    static constexpr int ANIM_LAYER_MOVE = 0;
    static constexpr int ANIM_LAYER_IDLEPOSE = 1;
    static constexpr int ANIM_LAYER_STATE = 2;
    static constexpr int ANIM_LAYER_MOVE_OVERRIDE = 3;
    static constexpr int ANIM_LAYER_HIT = 4;

    static constexpr int ANIM_HASH_IDLE = AnimationHash("Idle");
    static constexpr int ANIM_HASH_MOVE = AnimationHash("Move");
    static constexpr int ANIM_HASH_ATTACK = AnimationHash("Attack");
    static constexpr int ANIM_HASH_STANDUP = AnimationHash("StandUp");
    static constexpr int ANIM_HASH_ITEMGET = AnimationHash("ItemGet");
    static constexpr int ANIM_HASH_ENTERPORTAL = AnimationHash("EnterPortal");
    static constexpr int ANIM_HASH_EXITPORTAL = AnimationHash("ExitPortal");
    static constexpr int ANIM_HASH_CARRY = AnimationHash("Carry");
    static constexpr int ANIM_HASH_DIE = AnimationHash("Die");
    static constexpr int ANIM_HASH_HIT = AnimationHash("Hit");
    static constexpr int ANIM_HASH_HANDCRAFTING = AnimationHash("HandCrafting");
    static constexpr int ANIM_HASH_NEGOTIATING = AnimationHash("Negotiating");
    static constexpr int ANIM_HASH_AXECHOPPING = AnimationHash("AxeChopping");
    static constexpr int ANIM_HASH_PICKPICKING = AnimationHash("PickPicking");
    static constexpr int ANIM_HASH_MOWING = AnimationHash("Mowing");
    static constexpr int ANIM_HASH_CATCHBALLTHROW_READY = AnimationHash("CatchBallThrow_Ready");
    static constexpr int ANIM_HASH_CATCHBALLTHROW = AnimationHash("CatchBallThrow");
    static constexpr int ANIM_HASH_BEING_CAPTURED = AnimationHash("BeingCaptured");

    // Life cycle

    /// Once; the unit is not alive yet afterwards. A template without skin or components stays uninitialised.
    void Init(E_Camp camp, const UnitStat& originStat);
    void Release();
    bool IsInit() const { return _isInit; }
    /// Revives a dead unit; zero looks forward.
    void ResetAndAlive(Vec3 lookVector = {});
    void Die();
    /// The end of the corpse.
    void DeadDisappear();

    bool IsAlive() const override { return _isAlive; }
    void SetIsAlive(bool alive) { _isAlive = alive; }
    std::uint32_t LifeSerial() const override { return _lifeSerial; }

    // Identity and parts

    /// The living unit whose body that is, or null.
    static CharacterBase* Identify(const Engine::Collider* collider);
    void RegistIdentifier();
    void UnRegistIdentifier();

    const std::string& Name() const override { return GetNode().Name(); }
    Node& Transform() const override { return GetNode(); }
    Node& GetGameObject() const override { return GetNode(); }
    Vec3 Position() const { return GetNode().Position(); }
    bool IsElite() const override { return false; }
    E_CharacterHUDType HUDType() const override { return E_CharacterHUDType::Unknown; }
    Vec3 GetWorldPos_ForHUDShow() const override { return _skin->TF_OverHead().Position(); }

    E_Camp Camp() const { return _camp; }
    void SetCamp(E_Camp camp);
    void AddOnCampChanged(Callback<E_Camp> action) override { OnCampChanged += std::move(action); }

    CharacterSkin& Skin() const { return *_skin; }
    void SetSkin(CharacterSkin& skin) { _skin = skin; }
    CharacterBasicCompos& BasicCompos() const { return *_basicCompos; }
    MonoSkillContainer& SkillContainer() const { return _basicCompos->SkillContainer(); }
    Engine::Animator* Animator() const { return _skin->Anim(); }
    Node& TF_Center() const { return _skin->TF_Center(); }
    virtual Engine::Collider* Collider() const;
    float ColRadius() const override;

    /// Whether it is near enough to be drawn. While it is not, it neither turns nor cross-fades.
    bool IsRendering() const { return _isRendering; }
    void SetIsRendering(bool isRendering) { _isRendering = isRendering; }
    virtual void SetRender(bool isRender) { _isRendering = isRender; }

    Vec3 BirthPos() const { return _birthPos; }
    void SetBirthPos(Vec3 position) { _birthPos = position; }

    // Stats and hit points

    const UnitStat& OriginStat() const override { return _originStat; }
    UnitStat& OriginStat() { return _originStat; }
    void SetOriginStat(const UnitStat& stat) { _originStat = stat; }
    std::int64_t MaxHp() const { return _originStat.MaxHp(); }
    std::int64_t AttackPower() const { return _originStat.DPS(); }
    float MoveSpeed() const { return _originStat.MoveSpeed(); }
    float AttackRange() const { return _originStat.AtkRange(); }
    float BattleDistance() const { return _originStat.BattleDistance(); }
    float GetBattleRange() const override { return BattleDistance(); }

    std::int64_t Hp() const { return _hp; }
    /// Clamped to 0..`MaxHp`. Raises `OnChangedHp` even without a change.
    void SetHp(std::int64_t hp);
    void ResetFullHp() { SetHp(MaxHp()); }
    /// 0..1.
    float HpRate() const { return static_cast<float>(_hp) / static_cast<float>(MaxHp()); }
    bool Invincible() const { return _invincible; }
    void SetInvincible(bool invincible) { _invincible = invincible; }

    /// Gives the amount dealt, overkill included. The attacker may be null.
    std::int64_t Damaged(std::int64_t amount, CharacterBase* attackerUnit, bool isCrit, bool isBasicAttack,
                         bool isSubWeaponAttack = false);
    virtual std::int64_t DamageCalcFunc(std::int64_t amount, CharacterBase* attackerUnit, bool isCrit,
                                        bool isBasicAttack);
    void Heal(std::int64_t amount, bool showFont);
    /// Heals the whole part of the amount plus one.
    void Heal(float amount, bool showFont);
    void HealFullHp() { Heal(MaxHp(), false); }
    /// Units shrug stuns off.
    void Stun(float /*time*/) {}

    // States and animation

    E_UnitState CurrentStateKey() const { return _stateMachine.CurrentStateKey(); }
    bool IsIdleState() const { return CurrentStateKey() == E_UnitState::Idle; }
    bool IsAttackState() const { return CurrentStateKey() == E_UnitState::Attack; }
    void ChangeState(E_UnitState key, Object* param = nullptr);
    /// Back to `Idle`, unless it is dead or entering the home portal.
    void TerminateState();
    virtual void DoTimingEvent(int param) { _stateMachine.DoTimingEvent(param); }

    // Both set the parameter "AttackSpeed" to `animSpeed`.
    void PlayAnim(int stateHash, int layer, float normalizedTime = 0.0f, float animSpeed = 1.0f);
    /// `fixedTime` is a fraction of the target's length.
    void PlayAnim_CrossFade_FixedTime(int stateHash, int layer, float fixedTime, float animSpeed = 1.0f);

    // Movement

    /// Walks toward the point, or with the agent off takes one straight step. Cheap enough for every frame.
    virtual void Move_Agent(Vec3 destPos);
    void StopMove_Agent();
    Vec3 Agent_Destination() const;
    virtual void ForceMove(Vec3 worldPos);
    virtual void ForceMove_LocalPos(Vec3 localPos);
    /// Stops short of a wall that lies on the way.
    virtual void ForceMove_WithCheckObstacle(Vec3 worldPos);
    virtual bool IsMoving() const { return _isMoving; }
    /// A change switches between the move and idle clips.
    virtual void SetIsMoving(bool isMoving);
    virtual void UpdateAgentSpeedFromOriginStat_MoveSpeed();
    virtual void UpdateAgentSpeedFromOriginStat_RetreatSpeed();
    float GetDistanceSqrByTransform(Vec3 targetPos) const { return Math::SqrDistance(Position(), targetPos); }
    /// Where to walk to stand within its battle range of the target, measured between the two bodies. None when it
    /// stands there already.
    std::optional<Vec3> BattleRangePointToward(const IBattleTarget& target) const;

    /// `isForce` throws a dead unit too.
    virtual void KnockBack(Vec3 dir, float pushAmount, float jumpAmount, bool isForce = false);
    void Airborne(float time, float jumpHeight, Vec3 destWorldPos, bool isForce = false);
    void StopAirborne() { _co_airborne.Stop(); }
    bool InAirborne() const { return _co_airborne.IsRunning(); }
    bool IsRetreatHealing() const { return _co_RetreatHeal.IsRunning(); }

    // Facing

    Vec3 LookVector() const override { return GetNode().Forward(); }
    Vec3 LookVector_Smooth() const override { return _lookVector_Smooth; }
    /// Flattened and normalised. Ignored without a level part, and while head rotation is off.
    virtual void SetLookVector_Smooth(Vec3 lookVector);
    /// 0 looks along +z, a quarter turn along +x.
    void SetLookVectorRadian(float angle) { SetLookVector_Smooth({std::sin(angle), 0.0f, std::cos(angle)}); }
    void Look_LookVector_Immediately() override { SmoothRotate(true); }
    static Quat GetRotation(Vec3 lookVecter) { return Math::LookRotation(lookVecter); }

    Node* LookingTarget() const { return _lookingTarget; }
    void SetLookingTarget(Node* target);
    void LookLookingTarget(bool inverse = false);
    /// `LookLookingTarget`, unless it is to face the way it walks.
    void FaceLookingTarget(bool inverse = false) {
        if (_isRotateHeadToTarget) {
            LookLookingTarget(inverse);
        }
    }
    /// When off, it faces the way it walks even with a target.
    bool IsRotateHeadToTarget() const { return _isRotateHeadToTarget; }
    void SetIsRotateHeadToTarget(bool rotates) { _isRotateHeadToTarget = rotates; }
    bool EnableHeadRotation() const { return _enableHeadRotation; }
    /// Turning it off snaps the facing.
    void SetEnableHeadRotation(bool enable);

    // Targets

    void OnColliderEnterInAtkRange(Engine::Collider& other) override;
    void OnColliderExitInAtkRange(Engine::Collider& other) override;
    void Add_EnemyInAtkRangeCount(CharacterBase* opposite);
    void Remove_EnemyInAtkRangeCount(CharacterBase* opposite);
    /// In the order they came.
    std::span<const Ref<CharacterBase>> EnemiesInAtkRange() const { return _enemiesInAtkRange; }
    void AddOnDeadSubscriber(CharacterBase& target) override;
    void RemoveOnDeadSubscriber(CharacterBase& target) override;
    /// Drops this unit from the attack range of all who observe it.
    void RemoveAllObserveEnemies();

    IBattleTarget* BattleTarget() const override { return _battleTarget; }
    void SetBattleTarget(IBattleTarget* target);
    /// Takes the nearest living unit in range; without one it leaves battle.
    virtual void RefreshBattleTarget();
    bool InBattle() const { return _inBattle; }
    /// Nothing when it is in battle already.
    void EnterBattle(IBattleTarget* target);
    void ExitBattle();

    bool NotTargetableInAutoHunting() const { return _notTargetableInAutoHunting; }
    void SetNotTargetableInAutoHunting(bool value) { _notTargetableInAutoHunting = value; }

    // Attacks

    bool NotAttack() const { return _notAttack; }
    void SetNotAttack(bool notAttack) { _notAttack = notAttack; }
    BattleSkillBase* CurPreparedBasicAttackSkill() const;
    BattleSkillBase* CurPreparedPassiveSkill() const;
    virtual bool CheckBasicAttackAble();
    virtual bool CheckSkillAttackAble();
    /// Measured between the surfaces of the two bodies.
    bool IsBattleTargetInSkillRange(bool isBasicAttack) const;
    void StartAttack(Object* param = nullptr) { ChangeState(E_UnitState::Attack, param); }
    virtual void ActivateBasicAttack();
    virtual void ActivatePassiveSkill();

    bool RecalculateNextAttackIsCritical() override { return _critRateCalculater.GetNextResult(); }
    bool RecalculateNextAttackIsDoubleAttack() override { return _doubleAttackRateCalculater.GetNextResult(); }
    bool RecalculateNextAttackIsTripleAttack() override { return _tripleAttackRateCalculater.GetNextResult(); }
    Bullet* CreateBullet(std::string_view name, bool isCrit, bool isDoubleAttack, bool isTripleAttack,
                         float skillDamageMult, Vec3 startPos = {}, Vec3 lookVectorOverride = {}) override;
    /// An empty name or "null" gives none.
    Effect* CreateEffect(std::string_view name, Vec3 startPos = {}, Vec3 lookVector = {}) override;
    void OnEnterSkill(int animHash, IBattleTarget* battleTarget) override;

    Event<std::int64_t> OnDamagedEvent;
    Event<std::int64_t, std::int64_t> OnChangedHp;  ///< The hit points and their maximum.
    Event<E_Camp> OnCampChanged;
    Event<> OnEnterBattle;
    Event<> OnExitBattle;
    Event<CharacterBase&> OnAliveCharacter;
    Event<CharacterBase&> OnDisappearCharacter;

    // Set by the template.
    Ref<CharacterSkin> _skin;
    Ref<CharacterBasicCompos> _basicCompos;
    Ref<SphereCollider> _col_push;  ///< Its body.
    Ref<RigidBody> _rigid;
    Ref<NavAgent> _agent;  ///< Fliers have one too, switched off.

protected:
    // A subclass that overrides one of these three calls it too.
    void Update() override;
    void LateUpdate() override { SmoothRotate(false); }
    virtual void OnChangedTimeScale(float timeScale);

    /// The place to add and replace states.
    virtual void OnInit() {}
    virtual void OnRelease() {}
    virtual void OnAlive() {}
    virtual void OnBeforeDead() {}
    virtual void OnDead() {}
    virtual void OnDeadDisappear() {}
    /// Not for the changes that a state asks for itself.
    virtual void _OnChangeState(E_UnitState /*key*/, Object* /*param*/) {}
    virtual void _OnTerminateState() {}
    virtual void _OnEnterBattle() {}
    virtual void _OnExitBattle() {}
    virtual void _OnHealed(std::int64_t /*amount*/, bool /*showFont*/) {}
    virtual void _OnDamaged(std::int64_t /*amount*/, CharacterBase* /*attackerUnit*/, bool /*isCrit*/,
                            bool /*isBasicAttack*/, bool /*isSubWeaponAttack*/) {}
    virtual void OnStartBurning() {}
    virtual void OnEndBurning() {}
    virtual void OnAdd_EnemyInAtkRangeCount(CharacterBase& /*opposite*/) {}
    virtual void OnRemove_EnemyInAtkRangeCount(CharacterBase& /*opposite*/) {}

    /// Ground and obstacles.
    static LayerMask SolidLayers() { return Layers::Mask(HASH_GroundLayer) | Layers::Mask(HASH_ObstacleLayer); }
    bool MayAttack() const { return !_notAttack && _isAlive && _inBattle && !InAirborne(); }
    /// The nearest living unit that `accepts`; of two at one distance, the earlier. Null when there is none.
    template <class Unit, class Accepts>
    CharacterBase* NearestLiving(std::span<const Ref<Unit>> units, Accepts accepts) const;
    void SmoothRotate(bool force);

    bool _isInit = false;
    CharacterStateMachine _stateMachine;
    UnitStat _originStat;
    std::int64_t _hp = 999;
    E_Camp _camp = E_Camp::None;
    bool _isAlive = false;
    bool _invincible = false;
    bool _isMoving = false;
    bool _notAttack = false;
    bool _inBattle = false;
    bool _notTargetableInAutoHunting = false;
    bool _isRendering = false;
    GameTimer _deadDisappearTimer;
    RoutineHandle _co_airborne;
    RoutineHandle _co_RetreatHeal;
    ReliableRateCalculater _critRateCalculater;
    ReliableRateCalculater _doubleAttackRateCalculater;
    ReliableRateCalculater _tripleAttackRateCalculater;
    std::vector<Ref<CharacterBase>> _enemiesInAtkRange;
    Ref<IBattleTarget> _battleTarget;
    Vec3 _lookVector_Smooth = Math::Forward;
    Ref<Node> _lookingTarget;
    bool _isRotateHeadToTarget = true;
    bool _enableHeadRotation = true;

private:
    bool InitParts();
    void StopOnArrival();
    void DropLostEnemies();
    Engine::Animator* PrepareAnimator(float animSpeed);
    bool IsReadyToUse(const BattleSkillBase* skill) const;
    void SetAgentSpeed(float speedStat, float timeScale);
    Routine Co_Airborne(float time, float jumpHeight, Vec3 destination);
    Routine Co_Rotate(Quat from, Quat to);

    RoutineHandle _co_Rotate;
    std::vector<Ref<CharacterBase>> _onDeadSubscriber;
    Vec3 _birthPos;
    std::uint32_t _lifeSerial = 0;
    bool _hasSteppedWithoutAgent = false;  ///< Since the last arrival test.
};

template <class Unit, class Accepts>
CharacterBase* CharacterBase::NearestLiving(std::span<const Ref<Unit>> units, Accepts accepts) const {
    CharacterBase* nearest = nullptr;
    float least = std::numeric_limits<float>::infinity();
    for (Unit* unit : units) {
        if (unit != nullptr && unit->IsAlive() && accepts(*unit)) {
            if (const float squared = GetDistanceSqrByTransform(unit->Position()); squared < least) {
                least = squared;
                nearest = unit;
            }
        }
    }
    return nearest;
}

}  // namespace Zentoria::ArcadeWorld::ForCharacter
