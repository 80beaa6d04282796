#pragma once

#include "Zentoria.h"

namespace Engine {
class SpriteRenderer;
}

namespace Zentoria::ArcadeWorld::Interaction {

class InteractionPlace;

/// The circle around the bonfire. Stepping into it banks the cargo and heals the hunter. It is inert until `Init`.
class HomePlace final : public BehaviourBase {
public:
    void Init(Callback<> onEnter = {}, Callback<> onExit = {});
    void Release();

    /// The circle's radius.
    float Range() const;
    void SetRange(float range);

    // Set by the template.
    Ref<Node> _tf_HomeChest;                  ///< Where banked things fly to.
    Ref<InteractionPlace> _interactionPlace;  ///< Of radius 1; its scale is the range.
    Ref<SpriteRenderer> _rangeLine;

private:
    void OnEnter();
    void OnExit();

    Callback<> _onPlayerEnter;
    Callback<> _onPlayerExit;
};

}  // namespace Zentoria::ArcadeWorld::Interaction
