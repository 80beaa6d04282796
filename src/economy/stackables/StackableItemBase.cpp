/*
 * Carries a pickup through one use, from the pool and back. OnGet hands it out untouchable, and
 * the eat delay makes it touchable. A touch by the collector's body leads to TryEatItem, where the
 * collector decides and credits; the flight, the sound and the return follow from that. The life
 * timer, a finished delivery and a finished meal all end in Return, and OnReturn then wipes what
 * the next use must not inherit. All items share one collector.
 */
#include "economy/stackables/StackableItemBase.h"

#include "data/currency/UserCurrencyManager.h"
#include "economy/stackables/IStackableItemCollector.h"
#include "economy/stackables/StackableItemHelper.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "runtime/SO_ConfigData.h"
#include "runtime/TimeManager.h"
#include "runtime/sound/HapticUtil.h"
#include "world/characters/player/Player.h"

namespace Zentoria::ArcadeWorld::Stackable {

namespace {

constexpr int UneatableState = AnimationHash("Uneatable");
constexpr float MaxHeightJitter = 0.03f;  ///< Keeps pieces that lie on one spot from flickering through each other.
constexpr float TumbleSeconds = 0.3f;
// Compared with a squared distance, so an item has arrived at about 0.32 units.
constexpr float HomingReachSquared = 0.1f;
constexpr float GroundProbeLift = 0.1f;
constexpr float GroundProbeLength = 3.0f;

Ref<IStackableItemCollector>& TheCollector() {
    static Ref<IStackableItemCollector> collector;
    return collector;
}

// Random looks draw from a generator of their own and leave other sequences as they are.
Rng& Looks() {
    static Rng looks;
    return looks;
}

}  // namespace

IStackableItemCollector* StackableItemBase::Collecter() {
    return TheCollector();
}

void StackableItemBase::SetCollecter(IStackableItemCollector* collector) {
    TheCollector() = collector;
}

void StackableItemBase::OnGenerate() {
    _shelf = GetNode().Parent();
    // The listeners stay with the object through all its uses. Added in OnGet, they would pile up
    // with each one.
    _lifeTimer.AddAlarmListener({this, &StackableItemBase::Return});
    _interactTimer.AddAlarmListener({this, &StackableItemBase::AllowEating});
}

void StackableItemBase::OnGet() {
    // A touch has no effect until the eat delay is over or SetInteractable is called.
    SetInteractable(false);
    GetNode().SetActive(true);
    _rotater->SetLocalPosition(Math::Up * Looks().Range(0.0f, MaxHeightJitter));
    OnInit();
}

void StackableItemBase::OnReturn() {
    Node& node = GetNode();
    node.SetActive(false);
    if (node.Parent() != _shelf) {
        // The local pose is overwritten right below, so there is no need to preserve the place in
        // the world.
        node.SetParent(_shelf, Node::Pose::KeepLocal);
    }
    node.SetLocalPose(Math::Zero, Math::Identity, Math::One);
    ResetRotation();
    _rotateHelper.Release();
    // A timer left running could go off in the next use and return the item or make it touchable
    // too early.
    LeaveGround();
    // A delivery that was cut short must not report the amount of a later use.
    _onDelivered = nullptr;
}

// Without this the life timer would send a piled item back to the pool while the pile still counts
// it. The callback of a stopped flight is not called.
void StackableItemBase::OnStackPlaceStacked() {
    _flight.Stop();
    _rotateHelper.Release();
    LeaveGround();
}

void StackableItemBase::LeaveGround() {
    _lifeTimer.Stop();
    _interactTimer.Stop();
    _shadow->SetActive(false);
}

void StackableItemBase::Update() {
    const float delta = TimeManager::deltaTime();
    _rotateHelper.UpdateTime();
    _interactTimer.ElapsedTime(delta);
    _lifeTimer.ElapsedTime(delta);
}

// The flag and the collider change together: the collider holds off new touches, and the flag
// stops TryEatItem when it is called directly.
void StackableItemBase::SetInteractable(bool interactable) {
    _interactable = interactable;
    _col->SetEnabled(interactable);
}

void StackableItemBase::StartLifeTimer() {
    _lifeTimer.StartTimer(StackableItemHelper::GetLifeTime(_itemType));
}

void StackableItemBase::StartEatDelayTimer() {
    _interactTimer.StartTimer(StackableItemHelper::GetDelayTime(_itemType));
}

void StackableItemBase::StartLoopRotate() {
    _rotateHelper.Init(_model, _autoRotation, _rotSpeed);
    _shadow->SetActive(true);
}

void StackableItemBase::StartRandomRotaterTween() {
    StartRoutine(Co_Tumble());
}

Routine StackableItemBase::Co_Tumble() {
    const Quat start = Math::AngleAxis(Looks().Range(0.0f, 360.0f), Looks().OnUnitSphere());
    // The first pass has progress at time 0, so the random attitude shows from the start; the
    // curve is read at 0.5 after 0.15 seconds.
    for (float elapsed = 0.0f; elapsed < TumbleSeconds; elapsed += TimeManager::deltaTime()) {
        const float progress = SO_ConfigData::Instance().ItemPopOutRotCurve.Evaluate(elapsed / TumbleSeconds);
        _rotater->SetLocalRotation(Math::Lerp(start, Math::Identity, progress));
        co_await NextFrame();
    }
    // The loop ends without evaluating the curve at its end, so the upright attitude is set
    // exactly here.
    ResetRotation();
}

void StackableItemBase::ResetRotation() {
    _rotater->SetLocalRotation(Math::Identity);
}

void StackableItemBase::PlayUneatableAnim() {
    _animator->Play(UneatableState);
}

void StackableItemBase::StartFlight(Routine flight) {
    _flight.Stop();
    _flight = StartRoutine(std::move(flight));
}

void StackableItemBase::StartArcTween(Node* startTF, Vec3 startPos, Node* destTF, Vec3 destPos,
                                      Callback<> onFinishMovement, float jumpHeightOverride, float eatDurationTime) {
    // The marker -1 stands for the usual height of 1; other values, 0 included, are used as they
    // are.
    const float height = jumpHeightOverride == UsualHeight ? JUMP_HEIGHT_EAT : jumpHeightOverride;
    StartArcTween({startTF, startPos, destTF, destPos, height, eatDurationTime}, std::move(onFinishMovement));
}

void StackableItemBase::StartArcTween(const ArcFlight& flight, Callback<> onFinishMovement) {
    StartFlight(Co_Fly(GetNode(), flight, std::move(onFinishMovement)));
}

void StackableItemBase::StartTowardMovement(Node& destTF, Callback<> onFinishMovement) {
    StartFlight(Co_Home(destTF, std::move(onFinishMovement)));
}

Routine StackableItemBase::Co_Home(Ref<Node> destTF, Callback<> onFinishMovement) {
    Node& node = GetNode();
    // The target is read anew on each frame, so a moving one is followed. If it disappears, the
    // loop ends and the callback is still called.
    while (destTF && Math::SqrDistance(node.Position(), destTF->Position()) > HomingReachSquared) {
        // At 10 units a second a frame of 0.02 seconds moves it 0.2 units.
        const float step = ABSORB_SPEED * TimeManager::deltaTime();
        node.SetPosition(Math::MoveTowards(node.Position(), destTF->Position(), step));
        co_await NextFrame();
    }
    onFinishMovement();
}

void StackableItemBase::StartDelivery(const ArcFlight& flight, Callback<std::int64_t> onDelivered) {
    // Off its pile, which might be switched off before it arrives.
    if (GetNode().Parent() != _shelf) {
        GetNode().SetParent(_shelf);
    }
    // The arc's callback takes no argument, so this one waits in a field until FinishDelivery can
    // pass it the amount.
    _onDelivered = std::move(onDelivered);
    StartArcTween(flight, {this, &StackableItemBase::FinishDelivery});
}

void StackableItemBase::FinishDelivery() {
    // The callback is taken out and called before the return, because OnReturn clears the field.
    std::exchange(_onDelivered, nullptr)(_amount);
    Return();
}

void StackableItemBase::OnTouch(const Collider& other, bool isStayEvent) {
    if (const IStackableItemCollector* collector = Collecter(); collector && &other == collector->Collider()) {
        TryEatItem(isStayEvent);
    }
}

bool StackableItemBase::TryEatItem(bool isStayEvent) {
    IStackableItemCollector* collector = Collecter();
    if (!_interactable || collector == nullptr) {
        return false;
    }
    // On true the collector has already credited the amount, so nothing after this line may credit
    // it again.
    if (!collector->TryAbsorbingStackableItem(*this)) {
        if (!isStayEvent) {
            PlayUneatableAnim();
            UserCurrencyManager::CallEvent_EatDuringCargoMaxed();
        }
        return false;
    }

    // Touches go on being reported while the bodies overlap; switched off at once, the item cannot
    // be credited a second time.
    SetInteractable(false);
    LeaveGround();
    // While the hunter is stacking, no flight starts here, so FinishEating does not run and this
    // method does not return the item.
    if (const Player* hunter = Player::Existing(); hunter == nullptr || !hunter->IsStacking()) {
        StartArcTween(nullptr, GetNode().Position(), &collector->Transform(), {},
                      {this, &StackableItemBase::FinishEating});
    }
    return true;
}

void StackableItemBase::FinishEating() {
    StackableItemHelper::PlayAbsorbSound(_itemType);
    HapticUtil::Haptic();
    // The collector is told after the return, as its interface promises. By then the pose is
    // reset, but the kind and the amount can still be read.
    Return();
    if (IStackableItemCollector* collector = Collecter()) {
        collector->FinishAbsorbingStackableItem(*this);
    }
}

void StackableItemBase::IncreaseResourceAndReturn() {
    // The position has to be read before Return resets it, and the icons need their starting point
    // before the amount is added.
    StackableItemHelper::SetSpreadPoint_WorldPos(_itemType, GetNode().Position());
    UserCurrencyManager::AddStackableItem(_itemType, _amount, false);
    Return();
}

void StackableItemBase::Return() {
    // An item that belongs to no pool stays as it is.
    if (IPoolBase* pool = OwnPool()) {
        pool->Return(this);
    }
}

std::optional<float> StackableItemBase::TryGetDropHeight(Vec3 rayPos) {
    // The ray starts a little higher, so that a point lying exactly on the ground still finds it.
    // From a height of 5 it covers 5.1 down to 2.1; without a hit there is no height.
    const auto hit =
        Physics::Raycast(rayPos + Math::Up * GroundProbeLift, Math::Down, GroundProbeLength, Layers::Mask({"Ground"}));
    return hit ? std::optional(hit->point.y) : std::nullopt;
}

}  // namespace Zentoria::ArcadeWorld::Stackable
