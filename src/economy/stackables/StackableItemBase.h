#pragma once

#include <cstdint>
#include <optional>

#include "economy/stackables/ArcFlight.h"
#include "economy/stackables/E_StackableItemType.h"
#include "economy/stackables/RotateHelper.h"
#include "foundation/objects/IPoolObject.h"
#include "runtime/GameTimer.h"

namespace Engine {
class Animator;
}

namespace Zentoria::ArcadeWorld::Stackable {

class IStackableItemCollector;

/// A pooled pickup. It is thrown out, lies on the ground until it is taken or its time is up, and flies to whoever
/// took it. Its amount is credited at the touch, so the flight is only for show. The same objects make up piles and
/// fly as payments. `StackableItemHelper` puts them into the world.
class StackableItemBase : public BehaviourBase, public IPoolObject {
public:
    static constexpr float EAT_DURATION_TIME = 0.3f;
    static constexpr float JUMP_HEIGHT_EAT = 1.0f;
    static constexpr float ABSORB_SPEED = 10.0f;  ///< Units a second.
    /// As `jumpHeightOverride`.
    static constexpr float UsualHeight = -1.0f;

    /// The hunter, or null.
    static IStackableItemCollector* Collecter();
    static void SetCollecter(IStackableItemCollector* collector);

    E_StackableItemType ItemType() const { return _itemType; }
    std::int64_t Amount() const { return _amount; }
    void SetAmount(std::int64_t amount) { _amount = amount; }
    /// Whether a touch can take it.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool AutoRotation() const { return _autoRotation; }
    void SetAutoRotation(bool autoRotation) { _autoRotation = autoRotation; }

    /// It goes back to the pool when its kind's life time is over.
    void StartLifeTimer();
    /// It becomes interactable after its kind's delay.
    void StartEatDelayTimer();
    /// It spins over its shadow for as long as it is on the ground.
    void StartLoopRotate();
    /// Tumbles from a random attitude to upright.
    void StartRandomRotaterTween();
    void ResetRotation();
    void PlayUneatableAnim();

    // It is on one flight at a time: a new one replaces the last, whose callback is then never called.

    bool IsFlying() const { return _flight.IsRunning(); }
    /// Either node may be null; the position beside it counts then.
    void StartArcTween(Node* startTF, Vec3 startPos, Node* destTF, Vec3 destPos, Callback<> onFinishMovement,
                       float jumpHeightOverride = UsualHeight, float eatDurationTime = EAT_DURATION_TIME);
    void StartArcTween(const ArcFlight& flight, Callback<> onFinishMovement);
    /// Straight at `ABSORB_SPEED`.
    void StartTowardMovement(Node& destTF, Callback<> onFinishMovement);
    /// Hands its amount to the callback on arrival and goes back to the pool.
    void StartDelivery(const ArcFlight& flight, Callback<std::int64_t> onDelivered);

    /// Offers itself to the collector. A refusal is shown only when the touch has just begun.
    bool TryEatItem(bool isStayEvent);
    /// Credits its amount to the owned stock, with icons that fly from here to the counter.
    void IncreaseResourceAndReturn();
    /// Back to the pool.
    void Return();

    /// The height of the ground, when that is no more than 3 below.
    static std::optional<float> TryGetDropHeight(Vec3 rayPos);

    /// On a pile it neither spins nor expires.
    virtual void OnStackPlaceStacked();

    // Set by the template.
    E_StackableItemType _itemType = E_StackableItemType::Unknown;
    Ref<Collider> _col;       ///< A trigger on this node.
    Ref<Animator> _animator;  ///< With the state "Uneatable".
    Ref<Node> _rotater;       ///< A child that tumbles.
    Ref<Node> _model;         ///< A child of that, which spins.
    Ref<Node> _shadow;
    bool _autoRotation = true;
    float _rotSpeed = 160.0f;  ///< Degrees a second.

protected:
    /// Each time it leaves the pool.
    virtual void OnInit() {}

private:
    void OnGenerate() override;
    void OnGet() override;
    void OnReturn() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override { OnTouch(other, false); }
    void OnTriggerStay(Collider& other) override { OnTouch(other, true); }

    void OnTouch(const Collider& other, bool isStayEvent);
    void AllowEating() { SetInteractable(true); }
    void LeaveGround();
    void FinishEating();
    void FinishDelivery();
    void StartFlight(Routine flight);
    Routine Co_Tumble();
    Routine Co_Home(Ref<Node> destTF, Callback<> onFinishMovement);

    Ref<Node> _shelf;  ///< Its parent while it waits in the pool or lies on the ground.
    std::int64_t _amount = 1;
    bool _interactable = false;
    RotateHelper _rotateHelper;
    GameTimer _lifeTimer;
    GameTimer _interactTimer;
    RoutineHandle _flight;
    Callback<std::int64_t> _onDelivered;
};

}  // namespace Zentoria::ArcadeWorld::Stackable
