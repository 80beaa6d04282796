/*
 * Builds a gate between two stages: pillars, a door of two leaves, a floating padlock and the
 * unseen box that bars the way. `AddGate` picks a style by target stage, builds the model, then
 * adds colliders, effects, texts and the `StageBlocker` that refers to them. The clips in
 * `MakeController` name the nodes they move or switch, so "Padlock", "Seal", "Burst", "Barrier",
 * "DoorR" and "DoorL" must be spelled alike there, in `AddGate` and in `GateModel`. All gates
 * share one controller and one padlock model, both made on first use.
 */
#include "content/world/Gate.h"

#include <array>

#include "content/kit/Effects.h"
#include "content/kit/Model.h"
#include "content/kit/Shapes.h"
#include "content/kit/ui/Labels.h"
#include "content/scenes/GameLayers.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "runtime/camera/BillBoarder.h"
#include "world/world/StageBlocker.h"

namespace Zentoria::Content {

namespace {

using namespace kit;
using namespace kit::shapes;
using namespace kit::palette;

constexpr int FirstGatedStage = 2;
constexpr float PillarX = 3.7f;
constexpr float PillarHeight = 2.1f;
constexpr float DoorWidth = 3.1f;
constexpr Vec3 BarrierSize{9.0f, 4.0f, 0.8f};
constexpr float NoticeReach = 0.7f;   ///< From the barrier.
constexpr float NoticeLift = 215.0f;  ///< In font units: clear of the hunter's bar and the padlock's label.
constexpr Vec3 SealSpot{0.0f, 2.35f, 0.0f};
constexpr float SwingDegrees = 84.0f;

// What crowns the pillars

Shape SunObelisk() {
    return Drum(0.5f, 0.32f, 0.5f, 4).Turned(0, 45, 0).Paint(Sand) +
           Cone(0.4f, 0.6f, 4).Turned(0, 45, 0).Gradient(Gold, Flame).At(0, 0.5f, 0);
}

Shape Pumpkin() {
    const Shape lobe = Ellipsoid({0.3f, 0.38f, 0.3f}, 6).At(0.24f, 0.36f, 0);
    return lobe.Around(6).Shade(Fire) + Drum(0.1f, 0.06f, 0.3f, 5).Paint(Foliage).At(0, 0.66f, 0);
}

Shape IceCluster() {
    const Shape spike = Crystal(0.17f, 0.65f).Turned(0, 0, -32).At(0.15f, 0, 0);
    return (Crystal(0.26f, 1.15f) + spike.Around(4)).Gradient(Water, White) + Dome({0.7f, 0.2f, 0.7f}, 8).Paint(Snow);
}

Shape PaperLantern() {
    return Box({0.55f, 0.5f, 0.55f}).Paint(Flame).At(0, 0.25f, 0) +
           Cone(0.8f, 0.45f, 4).Turned(0, 45, 0).Gradient(Danger, Blossom).At(0, 0.5f, 0) +
           Sphere(0.12f, 6).Paint(Gold).At(0, 1.0f, 0);
}

Shape Brazier() {
    const Shape horn = Tube(Bow({0.35f, 0.1f, 0}, {0.85f, 0.3f, 0}, {0.6f, 0.9f, 0}), 0.13f, 0, 5).Paint(Bone);
    return Drum(0.3f, 0.52f, 0.3f, 6).Paint(Ink) + horn.Around(4).Turned(0, 45, 0) +
           Crystal(0.33f, 0.85f).Gradient(Lava, Flame).At(0, 0.15f, 0);
}

struct Style {
    Color stone;
    Color trim;
    Color planks;
    Color bands;
    Shape (*crown)() = nullptr;
};

// Stages 2 to 6 map to entries 0 to 4. Any other stage makes `at` throw, even 1, whose index of -1
// becomes a huge unsigned number.
const Style& StyleOf(int stage) {
    static constexpr std::array<Style, 5> styles{{
        {Color::Hex(0xe3a562), Color::Hex(0x2fb5b0), Wood, Gold, SunObelisk},
        {Color::Hex(0x7a7399), Gloom, Color::Hex(0x5e4a78), Poison, Pumpkin},
        {Stone, Snow, Color::Hex(0x6fb4e6), Snow, IceCluster},
        {Cream, Danger, Color::Hex(0xd9534f), Gold, PaperLantern},
        {Basalt, Lava, Color::Hex(0x6a4652), Fire, Brazier},
    }};
    return styles.at(stage - FirstGatedStage);
}

Shape Block(Vec3 size, float bottom, Color color) {
    return BevelledBox(size, 0.07f).Paint(color).At(0, bottom + size.y / 2, 0);
}

/// The right one, with a stub of wall that runs on beyond the passage.
Shape Pillar(const Style& style) {
    const Color dark = Darker(style.stone, 0.2f);
    const Shape wall = Block({1.1f, 1.5f, 0.8f}, -0.4f, dark) + Block({1.2f, 0.2f, 0.95f}, 1.1f, style.trim);
    // Stacked from below the ground up: -0.4 to 0.5, 0.5 to 1.2, 1.2 to 1.85, and a cap from 1.82
    // to 2.1 that overlaps the block under it, so no gap shows. The crown stands on the cap, and
    // every style must name one.
    const Shape pillar = Block({1.45f, 0.9f, 1.45f}, -0.4f, dark) + Block({1.1f, 0.7f, 1.1f}, 0.5f, style.stone) +
                         Block({1.04f, 0.65f, 1.04f}, 1.2f, Lighter(style.stone, 0.1f)) +
                         Block({1.4f, 0.28f, 1.4f}, PillarHeight - 0.28f, style.trim) +
                         style.crown().At(0, PillarHeight, 0);
    return (pillar + wall.At(1.05f, 0, 0)).At(PillarX, 0, 0).Flat();
}

/// The right leaf: pointed planks that rise toward the middle.
Shape Door(const Style& style) {
    constexpr int planks = 6;
    constexpr float width = DoorWidth / planks;
    Shape door;
    for (int i = 0; i < planks; ++i) {
        const float along = static_cast<float>(i);
        // Planks are counted from the middle of the passage, at x 0, to the hinge at 3.1: plank 0
        // reaches 1.75 and plank 5 only 1.25.
        const float top = 1.75f - 0.1f * along;
        const Vec3 foot{(along + 0.5f) * width, 0, 0};
        const Color color = i % 2 == 0 ? style.planks : Darker(style.planks, 0.12f);
        door += Block({width, top - 0.1f, 0.4f}, 0.1f, color).At(foot);
        door += Cone(0.24f, 0.3f, 4).Turned(0, 45, 0).Paint(style.bands).At(foot + Math::Up * top);
    }
    // The bands are 0.52 deep against the planks' 0.4, so they stand out by 0.06 on both faces.
    for (const float height : {0.32f, 0.9f}) {
        door += Block({DoorWidth - 0.1f, 0.18f, 0.52f}, height, style.bands).At(DoorWidth / 2, 0, 0);
    }
    return door.Flat();
}

Model GateModel(const Style& style) {
    const Shape sill = Block({1.0f, 0.2f, 1.3f}, -0.16f, Lighter(style.stone, 0.15f));
    Model gate(finish::TallScenery);
    gate.Add(Pillar(style).Mirrored() + sill.Repeated(6, {1.04f, 0, 0}).At(-2.6f, 0, 0).Flat());
    // The leaves are drawn closed, meeting at x 0. Each turns about its joint at the outer edge,
    // beside the pillar.
    gate.Joint("DoorR", {DoorWidth, 0, 0}).Joint("DoorL", {-DoorWidth, 0, 0}).AddPair("Door", Door(style));
    return gate;
}

/// Leans back, to face the camera.
const Model& Padlock() {
    static const Model padlock = [] {
        const Shape shackle = Torus(0.26f, 0.08f).Turned(90, 0, 0).Paint(Steel).At(0, 0.36f, 0);
        const Shape keyhole = Sphere(0.1f, 8).At(0, 0.06f, 0) + Box({0.09f, 0.24f, 0.14f}).At(0, -0.08f, 0);
        const Shape body = RoundedBox({0.85f, 0.68f, 0.32f}, 0.1f).Shade(Gold);
        // The keyhole is pushed toward -z, the side that the camera sees: its front reaches -0.22,
        // beyond the body's face at -0.16.
        return Model((body + shackle + keyhole.Paint(Ink).At(0, 0, -0.12f)).Turned(25, 0, 0), finish::Item);
    }();
    return padlock;
}

AnimatorControllerPtr MakeController() {
    constexpr float Burst = 0.7f;  // The padlock rattles until then.
    constexpr float End = 2.0f;
    // The doors overshoot to 84 * 1.08 = 90.7 degrees at 1.7 seconds, then settle back to 84. The
    // left leaf takes the negative angle, as a mirror image.
    const Vec3 swing{0, SwingDegrees, 0};
    const Vec3 rattle{0, 0, 14};

    // The barrier goes off at once, so the way is clear while the padlock still rattles. At 0.7
    // seconds the seal vanishes with the padlock inside it, the burst appears and the doors start
    // to move.
    AnimationClip opening(End);
    opening.Turn("Padlock", {{0, {}}, {0.1f, rattle}, {0.25f, -rattle}, {0.4f, rattle}, {0.5f, -rattle}, {0.6f, {}}})
        .Grow("Padlock", {{0.4f, 1}, {Burst, 1.5f}})
        .Activate("Seal", {{0, true}, {Burst, false}})
        .Activate("Burst", {{0, false}, {Burst, true}})
        .Activate("Barrier", {{0, false}})
        .Turn("DoorR", {{Burst, {}}, {End - 0.3f, swing * 1.08f}, {End, swing}})
        .Turn("DoorL", {{Burst, {}}, {End - 0.3f, -swing * 1.08f}, {End, -swing}});
    // Sets the whole end state by itself, because a gate can come here straight from "Closed"
    // without playing the opening. It leaves "Burst" alone, so such a gate shows no burst.
    AnimationClip opened;
    opened.Activate("Seal", {{0, false}})
        .Activate("Barrier", {{0, false}})
        .Turn("DoorR", {{0, swing}})
        .Turn("DoorL", {{0, -swing}});

    auto controller = std::make_shared<AnimatorController>();
    controller->Add("Closed", AnimationClip(2).Loop().Move("Padlock", {{0, {}}, {1, Math::Up * 0.15f}, {2, {}}}))
        .When("Opened", true, "Opened")
        .When("Opening", true, "Opening");
    controller->Add("Opening", std::move(opening)).Then("Opened");
    controller->Add("Opened", std::move(opened));
    return controller;
}

Text& AddSign(Node& parent, std::string_view name, Vec3 at, float fontSize) {
    Node& node = parent.AddChild(name, at);
    node.SetLocalScale(0.011f);
    node.Add<BillBoarder>();
    auto& text = node.Add<WorldText>();
    text.SetFontSize(fontSize);
    Outline(text);
    return text;
}

}  // namespace

StageBlocker& AddGate(Node& parent, int targetStage, Vec3 position, float yawDegrees) {
    static const AnimatorControllerPtr controller = MakeController();

    Node& root = parent.AddChild(fmt::format("Gate_Stage{}", targetStage), position);
    root.SetLocalRotation(Math::Euler(0, yawDegrees, 0));
    GateModel(StyleOf(targetStage)).Build(root.AddChild("Model"));

    Node& barrier = root.AddChild("Barrier", Math::Up * BarrierSize.y / 2.0f);
    barrier.SetLayer(GameLayers::Obstacle);
    barrier.Add<BoxCollider>(BarrierSize);
    barrier.Add<NavObstacle>().SetBox(BarrierSize);
    // The posts are not children of the barrier, so paths still bend around the pillars once the
    // barrier is off.
    for (const float side : {-1.0f, 1.0f}) {
        root.AddChild("Post", {side * PillarX, 0, 0}).Add<NavObstacle>().SetBox(Vec3(1.2f));
    }

    Node& seal = root.AddChild("Seal", SealSpot);
    // Undoes the gate's yaw, so that the padlock and the text under it face the camera at the side
    // gates too: with a yaw of 90 the seal turns by -90.
    seal.SetLocalRotation(Math::Euler(0, -yawDegrees, 0));
    Padlock().Build(seal.AddChild("Padlock"));

    Node& burst = root.AddChild("Burst");
    burst.SetActive(false);
    fx::Flash(burst, {.color = Flame, .size = 2.0f, .at = SealSpot});
    fx::Sparks(burst, {.color = Gold, .size = 2.0f, .at = SealSpot});
    fx::Dust(burst, {.color = Smoke, .size = 2.5f});

    auto& gate = root.Add<StageBlocker>();
    gate._targetStage = targetStage;
    // Under the padlock, before the wall (the camera looks along +z): above it, it would reach into what stands
    // beyond the gate, such as a price.
    gate._unlockCondLvText = AddSign(seal, "Condition", {0.0f, -0.4f, -1.2f}, font::Large);
    gate._noticeText = AddSign(root, "Notice", {}, font::Large);
    gate._noticeText->SetText("Defeat the boss to pass!");
    // The rectangle is 430 high and the text is aligned to its top, 215 above the middle; at the
    // sign's scale of 0.011 that is about 2.4 in the world.
    gate._noticeText->GetNode().GetRect()->SetSize({600, 2 * NoticeLift});
    gate._noticeText->SetAlignment(Align::Top);
    gate._noticeText->SetColor(Flame);
    gate._noticeText->GetNode().SetActive(false);
    gate._unlockAnimList.emplace_back(root.Add<Animator>(controller));

    root.SetLayer(GameLayers::Place);
    // The trigger is 0.8 + 2 * 0.7 = 2.2 deep, so the hunter enters it before the solid barrier
    // stops him.
    root.Add<BoxCollider>(BarrierSize + Vec3(0, 0, 2 * NoticeReach)).SetTrigger(true);
    return gate;
}

}  // namespace Zentoria::Content
