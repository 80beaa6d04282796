/*
 * Passes the contacts of a unit's range trigger on to the receiver given to `Init`, and moves the
 * trigger's node to another layer when the unit's camp changes.
 */
#include "world/characters/body/AtkRangeNotifier.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

void AtkRangeNotifier::Init(IAtkRangeNotifyReceiver& receiver) {
    _reveiver = receiver;
    receiver.AddOnCampChanged({this, &AtkRangeNotifier::UpdateHostCamp});
}

void AtkRangeNotifier::UpdateHostCamp(E_Camp camp) {
    if (camp == E_Camp::Ally || camp == E_Camp::Enemy) {
        GetNode().SetLayer(Layers::Define(camp == E_Camp::Ally ? "AllyBullet" : "EnemyBullet"));
    } else {
        // The fallback takes the trigger off the layer of its former side, so an unsupported camp
        // does not go on reporting as the old one.
        GetNode().SetLayer(Layers::Default);
        Log::Error("[AtkRangeNotifier] 지원하지 않는 targetCamp입니다. {}", camp);
    }
}

float AtkRangeNotifier::Range() const {
    return _col_atkRange->Radius();
}

void AtkRangeNotifier::SetRange(float radius) {
    _col_atkRange->SetRadius(radius);
}

void AtkRangeNotifier::OnTriggerEnter(Collider& other) {
    // Before `Init` there is no receiver, and a contact is dropped, not kept.
    if (_reveiver) {
        _reveiver->OnColliderEnterInAtkRange(other);
    }
}

void AtkRangeNotifier::OnTriggerExit(Collider& other) {
    if (_reveiver) {
        _reveiver->OnColliderExitInAtkRange(other);
    }
}

}  // namespace Zentoria::ArcadeWorld::ForCharacter
