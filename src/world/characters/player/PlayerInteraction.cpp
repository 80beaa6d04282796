/*
 * Tracks the places the hunter stands in and turns the latest into work, then covers shortcuts and
 * skill aiming. Entering a place only records it; the work starts when
 * ChangeState_ReservedInteraction is called. A shortcut takes his movement away from the
 * navigation agent between Prepare and Finish, and aiming slows time between Begin and Finish or
 * Cancel.
 */
#include <algorithm>

#include "engine/navigation/NavAgent.h"
#include "runtime/TimeManager.h"
#include "world/characters/player/Player.h"
#include "world/characters/player/PlayerStates.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

namespace {

// Long enough that in practice aiming ends through Finish or Cancel, not by running out.
constexpr float AimingSeconds = 9999.0f;
// One second of real time moves the game on by 0.05 seconds.
constexpr float AimingTimeScale = 0.05f;

}  // namespace

void Player::EnterInteractionPlace(E_InteractionType interactionType, Node* interactionHostTF,
                                   bool isSetLookingTarget) {
    _interactionsInRange.push_back({interactionType, interactionHostTF, isSetLookingTarget});
}

void Player::ExitInteractionPlace(E_InteractionType, Node* interactionHostTF) {
    // Matched by host alone; the type is ignored. Should a host be listed twice, one entry goes
    // per exit.
    const auto place = std::ranges::find(_interactionsInRange, interactionHostTF,
                                         [](const InteractionReserveData& each) { return each.HostTF.Get(); });
    if (place != _interactionsInRange.end()) {
        _interactionsInRange.erase(place);
    }
    // Cleared even if he still stands in another place or the host was not listed.
    SetLookingTarget(nullptr);
}

void Player::ChangeState_ReservedInteraction() {
    // A place that is destroyed around him never says that he has left.
    std::erase_if(_interactionsInRange, [](const InteractionReserveData& each) { return each.HostTF.IsDestroyed(); });
    if (!InInteraction()) {
        return;
    }
    // A copy, because a reference into the list would dangle if the change of state altered it.
    const InteractionReserveData place = _interactionsInRange.back();
    // A place without a matching work state leaves his state alone, yet may still draw his gaze
    // below.
    if (const std::optional<E_UnitState> work = State_Work::KeyFor(place.Type)) {
        ChangeState(*work);
    }
    if (place.IsSetLookingTarget) {
        SetLookingTarget(place.HostTF);
    }
}

Routine Player::CO_ApproachingToShortCutStartPos(Vec3 startPos, float duration) {
    // The shortcut runs this, and may outlive him.
    const Ref<Player> hunter = this;
    const Vec3 from = Position();
    // A duration of zero skips the loop, and with it the division.
    for (float elapsed = 0.0f; elapsed < duration;) {
        elapsed += TimeManager::deltaTime();
        hunter->ForceMove(Math::Lerp(from, startPos, elapsed / duration));
        hunter->SetLookVector_Smooth(startPos - hunter->Position());
        co_await NextFrame();
    }
    // The last step can overshoot: with 0.5 seconds and frames of 0.2 the ratio ends at 1.2. This
    // puts him exactly on the start point.
    hunter->ForceMove(startPos);
}

void Player::PrepareUsingShortCut(Vec3 /*lookingPoint*/, int playAnimHash) {
    // Off for the whole shortcut, so navigation does not compete with the forced moves.
    _agent->SetEnabled(false);
    _usingShortCut = true;
    SetIsMoving(false);
    PlayAnim_CrossFade_FixedTime(playAnimHash, ANIM_LAYER_STATE, 0.0f);
}

void Player::FinishUsingShortCut() {
    _usingShortCut = false;
    // Ending the state here would make him drop the chest, so only the carrying clip is restored.
    if (CurrentStateKey() == E_UnitState::Carry) {
        PlayAnim_CrossFade_FixedTime(ANIM_HASH_CARRY, ANIM_LAYER_STATE, 0.0f);
    } else {
        TerminateState();
    }
    _agent->SetEnabled(true);
}

void Player::BeginSkillAiming(const SkillAimingStatus& status) {
    TimeManager::StartSlowMotion(AimingSeconds, AimingTimeScale);
    SetLookVectorRadian(status.Radian);
}

void Player::UpdateSkillAiming(const SkillAimingStatus& status) {
    SetLookVectorRadian(status.Radian);
}

void Player::FinishSkillAiming(const SkillAimingStatus& status) {
    TimeManager::EndSlowMotion();
    SetLookVectorRadian(status.Radian);
}

void Player::CancelSkillAiming() {
    TimeManager::EndSlowMotion();
    // Unlike a finished aim, a cancelled one also ends his current state.
    TerminateState();
}

}  // namespace Zentoria::ArcadeWorld::ForCharacter
