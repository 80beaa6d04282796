/*
 * Passes the hunter's entering and leaving of the trigger on to the two callbacks given in Init,
 * and ignores other colliders.
 */
#include "economy/interaction/BuildingPlace.h"

#include "economy/interaction/InteractionPlace.h"
#include "engine/physics/Collider.h"

namespace Zentoria::ArcadeWorld::Interaction {

void BuildingPlace::Init(Callback<> onEnter, Callback<> onExit) {
    _onPlayerEnter = std::move(onEnter);
    _onPlayerExit = std::move(onExit);
}

// Empty callbacks bring the range back to its state before Init, so the owner is no longer told of
// the hunter.
void BuildingPlace::Release() {
    Init(nullptr, nullptr);
}

float BuildingPlace::Radius() const {
    return _col->Radius();
}

void BuildingPlace::OnTriggerEnter(Collider& other) {
    if (InteractionPlace::IsPlayer(other)) {
        _onPlayerEnter();
    }
}

void BuildingPlace::OnTriggerExit(Collider& other) {
    if (InteractionPlace::IsPlayer(other)) {
        _onPlayerExit();
    }
}

}  // namespace Zentoria::ArcadeWorld::Interaction
