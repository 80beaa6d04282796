/*
 * Builds the six costumes of the hunter as models and registers them under "Models/Hunter/". A
 * costume function starts from `Person::Body` and adds hair, hats, capes and the like to the
 * joints "Head", "Hip", "Tail" and "Arm". `RegisterHunterModels` pairs these functions with the
 * names in `HunterCostumes` and wraps each in a recipe that also calls `AddHunterTools`, so that
 * the tools are present whatever he wears. `BuildHunter` later loads a costume by the same path,
 * builds its joints on a node and puts the animator on that node. Registration therefore has to
 * come before the first build.
 */
#include "content/models/Hunter.h"

#include "content/clips/HunterAnimator.h"
#include "content/models/Person.h"
#include "engine/animation/Animator.h"

namespace Zentoria::Content {
namespace {

using namespace kit;
using namespace kit::shapes;
using Person::Head;

// Shared by registration and loading, which both append the costume's name. The trailing slash is
// part of it.
constexpr std::string_view Folder = "Models/Hunter/";

/// A broad lock of hair that is swept back and up.
Shape Lock(float size, float yaw, float pitch, float sweep) {
    const Shape lock = Tube(Bow({0, -0.04f, 0.1f}, {0, 0.12f, 0}, {0, 0.2f, -0.3f}, 2), 0.17f, 0, 5);
    return Head.Stick(lock.Scaled(size).Turned(0, sweep, 0), yaw, pitch);
}

Model Rookie() {
    constexpr Color HairColor = Color::Hex(0x96522a);
    Model hunter = Person::Body({});
    // Three locks stand near the middle line and are added once. The two at yaw 72 and 125 belong
    // to one side and are mirrored, which makes seven in all.
    const Shape crown = Lock(1.05f, -8, 64, 72) + Lock(0.95f, 180, 62, 180) + Lock(0.9f, 180, 22, 180) +
                        (Lock(0.95f, 72, 50, 110) + Lock(0.9f, 125, 30, 150)).Mirrored();
    // The ears are bare skin and are mirrored on their own. A method call binds tighter than `+`,
    // so `Mirrored` here touches the sphere and not the hair before it.
    hunter.Add("Head", Person::Hair(HairColor) +
                           crown.Gradient(palette::Darker(HairColor, 0.08f), palette::Lighter(HairColor, 0.16f)) +
                           Sphere(0.08f, 6).Paint(palette::Skin).At(0.45f, 1.17f, 0.06f).Mirrored());
    hunter.Add("Hip", Person::Scarf(palette::Danger) +
                          RoundedBox({0.4f, 0.38f, 0.22f}, 0.06f).Shade(palette::CutWood).At(0, 0.58f, -0.3f) +
                          Box({0.09f, 0.12f, 0.03f}).Paint(palette::Leather).At(0, 0.62f, -0.42f));
    // The loose end of the scarf, in the scarf's colour. It hangs on "Tail", whose pivot in
    // `Person::Body` is at (0, 0.88, -0.17), so it starts close to the point that it swings about.
    hunter.Add("Tail", Facet({{0, 0.03f}, {0.1f, -0.22f}, {0.02f, -0.44f}, {-0.07f, -0.22f}}, 0.05f, {0, -0.2f})
                           .Paint(palette::Danger)
                           .Turned(52, -28, 0)
                           .At(0.12f, 0.9f, -0.17f));
    return hunter;
}

Model Ranger() {
    constexpr Color Green = Color::Hex(0x1f8a5b);
    Model hunter = Person::Body({.shirt = Color::Hex(0xc9954f),
                                 .sleeves = palette::Cream,
                                 .gloves = palette::Leather,
                                 .trousers = palette::Darker(Green, 0.4f),
                                 .eyes = Person::Eyes(palette::Health)});
    const Shape cap = Lathe({{0.36f, 0}, {0.5f, 0.1f}, {0.42f, 0.07f}, {0.3f, 0.27f}, {0.12f, 0.42f}, {0, 0.52f}}, 9)
                          .Bent({0, 0, -0.3f})
                          .Scaled(0.95f, 1, 1.12f)
                          .Shade(Green);
    const Shape feather = Facet(Symmetric({{0, 0}, {0.09f, 0.26f}, {0.07f, 0.46f}, {0, 0.62f}}), 0.05f, {0, 0.3f})
                              .Gradient(palette::Danger, palette::Gold)
                              .Turned(-35, 20, -22)
                              .At(0.32f, 0.1f, 0.05f);
    // Cap and feather are modelled around the cap's own origin and then tilted and lifted as one,
    // so the feather keeps its place when the cap is moved.
    hunter.Add(
        "Head",
        Person::Hair(Color::Hex(0xffd25e)) + (cap + feather).Turned(-6, 0, 5).At(0, 1.5f, -0.02f) +
            Cone(0.08f, 0.27f, 4).Toward({1, 0.45f, -0.25f}).At(0.42f, 1.18f, 0.05f).Paint(palette::Skin).Mirrored());
    hunter.Add("Hip", Lathe({{0.33f, 0.7f}, {0.27f, 0.85f}, {0.12f, 0.94f}}, 8).Scaled(1, 1, 0.85f).Paint(Green));
    hunter.Add("Tail", Person::Cape(Green, 0.58f));
    return hunter;
}

Model Knight() {
    constexpr Color Royal = Color::Hex(0xe03a4a);
    Model hunter = Person::Body({.shirt = palette::Steel,
                                 .sleeves = palette::Iron,
                                 .gloves = palette::Steel,
                                 .trousers = palette::Iron,
                                 .boots = palette::Steel,
                                 .belt = Royal});
    // Modelled around the origin like a loose ring. The scaling, the tilt and the height of the
    // brow follow below, where it joins the hood. The plume is already in the model's coordinates
    // and is added as it is.
    const Shape visor = Lathe({{0.5f, 0}, {0.55f, 0.02f}, {0.48f, 0.15f}, {0.4f, 0.17f}}, 10).Paint(palette::Gold);
    const Shape plume = Tube(Bow({0, 1.7f, 0.1f}, {0, 2.12f, -0.15f}, {0, 1.62f, -0.62f}), 0.15f, 0.05f).Shade(Royal);
    hunter.Add("Head", Person::Hood(palette::Steel, 58, 68) +
                           visor.Scaled(0.98f, 0.8f, 0.94f).Turned(-14, 0, 0).At(0, 1.36f, -0.01f) + plume);
    hunter.AddPair("Arm", Dome({0.16f, 0.13f, 0.16f}, 7, 2)
                              .Gradient(palette::Gold, palette::Steel)
                              .Turned(0, 0, -30)
                              .At(0.29f, 0.75f, 0));
    hunter.Add("Hip", Facet(StarOutline(0.11f, 0.05f, 4), 0.08f).Paint(Royal).At(0, 0.67f, 0.21f));
    hunter.Add("Tail", Person::Cape(Royal, 0.72f));
    // A finish is given to a joint, not to a shape. Hood, visor and plume therefore share one, as
    // do the tunic, the belt and the star on "Hip".
    hunter.Finish("Head", finish::Item).Finish("Hip", finish::Item);
    return hunter;
}

Model Wizard() {
    constexpr Color Violet = Color::Hex(0x7a4fe0);
    Model hunter = Person::Body({.shirt = Violet,
                                 .boots = palette::Gold,
                                 .belt = palette::Gold,
                                 .hasRobe = true,
                                 .eyes = Person::Eyes(palette::Experience)});
    // The bend carries the tip from (0, 0.84, 0) to about (0.22, 0.78, -0.14), and the star is
    // placed there by hand. Whoever changes the bend or the height has to move the star too. The
    // gold band follows the profile just outside it: at height 0.18 the hat is about 0.318 wide
    // and the band 0.335.
    const Shape hat = Lathe({{0.3f, -0.02f},
                             {0.6f, -0.02f},
                             {0.6f, -0.02f},
                             {0.37f, 0.06f},
                             {0.37f, 0.06f},
                             {0.24f, 0.36f},
                             {0.12f, 0.62f},
                             {0, 0.84f}},
                            11)
                          .Bent({0.22f, -0.06f, -0.14f})
                          .Shade(Violet) +
                      Lathe({{0.385f, 0.05f}, {0.335f, 0.18f}}, 11).Paint(palette::Gold) +
                      Facet(StarOutline(0.15f, 0.07f), 0.09f).Paint(palette::Flame).At(0.24f, 0.8f, -0.14f);
    hunter.Add("Head", Person::Hair(Color::Hex(0xe8ecff)) + hat.Turned(-12, 0, 0).At(0, 1.53f, -0.05f));
    hunter.Add("Hip", Person::Scarf(palette::Gem));
    return hunter;
}

Model Ninja() {
    constexpr Color Night = Color::Hex(0x454d7d);
    constexpr Color Sash = Color::Hex(0xff5a3c);
    // The mouth is left out because the mask covers that part of the face.
    Model hunter = Person::Body(
        {.shirt = Night,
         .trousers = palette::Darker(Night, 0.4f),
         .boots = palette::Cream,
         .belt = Sash,
         .showsMouth = false,
         .eyes = {.size = 0.07f, .spread = 25, .pitch = -1, .tall = 1.15f, .frown = 18, .iris = palette::Gold}});
    // A cap of 72 degrees turned upside down, so it covers the face from the chin up to 108
    // degrees below the top. The hood below begins at 66 degrees, and the eyes look out of the gap
    // between the two. At 1.08 times the head's radii the mask also lies under the hood, which has
    // 1.15.
    const Shape mask = Shell(
                           Head.radii * 1.08f, [](float) { return 72.0f; }, 14, 4)
                           .Turned(180, 0, 0)
                           .Paint(Night)
                           .At(Head.center);
    // Wide enough to lie over the hood: at height 1.43 the hood is about 0.478 wide, the band 0.5.
    // A larger hood would swallow it.
    const Shape headband = Lathe({{0.46f, 0}, {0.5f, 0}, {0.43f, 0.13f}, {0.36f, 0.13f}}, 18)
                               .Scaled(1, 1, 0.95f)
                               .Paint(Sash)
                               .At(0, 1.43f, 0) +
                           Box({0.26f, 0.13f, 0.04f}).Turned(-24, 0, 0).Paint(palette::Steel).At(0, 1.5f, 0.445f);
    // One ribbon, used twice below with different turns. Both copies turn about the origin, where
    // the outline begins, and are then moved together, so they meet in one knot behind the head.
    const Shape ribbon =
        Facet({{0, 0}, {0.08f, 0.22f}, {0.02f, 0.52f}, {-0.07f, 0.24f}}, 0.05f, {0, 0.22f}).Paint(Sash);
    hunter.Add("Head", Person::Hood(Night, 66, 66) + mask + headband +
                           (ribbon.Turned(-35, 0, -48) + ribbon.Turned(-50, 0, -88)).At(0.05f, 1.5f, -0.42f));
    hunter.Add("Hip",
               Person::Scarf(Sash) +
                   Facet(StarOutline(0.3f, 0.1f, 4), 0.1f).Paint(palette::Steel).Turned(0, 0, 25).At(0, 0.62f, -0.26f));
    return hunter;
}

Model Viking() {
    constexpr Color Ginger = Color::Hex(0xf07c2a);
    Model hunter = Person::Body({.shirt = Color::Hex(0x1fa5a0),
                                 .sleeves = palette::Skin,
                                 .gloves = palette::Leather,
                                 .trousers = palette::Earth,
                                 .boots = palette::Bone,
                                 .showsMouth = false});
    // The horn is drawn for one side and mirrored before it is added. The parts are coloured one
    // by one for the same reason: a paint after the sum would cover them all.
    const Shape helmet = Dome({0.47f, 0.34f, 0.45f}, 10).Shade(palette::Stone) +
                         Lathe({{0.44f, -0.05f}, {0.5f, -0.05f}, {0.5f, 0.06f}, {0.44f, 0.08f}}, 10)
                             .Scaled(1, 1, 0.96f)
                             .Paint(palette::Gold) +
                         Tube(Bow({0.38f, 0.12f, 0}, {0.76f, 0.14f, 0}, {0.66f, 0.58f, 0.04f}, 3), 0.125f, 0, 5)
                             .Gradient(palette::CutWood, palette::Cream)
                             .Mirrored();
    const Shape beard = Lathe({{0, -0.34f}, {0.2f, -0.16f}, {0.33f, 0.04f}, {0, 0.1f}}, 8)
                            .Scaled(1.1f, 0.85f, 0.6f)
                            .Turned(-14, 0, 0)
                            .At(0, 0.98f, 0.26f);
    // The rim jumps from 50 to 128 degrees at a heading of 65, which leaves the face free and lets
    // the hair fall low at the sides and back. `Hood` blends between its two heights instead.
    const Shape mane =
        Shell(
            Head.radii * 1.08f, [](float heading) { return std::abs(heading) < 65 ? 50.0f : 128.0f; }, 10, 3)
            .At(Head.center);
    hunter.Add("Head", (beard + mane).Shade(Ginger) + helmet.Turned(-10, 0, 0).At(0, 1.43f, -0.02f) +
                           Head.Stick(Dome(Vec3(0.07f), 6, 2).Paint(palette::Blush), 0, -15));
    // The round shield is painted while it still lies flat, because the tests use its own
    // coordinates. Faces above 0.08 are the steel boss. The rest go by quarters: x 0.2 and z 0.1
    // give a positive product and `Danger`, x -0.2 and z 0.1 a negative one and `Cream`. Then it
    // is turned upright, with the boss to the rear, and moved to his back.
    hunter.Add("Hip", Lathe({{0.3f, 0}, {0.3f, 0.05f}, {0.1f, 0.07f}, {0, 0.14f}}, 8)
                          .PaintFaces([](const Shape::Vertex& face) {
                              return face.position.y > 0.08f
                                         ? palette::Steel
                                         : (face.position.x * face.position.z > 0 ? palette::Danger : palette::Cream);
                          })
                          .Turned(-90, 0, 0)
                          .At(0, 0.6f, -0.22f));
    return hunter;
}

}  // namespace

void AddHunterTools(Model& hunter) {
    // A tool is modelled with the grip at the origin and the handle along z, and its head is moved
    // to `length`. The handle starts 0.14 behind the grip and ends 0.08 beyond the head's origin:
    // for the axe it runs from -0.14 to 0.7. Shapes are given in the model's coordinates, so the
    // finished tool is moved to the hand, where its joint has its pivot. The joint hangs below
    // "HandR" and so needs a body with that joint.
    const auto add = [&hunter](std::string_view name, float length, const Shape& head) {
        const Shape handle = Rod({0, 0, -0.14f}, {0, 0, length + 0.08f}, 0.04f, 5).Paint(palette::Wood);
        hunter.Joint(name, Person::Hand, "HandR")
            .Hide(name)
            .Add(name, (handle + head.At(0, 0, length)).At(Person::Hand));
    };
    // Blades that are swung level lie level, with their edge to his left.
    add("Axe", 0.62f,
        Extrude({{0.1f, -0.08f},
                 {0.1f, 0.08f},
                 {-0.1f, 0.08f},
                 {-0.3f, 0.2f},
                 {-0.36f, 0},
                 {-0.3f, -0.2f},
                 {-0.1f, -0.08f}},
                0.1f, 0.03f)
            .Gradient(palette::White, palette::Iron, Math::Right)
            .Turned(90, 0, 0));
    // Mirroring swaps only left and right, so the upright point is first laid on its side,
    // doubled, and then turned upright again. The tip goes from (0, 0.42, -0.14) to (-0.42, 0,
    // -0.14), gains a twin at 0.42, and the pair ends above and below the handle, with both tips
    // bent back towards the hand.
    add("Pickaxe", 0.7f,
        Tube(Bow({}, {0, 0.25f, 0}, {0, 0.42f, -0.14f}, 2), 0.08f, 0, 4)
            .Gradient(palette::Iron, palette::Steel)
            .Turned(0, 0, 90)
            .Mirrored()
            .Turned(0, 0, 90));
    add("Sickle", 0.3f,
        Extrude({{0.05f, 0},
                 {0.16f, 0.26f},
                 {0.04f, 0.5f},
                 {-0.22f, 0.56f},
                 {-0.46f, 0.38f},
                 {-0.2f, 0.42f},
                 {-0.03f, 0.38f},
                 {0.02f, 0.24f},
                 {-0.05f, 0}},
                0.04f)
            .Paint(palette::Steel)
            .Turned(90, 0, 0));
    add("Hammer", 0.4f, BevelledBox({0.17f, 0.32f, 0.17f}, 0.03f).Shade(palette::Stone));
}

void BuildHunter(Node& node, std::string_view costume) {
    // `costume` has to be spelled as in `HunterCostumes`, since the path is put together just as
    // it was for registering.
    Model::Load(fmt::format("{}{}", Folder, costume))->Build(node);
    node.Add<Animator>(HunterAnimator());
}

void RegisterHunterModels() {
    // The order is that of `HunterCostumes`, not that of the functions above: index 0 is "Hunter"
    // and gets `Rookie`, index 3 is "Ninja". The shared size stops a surplus entry at compile
    // time, but with too few entries the rest would be null pointers, and swapped ones still
    // compile.
    constexpr std::array<Model (*)(), HunterCostumes.size()> Tailors{Rookie, Ranger, Knight, Ninja, Wizard, Viking};
    for (std::size_t index = 0; index < Tailors.size(); ++index) {
        // The recipe captures the function pointer by value, because the loop's variables are gone
        // by the time it runs.
        Model::Register(fmt::format("{}{}", Folder, HunterCostumes[index]), [dress = Tailors[index]] {
            Model hunter = dress();
            AddHunterTools(hunter);
            return hunter;
        });
    }
}

}  // namespace Zentoria::Content
