/*
 * Builds a mushroom from two ellipsoids and registers a red one. The stalk carries the face and
 * belongs to "Hip", the cap with its spots belongs to "Head", and so the cap can nod over a face
 * that stays put. Arms and feet are added as pairs from the shape of one side.
 */
#include "content/models/Mushroom.h"

#include "content/kit/Face.h"

namespace Zentoria::Content {

using namespace kit;
using namespace kit::shapes;

Model MushroomModel(Color capColor) {
    constexpr Face Stalk{.center = {0, 0.42f, 0}, .radii = {0.34f, 0.38f, 0.31f}};
    // The dome is built from these radii and moved to this centre, and `Cap.Spot` measures on the
    // same ellipsoid. That keeps the spots on the surface when the cap changes.
    constexpr Face Cap{.center = {0, 0.8f, -0.03f}, .radii = {0.5f, 0.36f, 0.48f}};
    constexpr Color Flesh = Color::Hex(0xffeccb);

    Model mushroom = Rigged({.height = 1.15f,
                             .hip = {0, 0.12f, 0},
                             .neck = {0, 0.72f, 0},
                             .shoulder = {0.27f, 0.38f, 0},
                             .leg = {0.14f, 0.14f, 0}});
    mushroom.Add("Hip",
                 Stalk.Ball(12).Gradient(palette::Lighter(palette::CutWood, 0.4f), palette::Lighter(Flesh, 0.4f)) +
                     Stalk.Eyes({.size = 0.06f, .spread = 27, .pitch = 4, .frown = 18}) + Stalk.Smile(-19, 0.05f, -1) +
                     Stalk.Cheeks(48, -13, 0.045f));
    mushroom.AddPair("Arm", Tube({{0.26f, 0.38f, 0}, {0.44f, 0.3f, 0.05f}}, 0.06f, 0.055f, 5).Paint(Flesh));
    mushroom.AddPair("Leg", Dome({0.11f, 0.12f, 0.15f}, 6, 2).Shade(palette::Wood).At(0.15f, 0, 0.08f));

    // The underside closes the dome. Its rim is 0.5 wide and scaled by 0.96 in depth, which gives
    // 0.48, just the cap's own radii, so no gap shows at the edge.
    Shape cap =
        Dome(Cap.radii, 14, 4).Shade(capColor).At(Cap.center) + Lathe({{0.15f, -0.07f}, {0.44f, -0.06f}, {0.5f, 0}}, 14)
                                                                    .Scaled(1, 1, 0.96f)
                                                                    .Gradient(palette::CutWood, Flesh)
                                                                    .At(Cap.center);
    // Heading, height and size of each spot.
    for (const Vec3& spot : {Vec3(-18, 36, 0.11f), Vec3(42, 24, 0.08f), Vec3(70, 62, 0.095f), Vec3(-78, 27, 0.085f),
                             Vec3(-130, 52, 0.1f), Vec3(112, 24, 0.095f), Vec3(175, 26, 0.09f)}) {
        cap += Cap.Spot(Vec2(spot.z), palette::Cream, spot.x, spot.y);
    }
    // Pushed back, so that the face shows from above.
    mushroom.Add("Head", cap).Tilt("Head", {-20, 0, 0}).Tilt("Hip", {-6, 0, 0});
    return mushroom;
}

void RegisterMushroomModels() {
    // The lambda supplies the colour, as a recipe takes no arguments.
    Model::Register("Models/Enemies/Mushroom", [] { return MushroomModel(palette::Danger); });
}

}  // namespace Zentoria::Content
