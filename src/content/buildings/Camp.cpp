/*
 * Defines the templates of the camp's buildings and places one of each in the world. Each build
 * function adds the kind's component, has the shared parts assembled around it and then adds what
 * is special to the kind. Registration has to come before placing, because placing loads the
 * templates and the build effect by path. Ladders and stairs are not registered: their shape
 * depends on the two ends they connect, so a template is made for each on the spot. Every building
 * placed is entered in the world's list in the order of placing.
 */
#include "content/buildings/Camp.h"

#include "content/buildings/BuildingKit.h"
#include "content/buildings/BuildingModels.h"
#include "content/buildings/Workshops.h"
#include "content/economy/Places.h"
#include "content/kit/Effects.h"
#include "content/kit/ui/Icons.h"
#include "data/statics/BuildingData.h"
#include "economy/buildings/kinds/BonFire.h"
#include "economy/buildings/kinds/CostumeStore.h"
#include "economy/buildings/kinds/Ladder.h"
#include "economy/buildings/kinds/Portal.h"
#include "economy/buildings/kinds/Smithy.h"
#include "economy/chests/ChestStore.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavObstacle.h"
#include "runtime/pools/FXPool.h"
#include "world/world/World.h"

namespace Zentoria::Content {

namespace {

using namespace kit;

constexpr std::string_view BuildEffectPath = "FX/Built_Building";
constexpr Vec3 HomeChestPlace{-2.3f, 0.0f, 0.5f};

// How far from the two ends of an ascent the other things lie, along its way.
constexpr float PadBeforeFoot = 2.2f;
// The way up starts at the foot itself, so the descent lands 1.7 away from it.
constexpr float LandingBeforeFoot = 1.7f;
// As the top lies 1.5 beyond the edge, the descent begins 0.9 behind the edge.
constexpr float DescentBeforeTop = 0.6f;
// Who comes up arrives 1.6 past the start of the descent, and not on it.
constexpr float ArrivalBeyondTop = 1.0f;

// Needs the core, so it must follow AssembleBuilding. It suits kinds with a single look, whose
// template is named by the bare key; the looks of the others carry a tier in their name. The built
// node's half turn makes the model face the camera.
void AddBuiltModel(BuildingBase& building, std::string_view name) {
    Template::Load(fmt::format("{}{}", BuildingBase::MODEL_PATH, name))
        ->Instantiate(building._buildingCore->_modelFullBuilt);
}

// "Closed" has no clip and is a mere resting state. Opening and closing share the same angle for
// the open lid, so that one begins where the other ended.
const AnimatorControllerPtr& HomeChestAnimator() {
    static const AnimatorControllerPtr shared = [] {
        constexpr Vec3 Open{-105.0f, 0.0f, 0.0f};
        auto chest = std::make_shared<AnimatorController>();
        chest->Add("Closed");
        chest->Add("Box_Open", AnimationClip(0.35f)
                                   .Turn("Lid", {{0, {}}, {0.35f, Open, Ease::Back}})
                                   .Squash("Model", {{0, 0.8f}, {0.15f, 1.12f}, {0.35f, 1}}));
        // The lid is shut at 0.18 seconds and the box is squashed deepest at 0.22, so the dip
        // reads as the blow of the lid.
        chest->Add("Box_Close", AnimationClip(0.35f)
                                    .Turn("Lid", {{0, Open}, {0.18f, {}, Ease::In}})
                                    .Squash("Model", {{0.16f, 1}, {0.22f, 0.85f}, {0.35f, 1}}));
        return chest;
    }();
    return shared;
}

// The component is added first, since AssembleBuilding finds the root through it.
void BuildBonfire(Node& root) {
    auto& bonfire = root.Add<BonFire>();
    AssembleBuilding(bonfire, plots::Bonfire);

    Node& chest = root.AddChild("HomeChest", HomeChestPlace);
    chest.SetLocalEulerAngles({0.0f, 150.0f, 0.0f});
    AddModel(chest, HomeChestModel);
    chest.Add<NavObstacle>().SetCircle(0.4f);
    bonfire._chestBoxAnim = chest.Add<Animator>(HomeChestAnimator());
    // The circle takes the chest as an argument, so the chest has to exist first and can move
    // below the circle's node only afterwards.
    bonfire._homePlace = AddHomeCircle(root, chest);
    // So that it appears with the circle.
    chest.SetParent(&bonfire._homePlace->GetNode());
}

void BuildChestHouse(Node& root) {
    auto& store = root.Add<ChestStore>();
    AssembleBuilding(store, plots::ChestHouse);
    AddDoormat(store, "unlock");
    AddChestYard(store);
    // The store moves its range along its parent's z to clear a second row of chests.
    Node& front = root.AddChild("Front");
    // With the half turn, +z of this node points to the camera, so a positive shift brings the
    // range forward, away from the house. The doormat was added to the range before and moves
    // along with it.
    front.SetLocalEulerAngles(TowardCamera);
    store.BuildingRange().GetNode().SetParent(&front);
}

void BuildSmithy(Node& root) {
    auto& smithy = root.Add<Smithy>();
    AssembleBuilding(smithy, plots::Smithy);
    AddDoormat(smithy, "anvil");
}

void BuildPortal(Node& root) {
    auto& portal = root.Add<Portal>();
    AssembleBuilding(portal, plots::Portal);
    AddBuiltModel(portal, BuildingData::Portal);
}

void BuildCostumeShop(Node& root) {
    auto& shop = root.Add<CostumeStore>();
    AssembleBuilding(shop, plots::CostumeShop);
    AddBuiltModel(shop, BuildingData::CostumeShop);
    AddDoormat(shop, "shirt");
}

void BuildBuildEffect(Node& root) {
    root.Add<FXBase>();
    fx::Dust(root, {.color = palette::Cream, .size = 3.0f, .count = 18});
    fx::ShockWave(root, {.color = palette::Flame, .size = 4.0f});
    // With the effect at a building's origin, z = -1.5 is the front of a body of the default depth
    // of 3, so the flash is not buried in the middle of the building.
    fx::Flash(root, {.color = palette::Flame, .size = 2.6f, .at = {0.0f, 1.6f, -1.5f}});
    fx::Debris(root, {.color = palette::CutWood, .size = 1.6f, .count = 12});
    fx::Sparkles(root, {.color = palette::Gold, .size = 2.4f, .count = 26, .seconds = 1.2f, .at = Math::Up * 1.5f});
}

// Loads the build effect by its path, so RegisterBuildings must have run. The list's node takes
// its name from the enum value, which keeps the two in step when the value is renamed.
void AddEffectPool(Node& parent) {
    const Template pool("FXPool", [](Node& root) {
        auto& list = root.AddChild(Enum::Name(FXType::Built_Building)).Add<FXList>();
        list._origin = Template::Load(BuildEffectPath);
        list._poolingCount = 4;
        root.Add<FXPool>()._allList.emplace_back(list);
    });
    pool.Instantiate(&parent);
}

// Decides the model and the way up, a climb or a jump. The way down is a jump for both.
enum class Way { Ladder, Stair };

// The root stands at the foot and `top` is relative to it. The heading comes from the horizontal
// part of `top`, so the top must not lie straight above the foot.
void BuildAscent(Node& root, int id, E_TutoProgress step, Way way, Vec3 top) {
    const Vec3 ahead = Math::Normalize(Math::Flat(top));
    auto& ladder = root.Add<Ladder>();
    // The empty body keeps AssembleBuilding from adding stakes, a site, obstacles or the turn
    // toward the camera. The stage nodes therefore keep the root's axes, and the positions below
    // can be given relative to the foot.
    AssembleBuilding(ladder,
                     {.id = id, .unlockStep = step, .body = {}, .pad = -ahead * PadBeforeFoot, .doorRadius = 0});
    ladder._effectScale = 0.6f;

    const BuildingCore& core = *ladder._buildingCore;
    // The model rises along +z and is turned to the heading. A top at (3, 2, 4) gives a reach of 5
    // along the ground and 2 in height.
    const auto show = [&](Node& holder, float completion) {
        Node& model = holder.AddChild("Model");
        model.SetLocalRotation(Math::LookRotation(ahead));
        const Vec2 reach{Math::Length(Math::Flat(top)), top.y};
        (way == Way::Ladder ? LadderModel(reach, completion) : StairModel(reach, completion)).Build(model);
    };
    // The unbuilt stage shows the lowest part of the same model in place of a staked-out plot.
    show(core.ModelZeroBuilt(), 0.3f);
    show(core.ModelFullBuilt(), 1.0f);

    Node& built = core.ModelFullBuilt();
    const Vec3 arrival = top + ahead * ArrivalBeyondTop;
    // Both ways hang below the built node, which starts switched off, so they come with the
    // finished ladder or stair.
    ShortCutObject& up = way == Way::Ladder ? AddClimb(built, {}, arrival) : AddJump(built, {}, arrival);
    up.GetNode().SetName("WayUp");
    if (way == Way::Stair) {
        up._yCurve = Curve::EaseOut();
        up._moveDuration = 0.9f;
        // The middle of the flight, short of both ends, so that nobody walks into it from the side.
        Node& steps = built.AddChild("Steps", Math::Flat(top) * 0.42f);
        steps.SetLocalRotation(Math::LookRotation(ahead));
        // For a flight 5 long the box is centred at 2.1 and is 1.5 long, so it blocks from 1.35 to
        // 2.85.
        steps.Add<NavObstacle>().SetBox({2.4f, 1.0f, Math::Length(Math::Flat(top)) * 0.3f});
    }
    ShortCutObject& down = AddJump(built, top - ahead * DescentBeforeTop, -ahead * LandingBeforeFoot);
    down.GetNode().SetName("WayDown");
    // The height changes slowly at first and then faster, like a fall. The stair's way up uses the
    // opposite curve.
    down._yCurve = Curve::EaseIn();
    down._moveDuration = 0.8f;
}

}  // namespace

// The order of these calls is free, because templates and models refer to each other by path and
// are built when first loaded.
void RegisterBuildings() {
    RegisterBuildingModels();
    RegisterWorkshops();
    Template::Register(fmt::format("{}{}", CampFolder, BuildingData::Bonfire), BuildBonfire);
    Template::Register(fmt::format("{}{}", CampFolder, BuildingData::ChestHouse), BuildChestHouse);
    Template::Register(fmt::format("{}{}", CampFolder, BuildingData::Smithy), BuildSmithy);
    Template::Register(fmt::format("{}{}", CampFolder, BuildingData::Portal), BuildPortal);
    Template::Register(fmt::format("{}{}", CampFolder, BuildingData::CostumeShop), BuildCostumeShop);
    Template::Register(BuildEffectPath, BuildBuildEffect);

    RegisterIconAs("Ability/Icons_Category/Icon_Attack", "sword");
    RegisterIconAs("Ability/Icons_Category/Icon_Health", "heart");
    RegisterIconAs("Ability/Icons_Category/Icon_Employee", "person");
    RegisterIconAs("Ability/Icons_Category/Icon_Capacity", "bag");
}

// The spots are in world space but are used as positions below `parent`, which is why the parent
// has to stand at the origin.
void PlaceBuildings(World& world, Node& parent, const BuildingSpots& spots) {
    const auto place = [&](const Template& origin, Vec3 at) {
        world._buildings.emplace_back(origin.Instantiate(at, Math::Identity, &parent).Get<BuildingBase>());
    };
    for (const auto& [key, at] : {std::pair{BuildingData::Bonfire, spots.bonfire},
                                  {BuildingData::ChestHouse, spots.chestHouse},
                                  {BuildingData::Smithy, spots.smithy},
                                  {BuildingData::Lumbermill, spots.lumbermill},
                                  {BuildingData::Quarry, spots.quarry},
                                  {BuildingData::Portal, spots.portal},
                                  {BuildingData::CostumeShop, spots.costumeShop}}) {
        place(*Template::Load(fmt::format("{}{}", CampFolder, key)), at);
    }

    const auto placeAscent = [&](std::string_view key, int id, E_TutoProgress step, Way way, const Ascent& ends) {
        // The template lives only for this call. Its function holds copies of the arguments and
        // gets the top relative to the foot: a foot at (10, 0, 5) and a top at (10, 3, 8) give (0,
        // 3, 3).
        place(Template(std::string(key), [=](Node& root) { BuildAscent(root, id, step, way, ends.top - ends.foot); }),
              ends.foot);
    };
    // These ids start at 101, clear of the 1 to 7 of the plots.
    placeAscent(BuildingData::Ladder_Stage3, 101, E_TutoProgress::BuildLadder_1, Way::Ladder, spots.ladderStage3);
    placeAscent(BuildingData::Ladder_Stage4, 102, E_TutoProgress::BuildLadder_2, Way::Ladder, spots.ladderStage4);
    placeAscent(BuildingData::Stair_Stage6, 103, E_TutoProgress::BuildStair_6, Way::Stair, spots.stairStage6);

    world._woodHouseTreeArea = parent.AddChild("LumbermillTrees", spots.lumbermill + NatureAreaOffset);
    world._stoneHouseStoneArea = parent.AddChild("QuarryRocks", spots.quarry + NatureAreaOffset);
    AddEffectPool(parent);
}

}  // namespace Zentoria::Content
