/*
 * Builds the slime and its king on one common body and registers both. `Blob` rigs the jelly and
 * adds the body, then `SlimeModel` or `SlimeKingModel` puts a face on "Hip" and a drop or crown on
 * "Head". All of them measure on the ellipsoid `Jelly`.
 */
#include "content/models/Slime.h"

#include "content/kit/Face.h"

namespace Zentoria::Content {
namespace {

using namespace kit;
using namespace kit::shapes;

constexpr Face Jelly{.center = {0, 0.3f, 0}, .radii = {0.47f, 0.42f, 0.45f}};

Model Blob(Color color, float height) {
    // The jelly finish is set for the whole rig here, and a joint that should look different is
    // changed afterwards.
    Model slime = Rigged({.height = height, .hip = {0, 0.2f, 0}, .neck = {0, 0.64f, 0}}, finish::Jelly);
    // The face's own ellipsoid, with its underside spread out on the ground.
    const Shape body = Jelly.Ball(16).Warped([](Vec3 point) {
        // The ellipsoid would reach down to -0.12, so its lower half is pressed flat. `sag` runs
        // from 0 at the centre to 1 at the bottom: a point at 0.09 has 0.5, moves up to 0.15 and
        // out by a factor of 1.2. The lowest point ends at 0.
        const float sag = Math::InverseLerp(Jelly.center.y, Jelly.center.y - Jelly.radii.y, point.y);
        return Vec3(point.x * (1 + 0.4f * sag), sag > 0 ? Jelly.center.y * (1 - sag) : point.y,
                    point.z * (1 + 0.4f * sag));
    });
    slime.Add("Hip", body.Gradient(palette::Darker(color, 0.18f), palette::Lighter(color, 0.2f)));
    return slime;
}

}  // namespace

Model SlimeModel(Color color) {
    Model slime = Blob(color, 0.9f);
    // The pitches are above 0 because the warp leaves the upper half as it was. Further down, the
    // features would no longer lie on the surface.
    slime.Add("Hip", Jelly.Eyes({.size = 0.082f, .spread = 26, .pitch = 26, .iris = palette::Darker(color, 0.2f)}) +
                         Jelly.Cheeks(45, 9, 0.066f, Math::Lerp(color, palette::Blush, 0.75f)) +
                         Jelly.Mouth(14, 0.075f));
    slime.Add("Head", Lathe({{0.2f, 0}, {0.11f, 0.11f}, {0.075f, 0.21f}, {0.05f, 0.28f}, {0, 0.31f}}, 8)
                          .Bent({0.1f, 0, -0.1f})
                          .Gradient(palette::Lighter(color, 0.15f), palette::Lighter(color, 0.35f))
                          .At(0, 0.645f, 0));
    slime.Finish("Head", finish::Creature);
    return slime;
}

Model SlimeKingModel(Color color) {
    Model king = Blob(color, 1.0f);
    king.Add("Hip", Jelly.Eyes({.size = 0.068f, .spread = 25, .pitch = 24, .frown = 22, .iris = palette::Gold}) +
                        Jelly.Mouth(10, 0.115f, true));
    // One point of the crown, moved out from the axis so that `Around` can set five of them in a
    // ring.
    const Shape point = Cone(0.075f, 0.17f, 4).Turned(14, 0, 0).At(0, 0.09f, 0.165f).Shade(palette::Gold).Flat();
    const Shape crown = Lathe({{0.19f, 0}, {0.225f, 0.11f}, {0.225f, 0.11f}, {0.14f, 0.11f}}).Shade(palette::Gold) +
                        point.Around(5) + Dome({0.15f, 0.09f, 0.15f}, 8, 2).Paint(palette::Danger).At(0, 0.1f, 0) +
                        Sphere(0.045f, 4).Flat().Paint(palette::Danger).At(0, 0.06f, 0.21f);
    // The measures above are those of a normal slime. Resizing "Rig" doubles body, face and crown
    // together.
    king.Add("Head", crown.Turned(-10, 0, -8).At(0.03f, 0.67f, -0.04f)).Resize("Rig", 2);
    return king;
}

void RegisterSlimeModels() {
    Model::Register("Models/Enemies/Slime", [] { return SlimeModel(Color::Hex(0xa862f5)); });
    Model::Register("Models/Enemies/SlimeKing", [] { return SlimeKingModel(Color::Hex(0x22c3d6)); });
}

}  // namespace Zentoria::Content
