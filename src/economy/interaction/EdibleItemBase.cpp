/*
 * Creates items from templates, moves them in an arc and lets the collector take them by touch.
 * All items share one collector, set through SetTargetCollecter; while it is null, touches do
 * nothing. A touch passes through CheckEdible, then EatTask, the collector, OnEatItem and
 * AfterEatTask, in that order.
 */
#include "economy/interaction/EdibleItemBase.h"

#include "data/statics/SoundData.h"
#include "economy/stackables/ArcFlight.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "runtime/sound/SoundManager.h"

namespace Zentoria::ArcadeWorld::Interaction {

namespace {

constexpr int UneatableState = AnimationHash("Uneatable");
// Units for each unit of power.
constexpr float ShortestThrow = 0.8f;
constexpr float LongestThrow = 1.5f;

Ref<IEdibleItemCollector>& TheCollector() {
    static Ref<IEdibleItemCollector> collector;
    return collector;
}

}  // namespace

IEdibleItemCollector* EdibleItemBase::TargetCollecter() {
    return TheCollector();
}

void EdibleItemBase::SetTargetCollecter(IEdibleItemCollector* collector) {
    TheCollector() = collector;
}

// The template name alone decides what is made; the component found on the new node is returned.
EdibleItemBase* EdibleItemBase::CreateItem(E_EdibleItemType /*type*/, std::string_view templateName) {
    const std::string path = fmt::format("{}{}", TemplateFolder, templateName);
    const TemplatePtr origin = Template::Load(path);
    if (!origin) {
        Log::Error("리소스가 없습니다! : {}", path);
        return nullptr;
    }
    Node& node = origin->Instantiate();
    node.SetRotation(Math::Identity);
    return node.Get<EdibleItemBase>();
}

EdibleItemBase* EdibleItemBase::CreateAndSpitOutEdibleItem(E_EdibleItemType type, std::string_view templateName,
                                                           Vec3 startPos) {
    EdibleItemBase* item = CreateItem(type, templateName);
    if (item != nullptr) {
        item->SpitOut(startPos, 1.0f);
    }
    return item;
}

SpritePtr EdibleItemBase::GetItemIcon(E_EdibleItemType type) {
    return Sprite::Load(fmt::format("UserCurrency/Icons/{}", Enum::Name(type)));
}

// The flag and the collider change together, so an item that may not be taken gets no touches
// either.
void EdibleItemBase::SetInteractable(bool interactable) {
    _interactable = interactable;
    _col->SetEnabled(interactable);
}

void EdibleItemBase::SpitOut(Vec3 startPos, float spitPower, Callback<> onFinishMovement) {
    // The range grows with the power: at 1 it is 0.8 to 1.5 units, at 2 it is 1.6 to 3.
    const float distance = Random().Range(ShortestThrow * spitPower, LongestThrow * spitPower);
    const Vec3 landing = startPos + Math::FromHeading(Random().Range(0.0f, 360.0f)) * distance;
    SetInteractable(false);
    StartArcTween(nullptr, startPos, nullptr, landing, [this, onFinishMovement = std::move(onFinishMovement)] {
        // Made takeable before the caller's callback runs, so the callback can still switch that
        // off.
        SetInteractable(true);
        onFinishMovement();
    });
}

void EdibleItemBase::StartArcTween(Node* startTF, Vec3 startPos, Node* destTF, Vec3 destPos,
                                   Callback<> onFinishMovement, float durationTimeOverride) {
    // Only the exact value UsualDuration selects 1.5 s; another value, such as the 0.5 s of a
    // chest flying to its slot, is used as it is.
    const float duration = durationTimeOverride == UsualDuration ? DURATION_TIME : durationTimeOverride;
    const ArcFlight flight{startTF, startPos, destTF, destPos, JUMP_HEIGHT, duration};
    // The earlier flight has to end first, or two routines would move the same node.
    _flight.Stop();
    _flight = StartRoutine(Co_Fly(GetNode(), flight, std::move(onFinishMovement)));
}

void EdibleItemBase::PlayUneatableAnim() {
    if (_animator) {
        _animator->Play(UneatableState);
    }
}

void EdibleItemBase::OnTriggerEnter(Collider& other) {
    IEdibleItemCollector* collector = TargetCollecter();
    // CheckEdible comes last because it can have effects: a chest announces the failure and plays
    // its animation, which must not happen for other colliders.
    if (collector == nullptr || &other != collector->Collider() || !CheckEdible()) {
        return;
    }
    EatTask();
    SoundManager::PlaySfx(SoundData::ItemGet);
    // The parameter object is destroyed at the end of this statement, so the collector must not
    // keep the pointer.
    collector->EatItem(_itemType, ItemParam().get());
    OnEatItem();
    // Has to be the last step, since a subclass may destroy the node in it, as FieldWeapon does.
    AfterEatTask();
}

}  // namespace Zentoria::ArcadeWorld::Interaction
