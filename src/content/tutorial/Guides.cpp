/*
 * Builds the props that guide a new player: arrows, a barrier of stakes and a weapon to pick up.
 * RegisterGuides publishes the arrow and stake models under the paths by which the Add functions
 * later ask for them. Each Add function creates a small subtree below the given parent and wires
 * its nodes into the fields of a gameplay component. The animation clips address children by name,
 * so node names such as "Stakes" and "Block" must match on both sides.
 */
#include "content/tutorial/Guides.h"

#include "content/kit/Effects.h"
#include "content/kit/Model.h"
#include "content/kit/Shapes.h"
#include "content/scenes/GameLayers.h"
#include "data/statics/WeaponData.h"
#include "economy/interaction/FieldWeapon.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "meta/tutorial/OnBoardingFieldArrow.h"
#include "meta/tutorial/OnBoardingLockArea.h"
#include "meta/tutorial/OnboardingArrow.h"
#include "meta/tutorial/TutoDagger.h"

namespace Zentoria::Content {

namespace {

using namespace kit;
using namespace kit::shapes;

constexpr std::string_view ArrowModel = "Models/Guides/Arrow";
constexpr std::string_view StakeModel = "Models/Guides/Stake";
constexpr int FirstWeaponId = 1001;
constexpr Material GuideFinish{.emission = Color::Hex(0x403000), .gloss = 0.6f, .outline = true};

/// Lies level with its tip at the origin, pointing along +z.
Model Arrow() {
    // Drawn upright with the tip at the origin and the tail at y = -0.9; the quarter turn about x
    // lays the tail at z = -0.9.
    const Shape arrow = Extrude(Symmetric({{0.15f, -0.9f}, {0.15f, -0.46f}, {0.42f, -0.5f}, {0, 0}}), 0.16f, 0.04f);
    return {arrow.Gradient(palette::Fire, palette::Flame).Turned(90, 0, 0), GuideFinish};
}

Model Stake() {
    const Shape stake =
        Cylinder(0.17f, 0.8f, 6).Paint(palette::Wood) + Cone(0.17f, 0.3f, 6).Paint(palette::CutWood).At(0, 0.8f, 0);
    return {stake.Flat(), finish::Scenery};
}

// One controller shared by the arrows and the dagger. The first and last keys are equal, so the
// loop has no jump.
const AnimatorControllerPtr& Bobbing() {
    static const AnimatorControllerPtr controller = AnimatorController::Single(
        "Bob", AnimationClip(0.9f).Loop().Move("Model", {{0, {}}, {0.45f, {0, 0.3f, 0}}, {0.9f, {}}}));
    return controller;
}

AnimatorControllerPtr Sinking() {
    // Deeper than the tallest stake: 0.8 + 0.3 is 1.1, and scaled by 1.1 that makes 1.21.
    const Vec3 underground{0, -1.3f, 0};
    auto controller = std::make_shared<AnimatorController>();
    controller->Add("Closed");
    // The stakes jerk up a little before they sink. The block goes off at time 0, so the way is
    // free while they still move.
    controller->Add("Opening",
                    AnimationClip(0.7f)
                        .Move("Stakes", {{0, {}}, {0.15f, {0, 0.12f, 0}, Ease::Out}, {0.7f, underground, Ease::In}})
                        .Activate("Block", {{0, false}}));
    // Repeats the end pose of "Opening", so the state is also right when entered directly.
    controller->Add("Opened", AnimationClip().Move("Stakes", {{0, underground}}).Activate("Block", {{0, false}}));
    return controller;
}

}  // namespace

void RegisterGuides() {
    Model::Register(ArrowModel, Arrow);
    Model::Register(StakeModel, Stake);
}

OnBoardingFieldArrow& AddFieldArrow(Node& parent, Vec3 place, E_TutoProgress step, float height) {
    Node& root = parent.AddChild(fmt::format("Arrow_{}", step), place);
    auto& marker = root.Add<OnBoardingFieldArrow>();
    marker._targetProgress = step;

    marker._fixedArrow = root.AddChild("Fixed", Math::Up * height);
    Node& overhead = AddModel(*marker._fixedArrow, ArrowModel);
    overhead.SetLocalPose({}, Math::Euler(120, 0, 0), Vec3(1.25f));  // Leans back, to face the camera.
    // The animator sits on the parent and moves only the model, leaving the height set on "Fixed"
    // alone.
    marker._fixedArrow->Add<Animator>(Bobbing());
    marker._fixedArrow->SetActive(false);

    Node& leading = root.AddChild("Tracking");
    marker._trackingArrow = leading.Add<OnboardingArrow>();
    marker._trackingArrow->_model = AddModel(leading, ArrowModel);
    // The arrow object keeps a metre from the hunter's middle; its model lies low and further out, where his head
    // and bars cannot hide it when it points away from the camera.
    marker._trackingArrow->_lead = {0, -0.6f, 2.4f};
    marker._trackingArrow->_model->SetLocalPose(marker._trackingArrow->_lead, Math::Identity, Vec3(0.85f));
    // Only the model is hidden; the node with the OnboardingArrow component stays active.
    marker._trackingArrow->_model->SetActive(false);
    return marker;
}

void AddLockArea(Node& parent, Vec3 from, Vec3 to, E_TutoProgress step) {
    constexpr float stakeSpacing = 0.42f;
    // The two points must differ: a length of zero gives no direction to look in and a division by
    // zero below.
    const float length = Math::Distance(from, to);
    Node& root = parent.AddChild(fmt::format("LockArea_{}", step), (from + to) * 0.5f);
    // Turns local z along the row, so the stakes and the block need only a position or length in
    // z.
    root.SetLocalRotation(Math::LookRotation(to - from));

    Node& stakes = root.AddChild("Stakes");
    // Rounded up, so gaps never exceed the spacing. A length of 3 gives 8 gaps of 0.375 and,
    // counting both ends, 9 stakes from -1.5 to 1.5.
    const int count = Math::CeilToInt(length / stakeSpacing);
    for (int i = 0; i <= count; ++i) {
        const float along = length * (static_cast<float>(i) / static_cast<float>(count) - 0.5f);
        // Even stakes lean one way at 0.9 of the height, odd ones the other way at 1.1.
        const float odd = i % 2 == 0 ? -1.0f : 1.0f;
        AddModel(stakes, StakeModel).SetLocalPose({0, 0, along}, Math::Euler(0, 0, 5 * odd), {1, 1 + 0.1f * odd, 1});
    }

    // The same box stops bodies and path finding. Both components sit on "Block", so the clip
    // switches them off together.
    const Vec3 size{0.6f, 4.0f, length};
    Node& block = root.AddChild("Block");
    block.SetLayer(GameLayers::Obstacle);
    block.Add<BoxCollider>(size);
    block.Add<NavObstacle>().SetBox(size);

    auto& area = root.Add<OnBoardingLockArea>();
    area._targetProgress = step;
    area._destroyAfterOpen = true;
    area._animator = root.Add<Animator>(Sinking());
}

void AddDagger(Node& parent, Vec3 place) {
    Node& root = parent.AddChild("TutoDagger", place);
    root.SetLayer(GameLayers::Place);
    root.Add<TutoDagger>();
    auto& weapon = root.Add<FieldWeapon>();
    weapon._weaponID = FirstWeaponId;
    weapon._col = root.Add<SphereCollider>(0.7f);
    // A trigger reports the hunter's touch without stopping him.
    weapon._col->SetTrigger(true);

    // A node of its own, so that the bobbing leaves the trigger and the effects on the root in
    // place.
    Node& shown = root.AddChild("Shown", {0, 1.15f, 0});
    // The result of Get is used unchecked, so the weapon table must hold this id before the dagger
    // is added.
    AddModel(shown, "Models/Weapons/" + WeaponData::Get(FirstWeaponId)->Prefab)
        .SetLocalPose({}, Math::Euler(70, 70, 0), Vec3(1.5f));
    shown.Add<Animator>(Bobbing());
    fx::Glow(root, {.color = palette::Flame, .size = 0.9f, .at = {0, 0.6f, 0}, .loop = true});
    fx::Sparkles(root, {.color = palette::Flame, .size = 0.6f, .count = 6, .loop = true});
}

}  // namespace Zentoria::Content
