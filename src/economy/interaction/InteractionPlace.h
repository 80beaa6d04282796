#pragma once

#include "economy/interaction/E_InteractionType.h"

namespace Zentoria::ArcadeWorld::Interaction {

class IInteractableCharacter;

/// A trigger area that tells the hunter what work is done in it, and its owner when he comes and goes.
/// It is inert until `Init`.
class InteractionPlace final : public BehaviourBase {
public:
    /// The hunter, or null.
    static IInteractableCharacter* Player();
    static void SetPlayer(IInteractableCharacter* player);
    /// Whether that is his body, which is all that any place reacts to.
    static bool IsPlayer(const Collider& other);

    void Init(Callback<> onEnter = {}, Callback<> onExit = {});
    void Release();

    bool IsEnable() const { return _isEnable; }
    /// Switching it off sends no exit.
    void SetIsEnable(bool enable);
    E_InteractionType InteractionType() const { return _interactionType; }
    void SetInteractionType(E_InteractionType type) { _interactionType = type; }
    /// Whether he turns to the host while he works.
    bool IsSetLookingTarget() const { return _setLookingTarget; }
    void SetIsSetLookingTarget(bool look) { _setLookingTarget = look; }

    // Set by the template.
    Ref<Collider> _col;            ///< A trigger on this node.
    Ref<Node> _interactionHostTF;  ///< What is worked on. No two places share one.
    E_InteractionType _interactionType = E_InteractionType::None;
    bool _setLookingTarget = true;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool _isEnable = true;
    bool _isInit = false;
    Callback<> _onPlayerEnter;
    Callback<> _onPlayerExit;
};

}  // namespace Zentoria::ArcadeWorld::Interaction
