/*
 * Builds four spiders and registers them by path. Spider makes the whole animal from three colours
 * and a material; the meadow spider is that base unchanged, and the others add thorns, gems or a
 * crown. Spots and thorns are placed by heading and pitch on Head or Abdomen, so they follow when
 * either is reshaped.
 */
#include "content/models/creatures/Creatures.h"
#include "content/models/creatures/Features.h"

namespace Zentoria::Content::Creatures {
namespace {

constexpr Face Head{.center = {0, 0.36f, 0.22f}, .radii = {0.27f, 0.23f, 0.24f}};
constexpr Face Abdomen{.center = {0, 0.5f, -0.24f}, .radii = {0.34f, 0.3f, 0.36f}};

Model Spider(Color shell, Color limbs, Color markings, const Material& material = finish::Creature) {
    Model spider = Rigged({.height = 0.9f,
                           .hip = {0, 0.3f, 0},
                           .neck = {0, 0.32f, 0.1f},
                           .shoulder = {0.15f, 0.28f, 0.12f},
                           .leg = {0.15f, 0.28f, 0},
                           .tail = {0, 0.35f, -0.05f}},
                          material);
    const Shape fang = Spike(0.04f, 0.14f, palette::Cream, 3).Turned(150, 0, 0).At(0.08f, 0.27f, 0.41f);
    spider.Add("Head", Head.Ball().Shade(palette::Lighter(limbs, 0.1f)) + fang.Mirrored() +
                           Head.Spot(Vec2(0.028f), markings, 14, 50).Mirrored() +
                           Head.Eyes({.size = 0.05f, .spread = 27, .pitch = 16, .tall = 1.2f, .hasWhites = true}));
    spider.Add("Tail", Abdomen.Ball().Shade(shell) + Abdomen.Spot({0.1f, 0.12f}, markings, 0, 62) +
                           Abdomen.Spot({0.08f, 0.1f}, markings, 180, 55) +
                           Abdomen.Spot(Vec2(0.07f), markings, 80, 42).Mirrored());

    // One leg, drawn along x from the body over a raised knee to a foot at y 0, serves for all
    // six: one a side in "Arm", two a side in "Leg". Turning about the vertical axis fans them out
    // and keeps the feet on the ground.
    const Shape leg = Tube({{0.12f, 0.28f, 0}, {0.44f, 0.44f, 0}, {0.62f, 0, 0}}, 0.065f, 0.025f, 4)
                          .Gradient(palette::Darker(limbs, 0.3f), limbs);
    spider.AddPair("Arm", leg.Turned(0, -42, 0).At(0.03f, 0, 0.1f));
    spider.AddPair("Leg", leg.Turned(0, -5, 0).At(0, 0, 0.04f) + leg.Turned(0, 32, 0));
    return spider.Tilt("Head", {-10, 0, 0});
}

Model SandSpider() {
    Model spider = Spider(Color::Hex(0xe0803a), Color::Hex(0x8c4a2e), palette::Cream);
    const Shape thorn = Spike(0.06f, 0.2f, palette::Bone);
    // The top thorn is left out of the mirrored group because it stands on the centre line, where
    // its copy would coincide with it.
    return spider.Add("Tail", Abdomen.Stick(thorn, 0, 88) +
                                  (Abdomen.Stick(thorn, 48, 42) + Abdomen.Stick(thorn, 125, 40)).Mirrored());
}

Model GoldenSpider() {
    Model spider = Spider(palette::Gold, Color::Hex(0xe09a1e), palette::Cream, finish::Jelly);
    const Shape gem = Icicle(0.08f, 0.24f).Shade(palette::Gem);
    return spider.Add("Tail", Abdomen.Stick(gem.Scaled(1.5f), 0, 84) + Abdomen.Stick(gem, 70, 48).Mirrored())
        .Resize("Rig", UniqueSize);
}

Model SpiderQueen() {
    Model queen = Spider(Color::Hex(0x8a2f86), Color::Hex(0x453a6b), Color::Hex(0xff5d8f));
    queen.Add("Head", Crown(0.18f).At(0, 0.56f, 0.24f));
    queen.Add("Hip",
              Ruff(0.2f, Leaf(0.1f, 0.28f, palette::Cream, palette::White), 80, 9).Turned(70, 0, 0).At(0, 0.4f, 0.08f));
    const Shape thorn = Spike(0.05f, 0.18f, palette::Gold);
    queen.Add("Tail", (Abdomen.Stick(thorn, 45, 50) + Abdomen.Stick(thorn, 125, 48)).Mirrored());
    // The two sizes multiply on the abdomen: 1.25 * 2.1 = 2.625 times its built size.
    return queen.Resize("Tail", 1.25f).Resize("Rig", 2.1f);
}

}  // namespace

void RegisterSpiders() {
    // Wrapped in a lambda because Spider takes arguments, while the registered builders take none.
    Model::Register("Models/Enemies/MeadowSpider",
                    [] { return Spider(Color::Hex(0x4d74e0), Color::Hex(0x3f4478), palette::Flame); });
    Model::Register("Models/Enemies/SandSpider", SandSpider);
    Model::Register("Models/Enemies/GoldenSpider", GoldenSpider);
    Model::Register("Models/Enemies/SpiderQueen", SpiderQueen);
}

}  // namespace Zentoria::Content::Creatures
