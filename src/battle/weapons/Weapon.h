#pragma once

#include <memory>

#include "battle/weapons/WeaponStateMachine.h"
#include "world/characters/ISkillActor.h"
#include "world/characters/UnitStat.h"

namespace Engine {
class Animator;
}
namespace Quillfen::Statics {
struct WeaponData;
}
namespace Zentoria::ForWeapon {
class WeaponStatus;
}
namespace Zentoria::ArcadeWorld::ForCharacter {
class CharacterBase;
class Player;
}  // namespace Zentoria::ArcadeWorld::ForCharacter

namespace Zentoria::ArcadeWorld::Battle {

class BattleSkillBase;
class MonoSkillContainer;

/// A weapon in the world, and the actor of the skills that sit on its node. In the hunter's hand it lends them to him;
/// flying beside him it has a skill container and a state machine of its own, and attacks by itself.
/// One that is never initialised is only a model.
class Weapon : public BehaviourBase, public ISkillActor {
public:
    static constexpr std::string_view TemplateFolder = "Weapon/WeaponObjects/";
    static constexpr float WEAPON_HEIGHT = 1.2f;  ///< Of a flying weapon above the hunter's feet.
    static const int ANIM_HASH_ATTACK;
    static const int ANIM_HASH_SKILL;

    // Set by the template.
    Ref<Engine::Animator> _animator;

    /// Once. An id without a row leaves it without skills.
    void Init(int id_weapon, std::shared_ptr<WeaponStatus> status, Player* hostPlayer, bool isFlyingWeapon);
    /// Takes its skills back. The caller destroys the node.
    void Release();

    /// Null before `Init`.
    const WeaponData* Data() const { return _data; }
    const std::shared_ptr<WeaponStatus>& Status() const { return _status; }
    Player* HostPlayer() const { return _hostPlayer; }
    bool IsFlyingWeapon() const { return _isFlyingWeapon; }
    Engine::Animator* Animator() const { return _animator; }
    E_WeaponState CurrentStateKey() const { return _stateMachine.CurrentStateKey(); }

    /// Its own container, which stays empty in the hand.
    MonoSkillContainer* SkillContainer() const { return _skillContainer; }
    BattleSkillBase* CurPreparedBasicAttackSkill() const;
    BattleSkillBase* CurPreparedPassiveSkill() const;

    // As the actor of its skills

    bool IsAlive() const override;
    /// The hunter's stats with this weapon's damage and rhythm, made anew at every reading.
    const UnitStat& OriginStat() const override;
    Vec3 LookVector_Smooth() const override { return LookVector(); }
    Vec3 LookVector() const override { return GetNode().Forward(); }
    float ColRadius() const override { return 0.0f; }
    const std::string& Name() const override { return GetNode().Name(); }
    Node& Transform() const override { return GetNode(); }
    IBattleTarget* BattleTarget() const override;
    bool RecalculateNextAttackIsCritical() override;
    bool RecalculateNextAttackIsDoubleAttack() override;
    bool RecalculateNextAttackIsTripleAttack() override;
    /// A flying weapon fires from where it is, and never a double or triple attack.
    Bullet* CreateBullet(std::string_view name, bool isCrit, bool isDoubleAttack, bool isTripleAttack,
                         float skillDamageMult, Vec3 startPosOverride = {}, Vec3 lookVectorOverride = {}) override;
    Effect* CreateEffect(std::string_view name, Vec3 startPosOverride = {}, Vec3 lookVectorOverride = {}) override;
    void OnEnterSkill(int animHash, IBattleTarget* battleTarget) override;
    void Look_LookVector_Immediately() override {}

    // Attacking in flight. A check that gets as far as looking for an enemy overwrites the target.

    bool CheckBasicAttackAble();
    bool CheckSkillAttackAble();
    void ActivateBasicAttack();
    virtual void ActivatePassiveSkill();
    CharacterBase* TargetEnemy() const { return _targetEnemy; }
    void SetTargetEnemy(CharacterBase* enemy);

    // Animation

    void DoTimingEvent(int param);
    void AttackFinished();
    void PlayAnim(int stateHashName, int layer, float normalizedTime, float animSpeed);
    void SyncIdleAnimRate(bool isForce);

    // Motion

    /// Its place in the fan around the hunter.
    Vec3 AnchorPos() const { return _anchorPos; }
    void SetAnchorPos(Vec3 position) { _anchorPos = position; }
    Quat AnchorQuaternion() const { return _anchorQuaternion; }
    void SetAnchorQuaternion(Quat rotation) { _anchorQuaternion = rotation; }
    /// Where it strikes from.
    Vec3 AttackPos() const { return _attackPos; }
    void SetAttackPos(Vec3 position) { _attackPos = position; }
    Quat AttackQuaternion() const { return _attackQuaternion; }
    void SetAttackQuaternion(Quat rotation) { _attackQuaternion = rotation; }

    /// Units a second. It holds the time scale, which so enters a step twice.
    float MoveSpeed() const;
    void MoveAndRotationAnchorImmediately();
    void RotateTo_Sliding(Quat destRot, bool immediately = false);
    /// One frame's step; true when it has arrived.
    bool MoveWithMoveSpeed(Vec3 destPos, float speedMult = 1.0f);

protected:
    virtual void OnChangedTimeScale(float timeScale) { _moveSpeedMult = timeScale; }

private:
    void Update() override;

    BattleSkillBase* AddSkill(int skillID);
    /// Its own in flight, the hunter's in the hand.
    MonoSkillContainer* ActingContainer() const;
    bool FindTarget();

    const WeaponData* _data = nullptr;
    std::shared_ptr<WeaponStatus> _status;
    Ref<Player> _hostPlayer;
    bool _isFlyingWeapon = false;
    bool _isInit = false;
    bool _isReleased = false;
    mutable UnitStat _stat;  ///< What `OriginStat` last gave.

    Ref<MonoSkillContainer> _skillContainer;
    Ref<BattleSkillBase> _basicAttackSkill;
    Ref<BattleSkillBase> _passiveSkill;
    bool _isEnteringPassiveSkill = false;

    WeaponStateMachine _stateMachine;
    Ref<CharacterBase> _targetEnemy;
    float _moveSpeedMult = 1.0f;
    Vec3 _anchorPos;
    Quat _anchorQuaternion;
    Vec3 _attackPos;
    Quat _attackQuaternion;
};

}  // namespace Zentoria::ArcadeWorld::Battle
