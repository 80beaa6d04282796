#pragma once

#include "Zentoria.h"
#include "battle/E_Camp.h"

namespace Engine {
class SphereCollider;
}

namespace Zentoria::ArcadeWorld::ForCharacter {

class IAtkRangeNotifyReceiver {
public:
    virtual ~IAtkRangeNotifyReceiver() = default;

    virtual void OnColliderEnterInAtkRange(Engine::Collider& other) = 0;
    virtual void OnColliderExitInAtkRange(Engine::Collider& other) = 0;
    virtual void AddOnCampChanged(Callback<E_Camp> action) = 0;
};

/// The trigger around a unit that reports who comes and goes. It filters nothing: it stands on the bullet layer of its
/// unit's camp, which meets only the other side.
class AtkRangeNotifier : public Component {
public:
    void Init(IAtkRangeNotifyReceiver& receiver);
    void UpdateHostCamp(E_Camp camp);

    float Range() const;
    void SetRange(float radius);

    // Set by the template.
    Ref<SphereCollider> _col_atkRange;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<IAtkRangeNotifyReceiver> _reveiver;
};

}  // namespace Zentoria::ArcadeWorld::ForCharacter
