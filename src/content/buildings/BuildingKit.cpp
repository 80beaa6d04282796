/*
 * Fills the root of a building's template with what the kinds share: its ids and tutorial steps,
 * the nodes for the stages of construction, the purchase pad, the two ranges, the upgrade button
 * and the arrows. A BuildingCore on the same root holds handles to these parts, and both the kinds
 * and the doormat reach them through it or the building. The stage nodes are made first, then
 * filled, and all but the staked-out plot are switched off at the end. A doormat reads its size
 * from the building range, so it can only be added after the assembly.
 */
#include "content/buildings/BuildingKit.h"

#include "content/buildings/Carpentry.h"
#include "content/economy/Places.h"
#include "content/kit/ui/Ui.h"
#include "content/tutorial/Guides.h"
#include "economy/buildings/BuildingInteractionForm.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "meta/tutorial/OnBoardingFieldArrow.h"
#include "runtime/camera/BillBoarder.h"
#include "world/hud/HUDNeighbour.h"

namespace Zentoria::Content {

namespace {

using namespace kit;
using namespace carpentry;

// In the building's own space, where -z is the front, so the range leans toward the side the
// hunter comes from.
constexpr Vec3 UpgradeRangeCenter{0.0f, 0.0f, -1.2f};
constexpr float LeastUpgradeRadius = 3.6f;
constexpr float ArrowOverRoof = 0.6f;  ///< Metres from the height of the upgrade button, about the roof's, to the tip.

// Built on the first call and then shared by all doormats; the reference stays valid for the rest
// of the program.
const SpritePtr& MatRing() {
    static const SpritePtr ring = Sprite::FromSvg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 96 96">
           <circle cx="48" cy="48" r="44" fill="#fff6e3" fill-opacity="0.45" stroke="#fff" stroke-width="5"/></svg>)",
        {96.0f, 96.0f});
    return ring;
}

/// Pegs with a string between them.
Shape StakedOut(Vec2 body) {
    // One peg and two strings are enough: mirroring the peg and giving everything a half turn
    // yields the other three corners and the two missing sides without doubling any.
    const Vec3 corner{body.x / 2.0f, 0.0f, body.y / 2.0f};
    const Shape peg = Block({0.13f, 0.5f, 0.13f}, palette::CutWood).At(corner);
    const Shape strings = Block({body.x, 0.04f, 0.04f}, palette::Cream).At(0, 0.34f, corner.z) +
                          Block({0.04f, 0.04f, body.y}, palette::Cream).At(corner.x, 0.34f, 0);
    return Yard(body * 0.56f, palette::Darker(palette::Path, 0.1f)) + (peg.Mirrored() + strings).Around(2);
}

/// Scaffolding around a heap of materials, open toward -z.
Shape BuildingSite(Vec2 body) {
    // The posts stand 0.25 inside the body. A body 4 wide would give a height of 2.2 and is capped
    // at 2; the portal's 3.4 gives 1.87.
    const Vec3 half{body.x / 2.0f - 0.25f, 0.0f, body.y / 2.0f - 0.25f};
    const float height = std::min(0.55f * body.x, 2.0f);
    Shape site = Log({-half.x * 0.8f, 0.16f, -0.1f}, {half.x * 0.3f, 0.16f, -0.3f}, 0.16f) +
                 Log({-half.x * 0.7f, 0.16f, 0.25f}, {half.x * 0.4f, 0.16f, 0.05f}, 0.16f) +
                 Log({-half.x * 0.75f, 0.43f, 0.08f}, {half.x * 0.3f, 0.43f, -0.12f}, 0.16f) +
                 Boulder(Vec3(0.3f), 1).At(half.x * 0.7f, 0, -half.z * 0.6f);
    // A narrow body, such as the bonfire's 1.7, gets the heap of materials alone.
    if (body.x > 2.0f) {
        const Shape post = Block({0.16f, height, 0.16f}, palette::CutWood);
        // Mirrored() covers just the posts and the sloping side beam. The beams after it already
        // span both sides and would be doubled by it.
        site += (post.At(half) + post.Scaled(1, 0.55f, 1).At(half.x, 0, -half.z) +
                 Beam({half.x, height - 0.2f, half.z + 0.2f}, {half.x, height * 0.5f, -half.z - 0.2f}, 0.12f))
                    .Mirrored() +
                Beam({-half.x - 0.25f, height - 0.2f, half.z}, {half.x + 0.25f, height - 0.2f, half.z}, 0.14f) +
                Beam({-half.x, 0.15f, half.z}, {half.x, height - 0.3f, half.z}, 0.1f) +
                Crate(0.6f).Turned(0, 18, 0).At(half.x * 0.6f, 0, half.z * 0.4f);
    }
    return site;
}

// The scale of 1.15 sits on the holder, which leaves the canvas and the button with scales of
// their own. The button starts hidden, and the form keeps the handle to it.
BuildingInteractionForm& AddUpgradeButton(Node& root, Vec3 at) {
    const auto canvas = WorldCanvas(root, at).Named("UpgradePanel");
    canvas.Add<BillBoarder>();
    auto& form = canvas.Add<BuildingInteractionForm>();
    form._canvas = canvas;
    const auto holder = Area(canvas, "Holder").Size(0.0f);
    holder.GetNode().SetLocalScale(1.15f);
    const auto button = MenuButton(holder, "BTN_Interaction", "upgrade", "Upgrade", Tone::Positive).Hidden();
    button.Add<HUDNeighbour>();  // The hunter's level and bar climb over it when he stands behind it.
    form.BTN_Interaction = button;
    return form;
}

}  // namespace

// The building must already be a component of the root. Callers rely on `_buildingCore` and its
// nodes as soon as this returns, for instance to put a model below the built stage.
void AssembleBuilding(BuildingBase& building, const Plot& plot) {
    Node& root = building.GetNode();
    building._id = plot.id;
    building._unlockingTutoProgress = plot.unlockStep;
    building._upgradeTutoProgress = plot.upgradeStep;
    building._showInteractionPlace = plot.doorRadius > 0.0f;

    auto& core = root.Add<BuildingCore>();
    building._buildingCore = core;
    core._modelZeroBuilt = root.AddChild("Plot");
    core._modelPurchaseBuilt = root.AddChild("Site");
    core._modelFullBuilt = root.AddChild("Built");
    core._buildEffect = root.AddChild("BuildEffect");
    core._purchasePlace = AddPurchasePad(root, plot.pad);
    // It encloses the door, because closing a building's screen always brings the button back.
    const float reach = std::max(LeastUpgradeRadius, Math::Distance(UpgradeRangeCenter, plot.door) + plot.doorRadius);
    // The default door lies 1.84 from the centre and reaches 0.8 further, which makes 2.64, so the
    // least radius of 3.6 wins. The lumber mill's 2.0 + 1.5 = 3.5 stays just below it too; a door
    // farther out would widen the range.
    core._upgradeRange = AddBuildingRange(root, "UpgradeRange", UpgradeRangeCenter, reach);
    // Added even for a radius of 0, so the core's handle is set for every kind;
    // `_showInteractionPlace` tells the two cases apart.
    core._buildingRange = AddBuildingRange(root, "BuildingRange", plot.door, plot.doorRadius);
    core._upgradePanel = AddUpgradeButton(root, plot.button);

    // Without a body the stage nodes stay empty and unturned, and the caller fills them, as the
    // ladders and stairs do.
    if (plot.body.x > 0.0f) {
        Model(StakedOut(plot.body), Material{}).Build(*core._modelZeroBuilt);
        // The site is open toward -z, but its node gets the half turn of TowardCamera below. This
        // extra turn cancels that one and keeps the opening toward the camera.
        Model(BuildingSite(plot.body).Turned(0, 180, 0), finish::Scenery).Build(*core._modelPurchaseBuilt);
        // The obstacles belong to the site and the built stage, not to the root, so a plot that is
        // merely staked out has none.
        for (Node* solid : {core._modelPurchaseBuilt.Get(), core._modelFullBuilt.Get()}) {
            solid->SetLocalEulerAngles(TowardCamera);
            solid->Add<NavObstacle>().SetBox({plot.body.x, 2.0f, plot.body.y});
        }
    }
    core._modelPurchaseBuilt->SetActive(false);
    core._modelFullBuilt->SetActive(false);
    core._purchasePlace->GetNode().SetActive(false);

    AddFieldArrow(root, plot.pad, plot.unlockStep);
    if (plot.upgradeStep != E_TutoProgress::None) {
        // The focusing arrow marks the building through its upgrade lesson. It stands over the middle and not over the
        // button, which carries the lesson's own arrow while the hunter is in its range.
        core._focusingArrow = AddFieldArrow(root, Math::Zero, plot.upgradeStep, plot.button.y + ArrowOverRoof);
    }
}

// The mat is 2.2 radii wide, a tenth more than the range itself: 1.76 for a radius of 0.8. Ring
// and icon hang below the range's node and so follow it when a kind gives it another parent. The
// sorting orders keep the icon above the ring.
void AddDoormat(BuildingBase& building, std::string_view icon) {
    Node& range = building.BuildingRange().GetNode();
    const float width = 2.2f * range.Get<SphereCollider>()->Radius();
    range.AddChild("Mat").Add<SpriteRenderer>(MatRing(), Vec2(width)).SetSortingOrder(1);
    range.AddChild("Icon").Add<SpriteRenderer>(IconSprite(icon), Vec2(0.56f, 0.68f) * width).SetSortingOrder(2);
}

}  // namespace Zentoria::Content
