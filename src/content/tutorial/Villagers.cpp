/*
 * Models two villagers and places them in the world as quest givers. RegisterVillagers publishes
 * the models, and the Add functions refer to them by path. Both villagers are assembled from the
 * same two helpers: AddFigure supplies the shadow and the animated body, AddQuestGiver the quest
 * module with its interaction area and overhead marks. The captain needs nothing further, while
 * the elder keeps references to his animator and quest module.
 */
#include "content/tutorial/Villagers.h"

#include "content/economy/Places.h"
#include "content/kit/RigClips.h"
#include "content/kit/Shapes.h"
#include "content/kit/ui/Ui.h"
#include "content/models/Person.h"
#include "economy/interaction/InteractionPlace.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "meta/quests/NPC.h"
#include "meta/quests/NPC_Cain.h"
#include "runtime/camera/BillBoarder.h"
#include "world/hud/HUDNeighbour.h"

namespace Zentoria::Content {

namespace {

using namespace kit;
using namespace kit::shapes;
using Person::Head;

constexpr std::string_view CaptainModel = "Models/People/Captain";
constexpr std::string_view ElderModel = "Models/People/Elder";
// Passed on as the reach of the interaction area around a villager.
constexpr float TalkingDistance = 1.3f;

Model Captain() {
    constexpr Color Ginger = Color::Hex(0xc9622b);
    // The shared body comes first; each later Add hangs extra shapes on a named part, so they move
    // with that part.
    Model captain = Person::Body({.shirt = palette::Foliage,
                                  .sleeves = palette::Iron,
                                  .gloves = palette::Leather,
                                  .showsMouth = false,
                                  .eyes = Person::Eyes(palette::Wood)});
    // The profile ends at radius 0, which closes the top at 0.4. The golden spike starts at 0.37,
    // slightly sunk in, so no gap shows.
    const Shape helmet =
        Lathe({{0.3f, 0}, {0.6f, -0.03f}, {0.6f, -0.03f}, {0.43f, 0.07f}, {0.36f, 0.26f}, {0.18f, 0.37f}, {0, 0.4f}},
              11)
            .Gradient(palette::Iron, palette::Steel) +
        Cone(0.07f, 0.22f, 5).Paint(palette::Gold).At(0, 0.37f, 0);
    // Only the half from the middle to one side; Mirrored supplies the other when it is added to
    // the head.
    const Shape moustache =
        Tube(Bow({0, 1.1f, 0.42f}, {0.16f, 1.02f, 0.42f}, {0.3f, 1.12f, 0.34f}, 3), 0.07f, 0.02f, 5).Paint(Ginger);
    // The helmet is tilted about its own origin before it is lifted onto the head; the other order
    // would swing it off its place.
    captain.Add("Head", Person::Hair(Ginger) + helmet.Turned(-16, 0, 0).At(0, 1.48f, -0.04f) + moustache.Mirrored());
    captain.Add("Hip", Person::Scarf(palette::Gold));

    // The blade starts at 1.85 on a shaft of 1.9, so the two overlap.
    const Shape spear = Cylinder(0.035f, 1.9f, 5).Paint(palette::Wood) +
                        Facet(Symmetric({{0, 0}, {0.12f, 0.14f}, {0, 0.48f}}), 0.08f, {0, 0.14f})
                            .Paint(palette::Steel)
                            .At(0, 1.85f, 0) +
                        Extrude({{0, 0}, {0.45f, 0.1f}, {0, 0.3f}}, 0.03f).Paint(palette::Danger).At(0, 1.5f, 0);
    // Shifted sideways to the hand, so that the shaft passes through the grip.
    captain.Add("HandR", spear.Turned(0, 0, -8).At(Person::Hand.x, 0.02f, 0.1f));
    return captain;
}

Model Elder() {
    constexpr Color Robe = Color::Hex(0xe8853a);
    Model elder = Person::Body({.shirt = Robe,
                                .belt = palette::Cream,
                                .hasRobe = true,
                                .showsMouth = false,
                                .eyes = Person::Eyes(palette::Stone)});
    // Flattened front to back, then turned almost upside down, so the point of the cone hangs
    // down.
    const Shape beard = Cone(0.27f, 0.6f, 7).Scaled(1, 1, 0.6f).Turned(168, 0, 0).At(0, 1.08f, 0.28f);
    const Shape tufts =
        Head.Stick(Ellipsoid({0.15f, 0.1f, 0.17f}, 6), 92, 8) + Head.Stick(Ellipsoid({0.12f, 0.04f, 0.05f}, 6), 25, 18);
    // Shade covers the whole sum, which gives beard, tufts and bun the same colour.
    elder.Add("Head", (beard + tufts.Mirrored() + Sphere(0.14f, 7).At(0, 1.72f, -0.06f)).Shade(palette::Snow));
    elder.Add("Tail", Person::Cape(palette::Darker(Robe, 0.3f), 0.74f));

    // The staff bends 0.14 to the side at its top, and the crystal is offset by as much to sit on
    // the end.
    const Shape staff = Tube(Bow({}, {0.06f, 0.9f, 0}, {0.14f, 1.45f, 0}, 3), 0.04f, 0.06f, 5).Paint(palette::Leather) +
                        Crystal(0.11f, 0.34f).Paint(palette::Gem).At(0.14f, 1.43f, 0);
    elder.Add("HandR", staff.At(Person::Hand.x, 0.02f, 0.1f));
    return elder;
}

/// A breathing figure on its shadow, facing the camera.
Animator& AddFigure(Node& root, std::string_view model) {
    // Built on the first call and shared by all figures; each still gets an Animator of its own.
    static const AnimatorControllerPtr breathing = AnimatorController::Single("Idle", clips::Idle(Rig::Biped));
    // A child of the root, not of the figure, so the turn and the breathing leave it alone.
    root.AddChild("Shadow")
        .Add<SpriteRenderer>(Sprite::Of(Sprite::Shape::SoftDisc), Vec2(1.3f))
        .SetColor(palette::Ink.WithAlpha(0.35f));
    Node& figure = AddModel(root, model);
    // Models are built with their face towards +z; half a turn points it the other way.
    figure.SetLocalEulerAngles({0, 180, 0});
    return figure.Add<Animator>(breathing);
}

// Everything about quests hangs below one child node, apart from the figure. The caller gets the
// NPC component back to link it if needed.
NPC& AddQuestGiver(Node& root, E_NpcType type) {
    Node& module = root.AddChild("Quests");
    auto& npc = module.Add<NPC>();
    npc._type = type;
    npc._isRepeatlyShowQuestPopup = true;
    npc._interactionPlace = AddInteractionArea(module, {}, TalkingDistance);

    auto marks = WorldCanvas(module, {0, 2.75f, 0});
    // Placed on the canvas, so all three marks turn with it.
    marks.Add<BillBoarder>();
    marks.Add<HUDNeighbour>()._role = HUDNeighbour::Role::Yielding;  // Over the hunter's level where they would meet.
    // Each mark starts hidden and already has its pulse. The three are created with the same
    // anchor, so they are meant to be shown one at a time.
    const auto mark = [&marks](std::string_view icon) {
        auto picture = Icon(marks, icon, side::Touch).Hidden();
        Pulse(picture);
        return picture;
    };
    // One mark for each stage of a quest: not yet received, received but not complete, and
    // completed.
    npc._mark_BeforeReceived = mark("exclamation");
    npc._mark_ReceivedButNotComplete = mark("question");
    npc._mark_Completed = mark("check");
    return npc;
}

}  // namespace

void RegisterVillagers() {
    Model::Register(CaptainModel, Captain);
    Model::Register(ElderModel, Elder);
}

// The references returned by both helpers are dropped here, since nothing on NPC_Soldier is set
// from them.
void AddCaptain(Node& parent, Vec3 place) {
    Node& root = parent.AddChild("NPC_Soldier", place);
    root.Add<NPC_Soldier>();
    AddFigure(root, CaptainModel);
    AddQuestGiver(root, E_NpcType::Soldier);
}

void AddElder(Node& parent, Vec3 place) {
    Node& root = parent.AddChild("NPC_Cain", place);
    // Added before its parts exist; the two fields are filled in as the helpers return.
    auto& elder = root.Add<NPC_Cain>();
    elder._animator = AddFigure(root, ElderModel);
    elder._mainQuestNPCModule = AddQuestGiver(root, E_NpcType::Kein_Main);
}

}  // namespace Zentoria::Content
