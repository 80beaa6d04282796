/*
 * Builds a small scene in code and moves the player through it, as the base of other play tests.
 * The constructor only stores `Build` in `stage`, so nothing exists until the launch calls it.
 * `Build` lays the blocks, bakes the navigation mesh from their colliders, hangs the anchors on a
 * `World` and gives that to `GameStarter`. `furnish` runs last, when the mesh has already been
 * baked.
 */
#include "play/YardTest.h"

#include "content/kit/Model.h"
#include "content/kit/Palette.h"
#include "content/kit/Shapes.h"
#include "content/scenes/GameLayers.h"
#include "drive/Walker.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBaker.h"
#include "engine/physics/Collider.h"
#include "gear/weapons/WeaponManager.h"
#include "world/world/GameStarter.h"
#include "world/world/World.h"

namespace Zentoria {

namespace {

using namespace Content;

// The recipe captures by value, so it does not lean on this call's arguments. Model and collider
// share one size, which keeps what is seen and what blocks in step.
void AddBlock(Node& yard, std::string_view name, Vec3 center, Vec3 size, int layer, Color color) {
    const std::string path = fmt::format("Yard/{}", name);
    kit::Model::Register(path, [=] {
        kit::Model block(kit::finish::Scenery);
        block.Add(kit::shapes::Box(size).Paint(color));
        return block;
    });
    Node& node = kit::AddModel(yard, path);
    node.SetLocalPosition(center);
    node.SetLayer(layer);
    node.Add<BoxCollider>(size);
}

}  // namespace

YardTest::YardTest() {
    stage = [this](Node& root) { Build(root); };
}

void YardTest::Build(Node& root) const {
    Node& yard = root.AddChild("Yard");
    // One unit high and centred at -0.5, the ground has its top at y = 0, the height of the
    // anchors.
    AddBlock(yard, "Ground", {0.0f, -0.5f, 0.0f}, {60.0f, 1.0f, 60.0f}, GameLayers::Ground, kit::palette::Grass);
    // One unit deep, the wall needs its centre half a unit behind `WallZ`: 15.5 puts the near face
    // at 15.
    AddBlock(yard, "Wall", {0.0f, 1.0f, WallZ + 0.5f}, {20.0f, 2.0f, 1.0f}, GameLayers::Obstacle, kit::palette::Stone);

    NavMeshBaker baker;
    // The baker takes the colliders under the yard by layer, so both blocks must stand before
    // this.
    baker.AddColliders(yard, Layers::Mask(GameLayers::Ground), Layers::Mask(GameLayers::Obstacle));
    NavMesh::Load(baker.Bake());

    auto& world = yard.Add<World>();
    world._tf_Start = yard.AddChild("Start", StartPoint);
    world._tf_Home = yard.AddChild("Home", HomePoint);
    world._tf_Portal = yard.AddChild("Portal", PortalPoint);
    world._tf_Center = yard;
    world._tf_MainNPC = world._tf_Home;
    world._woodHouseTreeArea = yard.AddChild("Trees");
    world._stoneHouseStoneArea = yard.AddChild("Rocks");
    root.AddChild("GameStarter").Add<GameStarter>()._firstWorld = world;
    if (furnish) {
        furnish(yard);
    }
}

void YardTest::Begin() {
    Launch();
    WaitUntilIdle();
}

void YardTest::WaitUntilIdle() {
    ASSERT_TRUE(RunUntil([] { return Hunter().IsIdleState(); }));
}

void YardTest::Push(Vec3 direction, double seconds) {
    Drive::Walker walker(Game());
    for (const double end = Game().Seconds() + seconds; Game().Seconds() < end;) {
        ASSERT_TRUE(walker.Steer(direction)) << "The joystick is covered";
    }
    walker.Stop();
}

void YardTest::Arm(int weaponID) {
    WeaponManager::EquipMainWeapon(WeaponManager::AcquireWeapon(weaponID, false, false));
}

}  // namespace Zentoria
