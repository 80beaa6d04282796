/*
 * Assembles the chest, campfire, chest house, smithy, portal and costume shop from simple painted
 * shapes. Small helpers return a shape or add to a model they are handed, and each builder returns
 * a finished model by value, so nothing is kept between calls. Still parts go straight into the
 * model, while parts under a joint's name go with that joint. A shape on a joint is still placed
 * in the model's coordinates, so the joint's position is usually given twice, once to the joint
 * and once to the shape. Transforms apply in the order they are written, so moving and then
 * turning swings a shape around the origin.
 */
#include <array>

#include "content/buildings/BuildingModels.h"
#include "content/buildings/Carpentry.h"

// The buildings where the hunter himself has business.
namespace Zentoria::Content {

using namespace kit;
using namespace kit::shapes;
using namespace carpentry;

namespace {

constexpr Color Trodden = palette::Darker(palette::Path, 0.08f);
constexpr Color Slate = Color::Hex(0x4a6aa8);
constexpr Color Teal = Color::Hex(0x22b0a6);
constexpr Color Crimson = Color::Hex(0xd8404a);
constexpr Color Violet = Color::Hex(0x8a5ae8);

/// Round, with cloth of two colours.
Shape Striped(const std::vector<Vec2>& profile, Color first, Color second) {
    // Used for both the lathe and the stripes, so that a stripe is as wide as one side. It has to
    // be even, or two stripes of one colour would meet where the circle closes.
    constexpr int Sides = 12;
    return Lathe(profile, Sides).Flat().PaintFaces([=](const Shape::Vertex& face) {
        // Each side covers 30 degrees. A face at heading 45 gives 405 * 12 / 360 = 13.5, so sector
        // 13, which is odd and takes the second colour; one at -45 gives 10.5, so sector 10 and
        // the first. The added full turn is twelve sectors and doesn't change which colour comes
        // out.
        return Math::FloorToInt((Math::Heading(face.position) + 360.0f) * Sides / 360.0f) % 2 == 0 ? first : second;
    });
}

Shape Firewood(float size) {
    // One log leans from the rim up to the middle and is copied five times around the y axis. The
    // bed of embers is scaled along with the logs, so Firewood(1.15f) has a bed of radius 0.83.
    return (Log({0.62f, 0.08f, 0}, {0.05f, 0.6f, 0}, 0.11f).Around(5) +
            Disc(0.72f, 8).Paint(palette::Lava).At(0, 0.09f, 0))
        .Scaled(size);
}

Shape Key() {
    // The empty colours given to the blocks don't matter, because the closing Paint covers the
    // whole key in gold.
    return (Torus(0.26f, 0.09f, 8, 3).Flat().Turned(90, 0, 0).At(0, 0.95f, 0) + Block({0.14f, 0.72f, 0.14f}, {}) +
            Block({0.3f, 0.12f, 0.12f}, {}).At(0.18f, 0.02f, 0).Repeated(2, {0, 0.22f, 0}))
        .Paint(palette::Gold);
}

Shape Anvil() {
    const Shape iron = Extrude(
        {{-0.3f, 0}, {0.3f, 0}, {0.14f, 0.2f}, {0.62f, 0.46f}, {-0.42f, 0.46f}, {-0.42f, 0.3f}, {-0.14f, 0.2f}}, 0.34f);
    // The iron stands on a stump 0.4 high and its outline is 0.46 high, so the working face is at
    // 0.86. SmithyModel lays the hot iron at that height and has to follow if either number
    // changes.
    return Log({}, {0, 0.4f, 0}, 0.42f) + iron.Gradient(palette::Basalt, palette::Stone).At(0, 0.4f, 0);
}

Shape Sword(float length) {
    // Drawn one unit long from pommel to tip, so that scaling by `length` makes exactly that
    // length. The thickness grows with it.
    return (Facet(Symmetric({{0.09f, 0.28f}, {0.11f, 0.84f}, {0, 1}}), 0.07f, {0, 0.6f}).Paint(palette::Steel) +
            Block({0.4f, 0.08f, 0.09f}, palette::Gold).At(0, 0.22f, 0) + Block({0.07f, 0.24f, 0.07f}, Crimson))
        .Scaled(length);
}

// Adds the joints "Embers", "Fire" and "Smoke" to the model it is given, all placed relative to
// `at`.
void AddFurnace(Model& smithy, Vec3 at, float chimneyHeight) {
    smithy.Add((StoneWalls({1.5f, 1.3f, 1.4f}, Color::Hex(0xb9705a)) +
                Block({1.6f, 0.5f, 1.5f}, palette::Iron).Tapered(0.55f).At(0, 1.3f, 0) +
                Chimney(0.8f, chimneyHeight).At(0, 1.7f, 0) + Arch(1.0f, 0.98f, 0.14f, Shadow).At(0, 0.2f, 0.72f))
                   .At(at));
    smithy.Joint("Embers", at).Finish("Embers", finish::Glowing);
    // Smaller than the dark mouth behind it but deeper, 0.18 against 0.14, so that the glow isn't
    // hidden inside the shadow.
    smithy.Add("Embers",
               Arch(0.78f, 0.82f, 0.18f, {}).Gradient(palette::Flame, palette::Lava).At(at + Vec3(0, 0.24f, 0.72f)));
    smithy.Joint("Fire", at + Vec3(0, 0.3f, 0.85f)).Resize("Fire", 0.4f);
    // The chimney starts at 1.7, so the smoke leaves 0.2 above its top. With a chimney of 0.9 that
    // is a height of 2.8.
    smithy.Joint("Smoke", at + Vec3(0, 1.9f + chimneyHeight, 0));
}

Shape Mannequin(Color dress) {
    return Block({0.07f, 0.4f, 0.07f}, Timber) +
           Lathe({{0, 0.3f}, {0.36f, 0.3f}, {0.15f, 0.72f}, {0.24f, 0.95f}, {0, 1.04f}}, 6).Flat().Paint(dress) +
           Sphere(0.17f, 6).Paint(palette::CutWood).At(0, 1.16f, 0);
}

}  // namespace

Model HomeChest() {
    // The upper back edge of the box, which is 0.55 high and 0.8 deep. The lid has to turn about
    // this line to open without cutting through the box.
    constexpr Vec3 Hinge{0, 0.55f, -0.4f};
    Model chest(finish::Scenery);
    // A thin dark plate reaches 0.015 above the box and leaves a rim of 0.08 around it, which
    // makes a solid block look hollow once the lid is up. The flame-coloured mound lies on that
    // plate.
    chest.Add(Block({1.2f, 0.55f, 0.8f}, palette::Wood) +
              Block({0.14f, 0.54f, 0.86f}, palette::Gold).At(0.43f, 0, 0).Mirrored() +
              Block({1.04f, 0.02f, 0.64f}, Shadow).At(0, 0.545f, 0) +
              Dome({0.45f, 0.16f, 0.27f}, 6, 2).Flat().Paint(palette::Flame).At(0, 0.56f, 0));
    chest.Joint("Lid", Hinge)
        .Add("Lid", ChestLid({1.24f, 0.36f, 0.84f}, palette::Wood, palette::Gold).At(0, Hinge.y, 0) +
                        Block({0.2f, 0.26f, 0.08f}, palette::Gold).At(0, 0.42f, 0.44f));
    return chest;
}

// Tiers 1 and 2 share a ring of stones on the ground, and any higher tier gets the raised bowl and
// the pavilion. `hearth` carries the height of the fire over to the joints that follow.
Model BonfireModel(int tier) {
    Model camp(finish::Scenery);
    const Shape seat = Log({-0.6f, 0.22f, 0}, {0.6f, 0.22f, 0}, 0.24f);
    float hearth = 0.0f;
    if (tier < 3) {
        for (int stone = 0; stone < 9; ++stone) {
            // Nine stones at steps of 40 degrees close the circle. The index is also the seed,
            // which gives each stone its own shape, the same on every call.
            camp.Add(
                Boulder({0.3f, 0.24f, 0.27f}, stone).At(0, 0, 0.92f).Turned(0, 40.0f * static_cast<float>(stone), 0));
        }
        camp.Add(Disc(0.95f, 9).Paint(palette::Basalt).At(0, 0.06f, 0) + Firewood(1.0f));
    } else {
        // Lifts the fire into the bowl, whose floor is at 0.72. The firewood goes 0.05 lower, to
        // 0.7, so that it sinks slightly into the floor and doesn't float.
        hearth = 0.75f;
        camp.Add(Drum(1.35f, 1.25f, 0.22f).Flat().Paint(palette::Stone).Speckled() +
                 Lathe({{0.8f, 0.2f}, {0.7f, 0.42f}, {1.05f, 0.75f}}, 8).Flat().Paint(palette::Iron) +
                 Lathe({{1.05f, 0.75f}, {1.12f, 0.92f}, {0.92f, 0.92f}, {0.8f, 0.72f}, {0, 0.72f}}, 8)
                     .Flat()
                     .Paint(palette::Gold) +
                 Firewood(1.15f).At(0, hearth - 0.05f, 0));
    }
    // The fire grows with the tier: 0.82, 0.99 and 1.16.
    camp.Joint("Fire", {0, hearth + 0.2f, 0}).Resize("Fire", 0.65f + 0.17f * static_cast<float>(tier));
    camp.Joint("Smoke", {0, hearth + 1.7f, 0}).Resize("Smoke", 0.7f);

    constexpr Vec3 TentPlace{-0.3f, 0, -3.1f};
    if (tier == 1) {
        camp.Add(seat.Turned(0, 20, 0).At(-0.7f, 0, -1.9f));
        camp.Joint("Solid", {-0.7f, 0, -1.9f}).Resize("Solid", 0.4f);
    } else if (tier == 2) {
        // A roof has its ridge along x, so a quarter turn brings one gable to the front, where the
        // dark wedge serves as the entrance.
        const Shape tent = Roof({2.3f, 1.75f, 2.6f}, Color::Hex(0xf2a03c), palette::Cream).Turned(0, 90, 0) +
                           Wedge({1.0f, 1.25f, 0.1f}).Paint(Shadow).At(0, 0, 0.9f);
        const Shape spit = Beam({1.15f, 0, 0}, {1.05f, 1.75f, 0}, 0.1f, Timber).Mirrored() +
                           Beam({-1.3f, 1.6f, 0}, {1.3f, 1.6f, 0}, 0.07f, palette::Iron);
        camp.Add(tent.At(TentPlace) + spit + Barrel(0.8f).At(1.4f, 0, -2.9f));
        // The joint is at the height of the spit, 1.6, so the pot and its hook swing from the bar
        // and not about their own middle.
        camp.Joint("Swing", {0, 1.6f, 0})
            .Add(
                "Swing",
                Lathe({{0, 0.95f}, {0.3f, 1.02f}, {0.36f, 1.22f}, {0.28f, 1.36f}, {0, 1.32f}}, 7).Shade(palette::Iron) +
                    Beam({0, 1.3f, 0}, {0, 1.6f, 0}, 0.04f, palette::Iron));
        camp.Joint("Solid", TentPlace).Resize("Solid", 1.2f);
    } else {
        const Shape pavilion =
            Striped({{1.45f, 0}, {1.35f, 1.35f}}, palette::Cream, Plaster) +
            Striped({{1.6f, 1.1f}, {1.62f, 1.35f}, {0.65f, 2.0f}, {0, 2.8f}}, Crimson, palette::Cream) +
            Wedge({1.1f, 1.2f, 0.3f}).Paint(Shadow).At(0, 0, 1.32f);
        camp.Add(pavilion.At(TentPlace) + Barrel(0.85f).At(1.6f, 0, -2.8f) +
                 Crate(0.6f).Turned(0, 25, 0).At(-2.1f, 0, -2.7f));
        // The pavilion's peak is at 2.8, so the pole starts 0.1 inside the cloth and shows no gap.
        AddFlag(camp, "Flag", TentPlace + Math::Up * 2.7f, 0.8f, palette::Gold);
        AddFlag(camp, "Flag2", {-2.0f, 0, -2.0f}, 2.5f, palette::Blue);
        camp.Joint("Solid", TentPlace).Resize("Solid", 1.5f);
    }
    return camp;
}

Model ChestHouseModel(int tier) {
    struct Style {
        Vec3 size;
        Color planks;
        Color bands;
    };
    constexpr auto Styles = std::to_array<Style>({{{3.1f, 1.45f, 2.0f}, palette::Wood, palette::Iron},
                                                  {{3.5f, 1.7f, 2.3f}, Teal, palette::Steel},
                                                  {{3.6f, 2.0f, 2.5f}, Crimson, palette::Gold}});
    // `tier` has to be 1 to 3, as it picks the row directly.
    const auto& [size, planks, bands] = Styles[tier - 1];
    const float front = size.z / 2;
    const float lidHeight = size.z * 0.42f;

    // The house is itself a chest.
    Model house(finish::TallScenery);
    // Log walls are made 0.3 shallower than framed ones, since the door and window stay at front +
    // 0.04 in every tier. At tier 1 that is 1.04, which leaves 0.19 for the logs to bulge beyond
    // their nominal face at 0.85.
    house.Add(Yard({2.3f, 1.8f}, Trodden) + Slab({size.x + 0.35f, 0.2f, size.z + 0.35f}, palette::Stone) +
              (tier == 1 ? LogWalls(size - Vec3(0, 0, 0.3f)) : FramedWalls(size)) +
              ChestLid({size.x + 0.3f, lidHeight, size.z + 0.3f}, planks, bands).At(0, size.y + 0.1f, 0) +
              Block({size.x + 0.4f, 0.17f, size.z + 0.42f}, bands).At(0, size.y - 0.04f, 0) +
              Door(planks).At(size.x / 2 - 0.75f, 0.1f, front + 0.04f) +
              Window().At(-size.x / 2 + 0.65f, 0.9f, front + 0.04f));
    const Shape lock = Slab({0.62f, 0.72f, 0.16f}, palette::Gold) + Arch(0.18f, 0.38f, 0.2f, Shadow).At(0, 0.16f, 0);
    house.Add(lock.At(0, size.y - 0.25f, front + 0.24f));
    // The lid starts 0.1 above the walls, so the key hovers 0.15 over its top. At tier 1 that is
    // 1.45 + 0.84 + 0.25 = 2.54.
    const Vec3 top{0, size.y + lidHeight + 0.25f, 0};
    house.Joint("Sign", top).Add("Sign", Key().Scaled(0.7f + 0.15f * static_cast<float>(tier)).At(top));

    if (tier >= 2) {
        house.Add(Crate(0.55f).Turned(0, 20, 0).At(-0.5f, 0.1f, front + 0.3f));
    }
    if (tier == 3) {
        const Shape tower = Drum(0.55f, 0.48f, 3.2f, 7).Flat().Paint(palette::Stone).Speckled() +
                            Cone(0.74f, 1.1f, 7).Flat().Paint(Teal).At(0, 3.2f, 0) +
                            Arch(0.26f, 0.5f, 0.1f, palette::Flame).At(0, 2.45f, 0.47f);
        house.Add(tower.At(1.85f, 0, -1.0f).Mirrored());
        // Mirroring copies the tower but not a joint, so the two flags are added one by one under
        // different names. Both start 0.2 below the tips of the cones, which are at 4.3.
        AddFlag(house, "Flag", {1.85f, 4.1f, -1.0f}, 0.8f, palette::Gold);
        AddFlag(house, "Flag2", {-1.85f, 4.1f, -1.0f}, 0.8f, palette::Gold);
    }
    return house;
}

Model SmithyModel(int tier) {
    Model smithy(finish::TallScenery);
    smithy.Add(Yard({2.35f, 1.85f}, palette::Darker(palette::Path, 0.25f)));
    AddFurnace(smithy, {-1.2f, 0, -0.3f}, 0.2f + 0.7f * static_cast<float>(tier));

    constexpr Vec3 AnvilPlace{-0.25f, 0, 1.25f};
    // The hammer turns about this point. Its head is 0.72 further along x, almost over the middle
    // of the anvil, and reaches down to 0.90, where it meets the hot iron whose top is at 0.91.
    constexpr Vec3 Grip = AnvilPlace + Vec3(-0.75f, 1.08f, 0);
    smithy.Add(Anvil().At(AnvilPlace) + Beam(Math::Flat(Grip), Grip + Math::Up * 0.1f, 0.14f, Timber) +
               Block({0.4f, 0.05f, 0.12f}, palette::Fire).At(AnvilPlace + Math::Up * 0.86f));
    smithy.Joint("Hammer", Grip)
        .Add("Hammer", (Beam({-0.15f, 0, 0}, {0.7f, 0, 0}, 0.08f, palette::CutWood) +
                        Box({0.26f, 0.36f, 0.26f}).Paint(palette::Steel).At(0.72f, 0, 0))
                           .At(Grip));

    if (tier == 1) {
        const Shape post = Block({0.16f, 1.75f, 0.16f}, Timber);
        // One post becomes two by mirroring and four by the half turn, one for each corner. They
        // run 0.05 up into the roof, which starts at 1.7.
        smithy.Add((post.At(0.9f, 0, 0.7f).Mirrored().Around(2) +
                    Roof({2.3f, 0.75f, 2.0f}, Slate, palette::Wood).At(0, 1.7f, 0) +
                    Block({1.8f, 1.1f, 0.1f}, palette::Wood).At(0, 0, -0.7f) +
                    Block({1.5f, 0.1f, 0.12f}, palette::CutWood).At(0, 0.6f, 0.75f) +
                    Sword(1.15f).Turned(-8, 0, 0).At(-0.35f, 0, 0.92f).Repeated(3, {0.42f, 0, 0}))
                       .At(0.85f, 0, -0.3f));
        return smithy;
    }

    constexpr Vec3 House{0.8f, 0, -0.2f};
    // Tier 2 puts the roof straight on the stone walls. Tier 3 adds a framed floor from 1.68 to
    // 2.93, so the roof starts just below its top.
    const float eaves = tier == 2 ? 1.7f : 2.9f;
    // The sword is lowered by 0.55 before it is tilted, so it turns about a point near its middle
    // and its mirror image crosses it there.
    Shape house = StoneWalls({2.4f, 1.7f, 2.3f}) + Door().At(0.4f, 0.05f, 1.17f) +
                  Roof({2.8f, 1.25f, 3.0f}, Slate, Plaster).Turned(0, 90, 0).At(0, eaves, 0) +
                  (Sword(1.25f).At(0, -0.55f, 0).Turned(0, 0, 42).Mirrored()).At(0, eaves + 0.42f, 1.3f);
    if (tier == 3) {
        house += FramedWalls({2.55f, 1.25f, 2.4f}).At(0, 1.68f, 0) + Window().At(0.55f, 2.25f, 1.22f).Mirrored();
        // The flag goes straight into the smithy, so it needs the offset `House`, which the other
        // parts get when the finished house is added below.
        AddFlag(smithy, "Flag", House + Vec3(0, eaves + 1.3f, 0.9f), 1.0f, Crimson);
    }
    smithy.Add(house.At(House) + Barrel(0.7f).At(-1.75f, 0, 0.95f));
    return smithy;
}

Model PortalModel() {
    constexpr Vec3 Middle{0, 1.75f, 0};
    constexpr float Radius = 1.4f;
    constexpr int Stones = 10;
    Model portal(finish::TallScenery);
    portal.Add(Drum(2.0f, 1.9f, 0.1f, 10).Flat().Paint(palette::Stone).Speckled().Scaled(1, 1, 0.62f) +
               Slab({0.9f, 0.8f, 0.95f}, palette::Iron).At(1.25f, 0.05f, 0).Mirrored());
    portal.Joint("Light", Middle).Finish("Light", finish::Glowing);
    for (int stone = 0; stone < Stones; ++stone) {
        const float angle = 360.0f * static_cast<float>(stone) / Stones;
        const bool isLarge = stone % 2 == 0;
        const Shape block = BevelledBox(isLarge ? Vec3(0.9f, 0.6f, 0.75f) : Vec3(0.95f, 0.42f, 0.55f), 0.08f)
                                .Paint(isLarge ? palette::Lighter(palette::Stone, 0.25f) : palette::Stone);
        // The stone is first moved up to the radius, then turned about the centre, and only then
        // lifted to `Middle`. Stones are 36 degrees apart, starting from the top, and the even
        // ones are large.
        portal.Add(block.At(0, Radius, 0).Turned(0, 0, angle).At(Middle));
        if (isLarge) {
            // Takes the same path as its stone, so it stays on it. Its depth of 0.38 is just
            // beyond the large stone's front at 0.375.
            portal.Add("Light", Facet(StarOutline(0.2f, 0.11f, 2), 0.12f)
                                    .Paint(palette::Gem)
                                    .At(0, Radius, 0.38f)
                                    .Turned(0, 0, angle)
                                    .At(Middle));
        }
    }
    // Coloured by distance from the origin, so it must be painted before it is moved to `Middle`.
    const Shape pool = Disc(Radius - 0.1f, 14).Paint([](const Shape::Vertex& vertex) {
        return Math::Lerp(palette::Gem, Violet, Math::Length(vertex.position) / (Radius - 0.2f));
    });
    portal.Add("Light", pool.TwoSided().Turned(90, 0, 0).At(Middle));

    const Shape arm =
        Tube(Bow({0.3f, 0, -0.1f}, {0.75f, 0, 0.55f}, {-0.15f, 0, 1.12f}, 4), 0.09f, 0.02f, 3).Scaled(1, 0.3f, 1);
    // A joint of its own lets the swirl turn apart from the pool. It is 0.05 in front, so the two
    // surfaces don't coincide.
    portal.Joint("Swirl", Middle).Finish("Swirl", finish::Glowing);
    portal.Add(
        "Swirl",
        arm.Paint(palette::Lighter(palette::Gem, 0.7f)).Around(7).Turned(90, 0, 0).At(Middle + Vec3(0, 0, 0.05f)));
    portal.Joint("Sign", {0, 3.6f, 0})
        .Add("Sign", Crystal(0.24f, 0.75f).Gradient(Violet, palette::Gem).At(0, 3.55f, 0));
    portal.Joint("Magic", Middle + Vec3(0, -0.9f, 0.5f)).Resize("Magic", 1.1f);
    return portal;
}

Model CostumeShopModel() {
    constexpr Color Rose = Color::Hex(0xf0609c);
    Model shop(finish::TallScenery);
    shop.Add(Yard({2.3f, 1.85f}, Trodden) +
             (FramedWalls({3.5f, 2.1f, 2.0f}, palette::Lighter(palette::Blossom, 0.6f)) +
              Roof({4.0f, 1.0f, 2.5f}, Violet, Plaster).At(0, 2.1f, 0) + Door(Rose).At(1.1f, 0.05f, 1.02f) +
              Block({1.8f, 1.1f, 0.08f}, palette::Ice).At(-0.6f, 0.4f, 1.0f) +
              Awning({2.1f, 0.65f}, Rose).At(-0.6f, 1.95f, 1.08f))
                 .At(0, 0, -0.4f) +
             Mannequin(palette::Blue).At(-1.55f, 0, 1.35f) + Mannequin(palette::Gold).At(-0.75f, 0, 1.4f) +
             Mannequin(palette::Foliage).At(0.05f, 0, 1.35f));

    // The roof ends at 2.1 + 1.0 = 3.1, so the hat sits 0.2 above it. The z of -0.4 repeats the
    // shift of the house and has to change with it.
    constexpr Vec3 Ridge{0, 3.3f, -0.4f};
    const Shape hat = Lathe({{0, 0},
                             {0.85f, 0.03f},
                             {0.85f, 0.03f},
                             {0.48f, 0.12f},
                             {0.48f, 0.12f},
                             {0.56f, 0.9f},
                             {0.56f, 0.9f},
                             {0, 0.92f}})
                          .Shade(Rose) +
                      Lathe({{0.5f, 0.12f}, {0.53f, 0.34f}}).Paint(palette::Gold) +
                      Facet(Symmetric({{0, 0}, {0.16f, 0.45f}, {0.12f, 0.8f}, {0, 1.05f}}), 0.08f, {0, 0.5f})
                          .Paint(palette::Cream)
                          .Turned(0, 0, -22)
                          .At(0.5f, 0.2f, 0);
    shop.Joint("Sign", Ridge).Add("Sign", hat.Turned(0, 0, 9).At(Ridge));
    return shop;
}

}  // namespace Zentoria::Content
