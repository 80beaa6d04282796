/*
 * Builds the trigger areas, piles and shortcuts that are set out on the ground. The makers add a
 * child node to the given parent, put a gameplay component on it, wire the component to colliders
 * and marker nodes made on the spot, and return it for the caller to adjust. AddHomeCircle builds
 * on AddInteractionArea, and AddClimb starts as a jump and then overwrites some of its fields.
 */
#include "content/economy/Places.h"

#include "content/kit/ui/Ui.h"
#include "content/scenes/GameLayers.h"
#include "economy/interaction/UI_PurchasePlaceInfos.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"

namespace Zentoria::Content {

namespace {

constexpr float WaistHeight = 0.5f;
constexpr int PricesOnAPad = 3;
constexpr float PriceFontSize = 54.0f;
/// What lies on the ground looks this much flatter to the camera.
constexpr float Foreshortening = 0.8f;
constexpr float ShortCutReach = 0.5f;
constexpr float JumpSeconds = 0.6f;
constexpr float JumpHeight = 1.4f;
constexpr float ClimbSpeed = 3.5f;

// Built on the first call and then shared. With its stroke the circle reaches 98.75 of the 100
// units to the picture's edge, so a sprite 2 wide shows a ring of nearly radius 1.
const SpritePtr& HomeRing() {
    static const SpritePtr ring = Sprite::FromSvg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 200">
           <circle cx="100" cy="100" r="97" fill="#fff" fill-opacity="0.12" stroke="#fff" stroke-width="3.5"/></svg>)",
        {200.0f, 200.0f});
    return ring;
}

const SpritePtr& PadFrame() {
    static const SpritePtr frame = Sprite::FromSvg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128">
           <rect x="5" y="5" width="118" height="118" rx="14" fill="#232842" fill-opacity="0.5"
                 stroke="#fff" stroke-width="6"/></svg>)",
        {128.0f, 128.0f});
    return frame;
}

Node& AddPlace(Node& parent, std::string_view name, Vec3 at) {
    Node& node = parent.AddChild(name, at);
    node.SetLayer(GameLayers::Place);
    return node;
}

// The size is what the shape's constructor takes: a radius for a sphere, full side lengths for a
// box. Only the trigger's centre is lifted; the node stays where it is.
template <class Shape, class Size>
Shape& AddTrigger(Node& node, Size size, float height = WaistHeight) {
    auto& trigger = node.Add<Shape>(size);
    trigger.SetTrigger(true);
    trigger.SetCenter(Math::Up * height);
    return trigger;
}

// The icon and the value are looked up by the names that kit::Amount gives them, so a renaming
// there must be followed here.
UI_PurchasePlaceInfos& AddPrice(Node& list) {
    const auto row = kit::Amount(list, {}, "0", PriceFontSize).Named("Price").Height(PriceFontSize);
    auto& price = row.Add<UI_PurchasePlaceInfos>();
    price._costIcon = row.Part<Image>("Icon").Size(PriceFontSize * 1.15f);
    price._remainingCost = row.Part<Text>("Value");
    price._completeCheckIcon = kit::Icon(row, "check", PriceFontSize).Hidden();
    return price;
}

void MakeJump(ShortCutObjectBase& shortcut) {
    shortcut._xzCurve = Curve::Linear();
    shortcut._yCurve = Curve::EaseInOut();
    shortcut._jumpCurve = Curve::Arc();
    shortcut._jumpAmount = JumpHeight;
    shortcut._moveDuration = JumpSeconds;
    shortcut._playAnimStateName = "Jump";
}

}  // namespace

InteractionPlace& AddInteractionArea(Node& parent, Vec3 at, float radius, E_InteractionType work) {
    Node& node = AddPlace(parent, "InteractionPlace", at);
    auto& place = node.Add<InteractionPlace>();
    place._col = AddTrigger<SphereCollider>(node, radius, 0.0f);
    place._interactionHostTF = node;
    place._interactionType = work;
    return place;
}

BuildingPlace& AddBuildingRange(Node& parent, std::string_view name, Vec3 at, float radius) {
    Node& node = AddPlace(parent, name, at);
    auto& place = node.Add<BuildingPlace>();
    place._col = AddTrigger<SphereCollider>(node, radius);
    return place;
}

HomePlace& AddHomeCircle(Node& parent, Node& homeChest) {
    auto& home = parent.AddChild("HomePlace").Add<HomePlace>();
    home._tf_HomeChest = homeChest;
    home._interactionPlace = AddInteractionArea(home.GetNode(), {}, 1.0f);
    home._interactionPlace->_setLookingTarget = false;
    // Hangs below the area's node, so that it moves and scales with the trigger. Both start at
    // radius 1, as the picture is 2 across.
    home._rangeLine = home._interactionPlace->GetNode().AddChild("Ring").Add<SpriteRenderer>(HomeRing(), Vec2(2.0f));
    return home;
}

PurchasePlace& AddPurchasePad(Node& parent, Vec3 at) {
    Node& node = AddPlace(parent, "PurchasePlace", at);
    // Smaller than its picture, so that brushing past it pays nothing.
    constexpr float reach = PurchasePadSide - 0.6f;
    // Centred at waist height and twice as tall, the box stands on the ground. The reach is 2.6 -
    // 0.6 = 2.0, which leaves 0.3 free along each edge.
    AddTrigger<BoxCollider>(node, Vec3(reach, 2.0f * WaistHeight, reach));
    node.AddChild("Frame").Add<SpriteRenderer>(PadFrame(), Vec2(PurchasePadSide)).SetSortingOrder(1);

    const auto canvas = kit::WorldCanvas(node, Math::Up * 0.08f);
    canvas->SetDepthTested(true);
    canvas.GetNode().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    const auto prices = kit::Column(canvas, kit::gap::Normal).At(Align::Center).Aligned(Align::Center);
    // The canvas lies flat, so its y axis runs along the ground. Stretching by 1 / 0.8 = 1.25 in
    // that direction makes up for the flattened view.
    prices.GetNode().SetLocalScale({1.0f, 1.0f / Foreshortening, 1.0f});

    auto& pad = node.Add<PurchasePlace>();
    for (int price = 0; price < PricesOnAPad; ++price) {
        pad._purchaseInfoList.emplace_back(AddPrice(prices));
    }
    return pad;
}

StackPlace_Base& AddPile(Node& parent, E_StackableItemType kind, std::initializer_list<Vec3> points, int perPoint) {
    Node& node = parent.AddChild("Pile");
    auto& pile = node.Add<StackPlace_Base>();
    for (const Vec3& point : points) {
        pile._points.emplace_back(node.AddChild("Point", point));
    }
    pile._maximumCountByPoint = perPoint;
    pile._useOverStacking = true;
    pile._useRowColumn = true;
    pile._row = 2;
    // Two rows of one or two give layers of 2 logs or 4 other blocks. With 20 on a point that is
    // 10 layers of logs, 3.5 high, or 5 layers of anything else, 1.75 high.
    pile._column = kind == E_StackableItemType::Stackable_Wood ? 1 : 2;
    pile._stackInterval = 0.35f;
    pile._stackBezierHeightOffset = 2.5f;
    pile._stackCurve = Curve::EaseOut();
    return pile;
}

ShortCutObject& AddJump(Node& parent, Vec3 from, Vec3 to) {
    Node& node = AddPlace(parent, "ShortCut", from);
    AddTrigger<SphereCollider>(node, ShortCutReach);
    auto& shortcut = node.Add<ShortCutObject>();
    shortcut._tf_StartPoint = node;
    shortcut._tf_EndPoint = node.AddChild("End", to - from);
    // Beyond the end, or he would turn as he arrives.
    shortcut._tf_LookingPoint = node.AddChild("Ahead", to - from + Math::Flat(to - from));
    MakeJump(shortcut);
    return shortcut;
}

ShortCutObject& AddClimb(Node& parent, Vec3 foot, Vec3 top) {
    ShortCutObject& shortcut = AddJump(parent, foot, top);
    // These must come after AddJump, which sets the same fields. The height is complete at 0.8 of
    // the time, when only 0.44 of the way across is done; the last fifth is purely sideways.
    shortcut._xzCurve = Curve::Polyline({{0.0f, 0.0f}, {0.75f, 0.3f}, {1.0f, 1.0f}});
    shortcut._yCurve = Curve::Polyline({{0.0f, 0.0f}, {0.8f, 1.0f}, {1.0f, 1.0f}});
    shortcut._jumpAmount = 0.0f;
    // Keeps the pace the same on any ladder: 7 units take 2 seconds.
    shortcut._moveDuration = Math::Distance(foot, top) / ClimbSpeed;
    shortcut._playAnimStateName = "Climb";
    return shortcut;
}

ShortCutLineObject& AddLedgeJump(Node& parent, Vec3 edgeA, Vec3 edgeB, Vec3 leap) {
    // The node stands in the middle of the ledge, with z along it. An edge from (0, 0, 0) to (0,
    // 0, 4) puts it at z = 2 with a box 4 long.
    const Vec3 half = (edgeB - edgeA) / 2.0f;
    Node& node = AddPlace(parent, "ShortCut", edgeA + half);
    const Quat along = Math::LookRotation(Math::Flat(half));
    node.SetLocalRotation(along);
    AddTrigger<BoxCollider>(node, Vec3(ShortCutReach, 2.0f * WaistHeight, 2.0f * Math::Length(half)));

    const auto point = [&](std::string_view name, Vec3 offset) -> Node& {
        // Offsets come in the parent's axes, but children live in those of the turned node, so its
        // rotation is undone first. Otherwise the landing would swing round with the ledge.
        return node.AddChild(name, glm::inverse(along) * offset);
    };
    auto& shortcut = node.Add<ShortCutLineObject>();
    shortcut._tf_StartPoint_A = point("StartA", -half);
    shortcut._tf_StartPoint_B = point("StartB", half);
    shortcut._tf_EndPoint_A = point("EndA", leap - half);
    shortcut._tf_EndPoint_B = point("EndB", leap + half);
    MakeJump(shortcut);
    shortcut._approachStartPosDuration = 0.0f;
    return shortcut;
}

}  // namespace Zentoria::Content
