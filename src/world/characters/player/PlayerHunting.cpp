/*
 * Chooses whom the hunter fights and switches auto-hunting on and off. The current spawn group
 * links the two: it is needed to start a hunt, and its enemies are the first choice while the hunt
 * lasts. Enemies entering his attack range start a battle, and those leaving it cause a new choice
 * of target.
 */
#include <algorithm>

#include "engine/navigation/NavAgent.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "world/characters/enemies/Enemy.h"
#include "world/characters/enemies/EnemySpawnGroup.h"
#include "world/characters/player/Player.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

void Player::SetCurEnteringSpawnGroup(EnemySpawnGroup* group) {
    _curEnteringSpawnGroup = group;
}

void Player::EnterAutoMode() {
    const bool facesElite = std::ranges::any_of(
        _enemiesInAtkRange, [](const CharacterBase* unit) { return unit != nullptr && unit->IsElite(); });
    // Being in auto mode already also counts as a refusal, so listeners are not told twice.
    if (!OnBoardingManager::IsBoneFireUnlocked() || InInteraction() || facesElite || _inAutoMode ||
        !_curEnteringSpawnGroup) {
        return;
    }
    _inAutoMode = true;
    _curEnteringSpawnGroup->ShowRangeSprite();
    _onChangeAutoMode();
}

void Player::ExitAutoMode() {
    if (!_inAutoMode) {
        return;
    }
    if (_curEnteringSpawnGroup) {
        _curEnteringSpawnGroup->HideRangeSprite();
    }
    // Cleared before the listeners are called, so they see the hunt as over.
    _inAutoMode = false;
    SetBattleTarget(nullptr);
    _onChangeAutoMode();

    // The group ignores him while he hunts, so it has missed his leaving.
    if (_curEnteringSpawnGroup && !_curEnteringSpawnGroup->IsInArea(Position(), ColRadius())) {
        _curEnteringSpawnGroup = nullptr;
    }
}

void Player::StartAutoAttack() {
    // Limited to idle, so that it does not break off work, carrying or another state.
    if (IsIdleState()) {
        ChangeState(E_UnitState::AttackReady);
    }
}

void Player::RefreshBattleTarget() {
    // With a chest in his arms he keeps whatever target he has.
    if (IsCarryingChest()) {
        return;
    }
    if (!_inAutoMode) {
        CharacterBase::RefreshBattleTarget();
        return;
    }

    CharacterBase* prey = nullptr;
    if (_curEnteringSpawnGroup) {
        // The group comes first, with no limit of distance here and without the auto-hunting
        // exemption that the fallback below applies.
        prey = NearestLiving(_curEnteringSpawnGroup->EnemyList(), [](const Enemy&) { return true; });
    }
    if (prey == nullptr) {
        prey = NearestLiving(EnemiesInAtkRange(),
                             [](const CharacterBase& unit) { return !unit.NotTargetableInAutoHunting(); });
    }
    SetBattleTarget(prey);
    if (prey == nullptr) {
        // Nothing left to hunt ends the battle, but auto mode stays on.
        ExitBattle();
    }
}

void Player::ApproachBattleTarget() {
    // No point means that he is already close enough; he then only turns to face the target.
    if (const std::optional<Vec3> point = BattleRangePointToward(*_battleTarget)) {
        _agent->SetSteered(false);
        Move_Agent(*point);
    }
    FaceLookingTarget();
}

void Player::OnAdd_EnemyInAtkRangeCount(CharacterBase& opposite) {
    // Once he is in battle, further arrivals do not change his target.
    if (!_inBattle && !_notAttack) {
        EnterBattle(&opposite);
    }
}

void Player::OnRemove_EnemyInAtkRangeCount(CharacterBase&) {
    RefreshBattleTarget();
}

void Player::ShowAtkRange() {
    _basicCompos->SetAtkRangeEnable(true);
}

void Player::HideAtkRange() {
    _basicCompos->SetAtkRangeEnable(false);
}

}  // namespace Zentoria::ArcadeWorld::ForCharacter
