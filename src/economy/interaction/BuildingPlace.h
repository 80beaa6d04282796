#pragma once

#include "Zentoria.h"

namespace Engine {
class SphereCollider;
}

namespace Zentoria::ArcadeWorld::Interaction {

/// A range around a building, which tells its owner when the hunter comes and goes. It is inert until `Init`.
class BuildingPlace final : public BehaviourBase {
public:
    void Init(Callback<> onEnter, Callback<> onExit);
    void Release();

    float Radius() const;

    // Set by the template.
    Ref<SphereCollider> _col;  ///< A trigger on this node.

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Callback<> _onPlayerEnter;
    Callback<> _onPlayerExit;
};

}  // namespace Zentoria::ArcadeWorld::Interaction
