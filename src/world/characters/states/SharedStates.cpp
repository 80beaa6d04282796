/*
 * Provides the idle, attack and death states that CharacterStateMachine::Init gives a unit. Each
 * _Start binds the unit through BindHost, and the later hooks do nothing without it. Idle leads to
 * an attack through StartAttack, while the attack state hands clip events to the skill container
 * and closes the skill when it finishes.
 */
#include "world/characters/states/SharedStates.h"

#include "battle/skills/MonoSkillContainer.h"
#include "world/characters/enemies/Enemy.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

void State_Idle::_Start(E_UnitState, Object* startParam) {
    constexpr float fade = 0.08f;
    if (BindHost(_hostUnit, startParam)) {
        _hostUnit->PlayAnim_CrossFade_FixedTime(CharacterBase::ANIM_HASH_IDLE, CharacterBase::ANIM_LAYER_STATE, fade);
    }
}

void State_Idle::_Update() {
    CharacterBase* unit = _hostUnit;
    if (unit == nullptr || !unit->IsAlive()) {
        return;
    }
    // The target is refreshed before the facing and the attack checks, so they don't work with
    // last step's choice.
    if (unit->InBattle()) {
        unit->RefreshBattleTarget();
    }
    unit->FaceLookingTarget();
    if (unit->CheckBasicAttackAble() || unit->CheckSkillAttackAble()) {
        unit->StartAttack();
    }
}

void State_Attack::_Start(E_UnitState, Object* startParam) {
    if (!BindHost(_hostUnit, startParam, NotACharacter)) {
        return;
    }
    _hostUnit->PlayAnim_CrossFade_FixedTime(CharacterBase::ANIM_HASH_ATTACK, CharacterBase::ANIM_LAYER_STATE, 0.0f);
    // The skill has priority, and the basic attack is the fallback without a check of its own.
    // State_Attack_Player does check it and may end at once.
    if (_hostUnit->CheckSkillAttackAble()) {
        _hostUnit->ActivatePassiveSkill();
    } else {
        _hostUnit->ActivateBasicAttack();
    }
}

void State_Attack::_Update() {
    CharacterBase* unit = _hostUnit;
    // Only enemies in battle push forward while they strike. The goal is one look vector ahead and
    // moves with them: from (3, 0, 0) looking along (1, 0, 0) it is (4, 0, 0).
    if (unit != nullptr && unit->IsAlive() && unit->Camp() == E_Camp::Enemy && unit->InBattle()) {
        unit->Move_Agent(unit->Position() + unit->LookVector_Smooth());
    }
}

void State_Attack::_Finish(E_UnitState) {
    if (!_hostUnit) {
        return;
    }
    if (_hostUnit->InBattle()) {
        _hostUnit->RefreshBattleTarget();
    }
    _hostUnit->SkillContainer().FinishSkill();
}

void State_Attack::_TimingEvent(int param) {
    if (_hostUnit) {
        _hostUnit->SkillContainer().DoTimingEvent(param);
    }
}

// Needs the host's own type, so another kind of unit gets the error line and no clip.
// InstallPlayerStates replaces this state for the hunter.
void State_Die_Enemy::_Start(E_UnitState, Object* startParam) {
    if (BindHost(_hostEnemy, startParam, NotACharacter)) {
        _hostEnemy->BasicCompos().SetShadowActive(false);
        _hostEnemy->PlayAnim_CrossFade_FixedTime(CharacterBase::ANIM_HASH_DIE, CharacterBase::ANIM_LAYER_STATE, 0.0f);
    }
}

}  // namespace Zentoria::ArcadeWorld::ForCharacter
