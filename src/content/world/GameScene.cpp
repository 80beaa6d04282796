/*
 * Builds the game scene: navigation, ground, camp, stages, gates, jumps and tutorial, at positions
 * taken from `Layout`. `Build` runs from top to bottom and hangs nearly everything under one
 * "World" node, whose `World` component it fills in as the parts are made. `Populate` turns each
 * region's sites into patches, chests and enemies. `AddTutorial` ties locks and arrows to steps of
 * the tutorial, and looks up sites by kind so that the arrows follow the map. The `GameStarter` is
 * added last, when the world is complete.
 */
#include "content/world/GameScene.h"

#include <fmt/format.h>

#include "content/buildings/Camp.h"
#include "content/economy/Chests.h"
#include "content/economy/Harvestables.h"
#include "content/economy/Places.h"
#include "content/tutorial/Guides.h"
#include "content/tutorial/Villagers.h"
#include "content/units/SpawnGroups.h"
#include "content/world/Gate.h"
#include "content/world/Layout.h"
#include "content/world/Terrain.h"
#include "content/world/scenery/Scenery.h"
#include "data/statics/EnemyData.h"
#include "engine/core/Resources.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Scenes.h"
#include "meta/tutorial/OnBoardingFieldArrow.h"
#include "world/world/GameStarter.h"
#include "world/world/StageBlocker.h"
#include "world/world/World.h"

namespace Zentoria::Content {
namespace {

using Layout::SiteKind;

constexpr float PackRadius = 3.0f;
constexpr float FlockRadius = 4.0f;

// A pack gets a radius and a flock a path to fly; elites and bosses match neither branch and keep
// the plan's defaults.
void AddEnemies(Node& parent, const Layout::Site& site, Vec3 at) {
    SpawnGroupPlan plan{.key = site.group, .enemy = site.enemy, .position = at, .count = site.count};
    if (site.kind == SiteKind::Pack) {
        plan.radius = PackRadius;
    } else if (site.kind == SiteKind::Flock) {
        // Four waypoints, each 4 from the middle and a quarter turn apart: around x 10, z 20 they
        // are (14, 20), (10, 24), (6, 20) and (10, 16).
        for (const Vec3& way : {Vec3(1, 0, 0), Vec3(0, 0, 1), Vec3(-1, 0, 0), Vec3(0, 0, -1)}) {
            plan.flyingPath.push_back(at + way * FlockRadius);
        }
    }
    PlaceSpawnGroup(parent, plan);
}

void Populate(Node& parent, const Layout::Region& region) {
    for (const Layout::Site& site : region.sites) {
        const Vec3 at = region.OnGround(site.at);
        const auto addPatch = [&](std::string_view name, Crop crop) {
            // The name holds only the kind and the stage, so two tree sites in one region would
            // share a name such as "Trees_Stage2".
            AddHarvestPatch(parent, fmt::format("{}_Stage{}", name, region.stage), crop, region.stage, at, site.count);
        };
        switch (site.kind) {
            case SiteKind::Trees: addPatch("Trees", Crop::Tree); break;
            case SiteKind::Rocks: addPatch("Rocks", Crop::Rock); break;
            case SiteKind::Grass: addPatch("Grass", Crop::Grass); break;
            case SiteKind::Chest: AddChestSpawner(parent, fmt::format("Chest_Stage{}", region.stage), at); break;
            // Packs, flocks, elites and bosses. A new kind without a case of its own lands here
            // too, and would need a group and an enemy.
            default: AddEnemies(parent, site, at);
        }
    }
}

void AddTutorial(Node& parent) {
    using enum E_TutoProgress;
    const auto siteIn = [](int stage, SiteKind kind) {
        const Layout::Region& region = Layout::RegionOf(stage);
        // The region must have a site of that kind. With several, the first in the tenant table
        // wins: for packs in stage 1 that is the slimes' clearing.
        return region.OnGround(region.FirstSite(kind).at);
    };
    const Layout::Region& meadow = Layout::RegionOf(1);
    const BuildingSpots& camp = Layout::Buildings();
    const Vec3 halfFence{3.2f, 0.0f, 0.0f};
    constexpr float OverHeads = 3.0f;

    AddDagger(parent, Layout::Dagger);
    AddLockArea(parent, Layout::StartLock - halfFence, Layout::StartLock + halfFence, InitialSwordEquipped);
    AddLockArea(parent, Layout::SlimeLock - halfFence, Layout::SlimeLock + halfFence, SlimeKilled);
    AddElder(parent, Layout::Elder);
    AddCaptain(parent, Layout::Captain);

    AddFieldArrow(parent, Layout::Dagger, EquipInitialSword);
    AddFieldArrow(parent, siteIn(1, SiteKind::Pack), KillSlime);
    AddFieldArrow(parent, camp.bonfire, EmptyCargo, OverHeads);
    AddFieldArrow(parent, siteIn(1, SiteKind::Trees), PickUpWoods, OverHeads);
    AddFieldArrow(parent, siteIn(1, SiteKind::Rocks), PickUpStones);
    AddFieldArrow(parent, siteIn(2, SiteKind::Rocks), PickUpStones_CH2);
    AddFieldArrow(parent, siteIn(1, SiteKind::Chest), PickUpChest);
    AddFieldArrow(parent, camp.chestHouse + ChestInsertSpot, ChestPickedUp);
    AddFieldArrow(parent, camp.chestHouse + ChestCounterSpot, ChestDelivered);
    // The hunt that follows the weapon lessons, and pays for the levels that the first boss calls for.
    const auto toadstools = std::ranges::find(meadow.sites, EnemyData::CH1_Mushroom, &Layout::Site::enemy);
    // Found by enemy and not by kind, since stage 1 has several packs. The meadow must keep a
    // mushroom site, as the search result is used directly.
    AddFieldArrow(parent, meadow.OnGround(toadstools->at), ReachWeaponLevel);
    AddFieldArrow(parent, Layout::Captain, TalkToSoldier, OverHeads);
    // The boss's clearing shows its own arrow when the quest calls for him: this one only leads the hunter there.
    AddFieldArrow(parent, meadow.OnGround(meadow.FirstSite(SiteKind::Boss).at), LookWoodKing, 2 * OverHeads)
        ._arrowTrackingType = E_ArrowTrackingType::FollowPlayer;
}

void LoadNavigation() {
    const auto baked = Resources::Load<TextAsset>("navigation");
    // Without the mesh only the load is skipped; the rest of the scene is still built.
    if (baked == nullptr) {
        Log::Error("[GameScene] The navigation mesh is missing: build the target 'baked'");
        return;
    }
    // The span is a view of the asset's own text, so the asset may be unloaded only after the mesh
    // has been read from it.
    NavMesh::Load(std::as_bytes(std::span(baked->text)));
    Resources::Unload(baked.get());
}

void Build(Node& root) {
    LoadNavigation();

    Node& land = root.AddChild("World");
    AddTerrainColliders(land.AddChild("Terrain"));
    AddScenery(land);

    const BuildingSpots& camp = Layout::Buildings();
    const Vec3 inFront{0.0f, 0.0f, -2.0f};
    auto& world = land.Add<World>();
    world._tf_Start = land.AddChild("Start", Layout::Start);
    // Two in front of the fire, on the camera's side: with the bonfire at z 1, home is at z -1.
    world._tf_Home = land.AddChild("Home", camp.bonfire + inFront);
    world._tf_Portal = land.AddChild("PortalExit", camp.portal + inFront);
    world._tf_Center = land.AddChild("Center", Layout::RegionOf(1).OnGround(Layout::Center));
    world._tf_MainNPC = land.AddChild("ElderSeat", camp.bonfire + Vec3(-2.8f, 0.0f, 2.2f));
    PlaceBuildings(world, land.AddChild("Camp"), camp);

    for (const Layout::Region& region : Layout::Regions()) {
        Populate(land.AddChild(fmt::format("Stage{}", region.stage)), region);
    }
    for (const Layout::GateSpot& gate : Layout::Gates()) {
        // Appended in the order of `Layout::Gates`, which runs from stage 2 to stage 6.
        world._stageBlockers.emplace_back(AddGate(land, gate.stage, gate.position, gate.yaw));
    }
    for (const Layout::Leap& leap : Layout::Leaps()) {
        AddJump(land, leap.from, leap.to);
    }
    AddTutorial(land.AddChild("Tutorial"));

    root.AddChild("GameStarter").Add<GameStarter>()._firstWorld = world;
}

}  // namespace

void RegisterGameScene() {
    Scenes::Register("Game", Build);
}

}  // namespace Zentoria::Content
