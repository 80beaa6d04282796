/*
 * Turns trigger events into calls to an owner and to the one registered player, whom all places
 * share through a static reference. Events pass only between Init and Release and only for the
 * player's own collider; the place's type and host are then handed on.
 */
#include "economy/interaction/InteractionPlace.h"

#include "economy/interaction/IInteractableCharacter.h"
#include "engine/physics/Collider.h"

namespace Zentoria::ArcadeWorld::Interaction {

namespace {

Ref<IInteractableCharacter>& ThePlayer() {
    static Ref<IInteractableCharacter> player;
    return player;
}

}  // namespace

IInteractableCharacter* InteractionPlace::Player() {
    return ThePlayer();
}

void InteractionPlace::SetPlayer(IInteractableCharacter* player) {
    ThePlayer() = player;
}

bool InteractionPlace::IsPlayer(const Collider& other) {
    const IInteractableCharacter* player = Player();
    // Colliders are compared by address, so another body on the same spot does not count; with no
    // player registered nothing does.
    return player != nullptr && &other == player->Collider();
}

void InteractionPlace::Init(Callback<> onEnter, Callback<> onExit) {
    _onPlayerEnter = std::move(onEnter);
    _onPlayerExit = std::move(onExit);
    _isInit = true;
}

void InteractionPlace::Release() {
    _onPlayerEnter = nullptr;
    _onPlayerExit = nullptr;
    _isInit = false;
}

void InteractionPlace::SetIsEnable(bool enable) {
    _isEnable = enable;
    _col->SetEnabled(enable);
}

void InteractionPlace::OnTriggerEnter(Collider& other) {
    if (_isInit && IsPlayer(other)) {
        // The owner is called before the player, on entering and on leaving alike.
        _onPlayerEnter();
        Player()->EnterInteractionPlace(_interactionType, _interactionHostTF, _setLookingTarget);
    }
}

void InteractionPlace::OnTriggerExit(Collider& other) {
    if (_isInit && IsPlayer(other)) {
        _onPlayerExit();
        Player()->ExitInteractionPlace(_interactionType, _interactionHostTF);
    }
}

}  // namespace Zentoria::ArcadeWorld::Interaction
