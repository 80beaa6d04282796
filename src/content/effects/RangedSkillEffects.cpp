/*
 * Registers the hit boxes and the visuals of the ranged skills under their BulletData and
 * EffectData names. RegisterRangedSkillEffects runs one Define function per group of skills, and
 * each of these hands builder functions to DefineBullet and DefineEffect. A bullet builder gives
 * the root a hit shape and, for a projectile with a body, its props and trail; an effect builder
 * adds only particles and props. Animations reach their props by name, so a name given to Prop has
 * to be repeated exactly in the clip.
 */
#include "content/effects/BattleEffects.h"
#include "content/effects/EffectKit.h"

// The skills of crossbows, guns and wands. Their rhythms are those of battle/skills/player/PlayerSkills.cpp.
namespace Zentoria::Content {

namespace {

using namespace kit;
using namespace kit::shapes;

constexpr Color Night = Color::Hex(0x6a3fb5);
constexpr Color Crimson = Color::Hex(0xff4f7d);
constexpr Color Ghostly = Color::Hex(0x62f0b0);

/// The hit box that a projectile leaves behind, and its looks.
void DefineBlast(std::string_view bullet, std::string_view effect, Color light, Color clouds, float radius) {
    // Both lambdas copy what they use, so they stay valid after this function returns. Both also
    // get the same radius, which keeps the drawn blast tied to the area that hits.
    DefineBullet(bullet, [=](Node& root) { HitCircle(root, radius); });
    DefineEffect(effect, [=](Node& root) { Blast(root, light, clouds, radius); });
}

// The arrow is modelled upright along Y, with shaft and tail below the tip at -1.1 and -1.2, and
// then turned as a whole by 90 degrees about X so that the tip leads. The turn has to stay last,
// because the offsets and the face colours are given in the upright pose.
void BuildPiercingArrow(Node& root) {
    HitCircle(root, 0.45f);
    Prop(root, "Drill", [] {
        // The product of x and z is positive in two opposite quadrants around the cone's axis. A
        // normal leaning towards (0.5, 0.5) gives 0.25 and white, one leaning towards (-0.5, 0.5)
        // gives -0.25 and the gem colour. These uneven facets make the spin visible.
        const Shape head = Cone(0.36f, 0.9f, 6).Flat().PaintFaces([](const Shape::Vertex& face) {
            return face.normal.x * face.normal.z > 0.0f ? palette::White : palette::Gem;
        });
        return (head + Cylinder(0.07f, 1.1f, 5).Paint(palette::Gold).At(0, -1.1f, 0) +
                Cone(0.26f, 0.45f, 3).Paint(palette::Blue).At(0, -1.2f, 0))
            .Turned(90, 0, 0);
    });
    fx::Trail(root, {.color = palette::Lighter(palette::Gem, 0.4f), .size = 0.24f, .at = {0, 0, -0.6f}});
    Animate(root, [] { return Spin("Drill", Math::Forward, 0.2f); });
}

// Body and trail float 0.25 above the root while the hit circle stays on the root itself, so
// lifting the bat changes its looks but not what it hits.
void BuildBat(Node& root) {
    HitCircle(root, 0.4f);
    Node& body = Prop(
        root, "Body",
        [] {
            return (Ellipsoid({0.22f, 0.22f, 0.3f}, 8) + Cone(0.1f, 0.28f, 4).At(0.12f, 0.12f, 0.1f).Mirrored())
                       .Shade(Night) +
                   Sphere(0.06f, 4).Paint(palette::Flame).At(0.1f, 0.09f, 0.24f).Mirrored();
        },
        finish::Creature, Math::Up * 0.25f);
    // One wing shape, drawn towards +X, serves both sides: the shoulder's x scale of -1 mirrors
    // everything below it, the wing's rotation included. The scale has to sit on this parent. On
    // the wing itself it would apply before the rotation, and the shared flap keys would tilt both
    // wings the same way round.
    for (const float side : {-1.0f, 1.0f}) {
        Node& shoulder = body.AddChild("Shoulder");
        shoulder.SetLocalScale({side, 1.0f, 1.0f});
        Prop(
            shoulder, side > 0.0f ? "WingR" : "WingL",
            [] {
                return Extrude({{0.1f, 0.18f},
                                {0.5f, 0.38f},
                                {0.95f, 0.0f},
                                {0.68f, 0.02f},
                                {0.56f, -0.24f},
                                {0.38f, -0.08f},
                                {0.1f, -0.24f}},
                               0.04f)
                    .Gradient(Night, Crimson, Math::Right)
                    .Turned(90, 0, 0);
            },
            finish::Creature);
    }
    fx::Trail(root, {.color = Crimson.WithAlpha(0.7f), .size = 0.16f, .count = 4, .at = Math::Up * 0.25f});
    Animate(root, [] {
        // The first and last keys are equal and the last falls on the clip's length of 0.18 s, so
        // the loop closes without a jump.
        const Keys<Vec3> flap{{0, {0, 0, 40}}, {0.09f, {0, 0, -30}}, {0.18f, {0, 0, 40}}};
        return AnimationClip(0.18f).Loop().Turn("WingR", flap).Turn("WingL", flap);
    });
}

void BuildSkull(Node& root) {
    HitCircle(root, 0.5f);
    Aura(root, Ghostly, 1.0f);
    // Tipped back, so that its face shows from above whichever way it flies.
    Prop(root, "Skull", [] {
        const Shape bone =
            (Sphere(0.42f) + RoundedBox({0.46f, 0.3f, 0.42f}, 0.08f).At(0, -0.34f, 0.12f)).Shade(palette::Bone);
        // The eye is placed on one side and mirrored. The gaps between the teeth start at x =
        // -0.11 and step by 0.11, which gives -0.11, 0 and 0.11, centred on the jaw.
        const Shape holes = Sphere(0.14f, 6).At(0.17f, -0.02f, 0.3f).Mirrored() +
                            Box({0.035f, 0.16f, 0.05f}).At(-0.11f, -0.39f, 0.32f).Repeated(3, {0.11f, 0, 0});
        // The holes are painted before they are joined to the bone, so the ink stays off it, and
        // the turn comes after the join to keep them on the face.
        return (bone + holes.Paint(palette::Ink)).Turned(-55, 0, 0);
    });
    // Trail leaves endColor unset, so the shift of colour is added on the system it returns.
    fx::Trail(root, {.color = Ghostly, .size = 0.38f, .seconds = 0.3f, .at = {0, 0, -0.3f}}).settings.endColor = Night;
}

// Each main bullet and its _Sub share one builder, so a change to the arrow, bat or skull alters
// both. The blasts are bullets of their own with a larger reach: the bat's circle is 0.4, that of
// its blast 1.5.
void DefineCrossbowSkills() {
    DefineBullet(BulletData::PiercingArrow, BuildPiercingArrow);
    DefineBullet(BulletData::PiercingArrow_Sub, BuildPiercingArrow);
    DefineBlast(BulletData::B_DrillExpl, EffectData::FX_DrillExpl, palette::Lighter(palette::Gem, 0.5f), palette::Blue,
                1.1f);
    DefineBullet(BulletData::B_Bat, BuildBat);
    DefineBullet(BulletData::B_Bat_Sub, BuildBat);
    DefineBlast(BulletData::B_BatExpl, EffectData::FX_BatExpl, Crimson, Night, 1.5f);
    DefineBullet(BulletData::B_Skull, BuildSkull);
    DefineBullet(BulletData::B_Skull_Sub, BuildSkull);
    DefineBlast(BulletData::B_SkullExpl, EffectData::FX_SkullExpl, Ghostly, palette::Gloom, 1.8f);
}

void DefineShotGun() {
    DefineBullet(BulletData::ShotGun_HitBox, [](Node& root) { HitLane(root, 2.4f, -0.3f, RangedReach); });
    DefineEffect(EffectData::FX_ShotGun_Fire, [](Node& root) {
        fx::Dust(OnGround(root), {.color = palette::Cream, .size = 0.8f, .count = 8, .seconds = 0.3f});
    });
    DefineEffect(EffectData::FX_ShotGun, [](Node& root) {
        // Spray derives a speed and a particle size from the look's size; both are replaced here
        // by wider bands. With lifetimes of 0.168 to 0.28 s, speeds of 10 to 24 scatter the
        // pellets between about 1.7 and 6.7 units away.
        ParticleSettings& pellets =
            fx::Spray(root, {.color = palette::Gold, .size = RangedReach, .count = 30, .seconds = 0.28f}, 12.0f)
                .settings;
        pellets.speed = {10.0f, 24.0f};
        pellets.size = {0.2f, 0.3f};
        fx::Flash(root, {.color = palette::Fire, .size = 1.1f, .at = {0, 0, 0.4f}});
        fx::Puff(root, {.color = palette::Smoke, .size = 0.55f, .count = 6, .seconds = 0.45f, .at = {0, 0, 0.7f}});
    });
}

void DefineMagmaFire() {
    DefineBullet(BulletData::B_MagmaBullet, [](Node& root) {
        HitCircle(root, 0.65f);
        Aura(root, palette::Lava, 1.1f);
        Node& lump = Prop(
            root, "Lump", [] { return Sphere(0.44f, 8).Gradient(palette::Lava, palette::Flame); }, finish::Glowing);
        // The crust is a child of the lump, so the spin of "Lump" carries the plates along.
        Prop(lump, "Crust", [] {
            const Shape plate = Rock({0.3f, 0.17f, 0.3f}, 3).Paint(palette::Basalt).At(0, 0.38f, 0);
            // Around applies to the turned plate alone: one plate stays on top, and three more sit
            // 110 degrees down from it, spread around the vertical axis.
            return plate + plate.Turned(110, 0, 0).Around(3);
        });
        ParticleSettings& drips =
            fx::Trail(root, {.color = palette::Flame, .size = 0.34f, .count = 4, .seconds = 0.4f}).settings;
        drips.endColor = palette::Lava;
        drips.radius = 0.25f;
        // Positive gravity pulls the drips down, and since a trail lives in world space they fall
        // behind the ball instead of travelling with it.
        drips.gravity = 7.0f;
        Animate(root, [] { return Spin("Lump", Math::Right, 0.45f); });
    });
}

void DefineDragonBreath() {
    DefineBullet(BulletData::B_DragonBreath_HitBox, [](Node& root) { HitLane(root, 2.4f, -0.8f, RangedReach); });
    DefineEffect(EffectData::FX_DragonBreath, [](Node& root) {
        Node& head = Prop(root, "Head",
                          [] {
                              constexpr Color Scales = Color::Hex(0xe0403a);
                              return (Ellipsoid({0.4f, 0.34f, 0.42f}, 8) +
                                      RoundedBox({0.5f, 0.24f, 0.7f}, 0.08f).Turned(-18, 0, 0).At(0, 0.14f, 0.5f) +
                                      RoundedBox({0.42f, 0.14f, 0.6f}, 0.05f).Turned(24, 0, 0).At(0, -0.26f, 0.42f))
                                         .Shade(Scales) +
                                     Tube(Bow({0.2f, 0.2f, -0.1f}, {0.36f, 0.45f, -0.3f}, {0.36f, 0.5f, -0.75f}, 3),
                                          0.11f, 0.0f, 4)
                                         .Paint(palette::Bone)
                                         .Mirrored() +
                                     Sphere(0.09f, 5).Paint(palette::Flame).At(0.25f, 0.23f, 0.16f).Mirrored();
                          },
                          finish::Creature, {0, 0.1f, 0.3f});
        head.SetLocalScale(1.15f);

        // Puff only supplies the node and the cloud sprite; all its other settings, such as the
        // burst, the drag and the rise, are dropped by the assignment below. The node is turned
        // because systems emit along their up.
        const auto jet = [&](Color from, Color to, float width, float lead) {
            ParticleSystem& fire = fx::Puff(root, {.color = from, .at = {0, 0, 0.9f}});
            fire.GetNode().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
            // The right side is built in full before it is assigned, so it can still read the old
            // sprite. At 60 particles a second and at most 0.36 s of life about 22 are alive at
            // once, which fits within 24.
            fire.settings = {.duration = 0.55f,
                             .rate = 60.0f,
                             .maxParticles = 24,
                             .shape = ParticleSettings::Shape::Cone,
                             .spread = 7.0f * width,
                             .lifetime = {0.3f, 0.36f},
                             .speed = {14.0f, 17.0f},
                             .size = {1.3f * width, 1.8f * width},
                             .color = from,
                             .sizeOverLife = Curve::Smooth({{0, 0.2f}, {0.75f, 1}, {1, 0.3f}}),
                             .endColor = to,
                             .sprite = fire.settings.sprite,
                             .towardCamera = lead};
        };
        // The second jet is about half as wide, and its larger lead sorts it in front, so it reads
        // as the hot core of the first.
        jet(palette::Fire, palette::Danger, 1.0f, 0.3f);
        jet(palette::Cream, palette::Gold, 0.55f, 1.2f);
        Animate(root, [] {
            AnimationClip clip;
            return Sprout(clip, "Head", 0.0f, 0.8f);
        });
    });
}

void DefineBigFireBall() {
    DefineBullet(BulletData::BigFireBall, [](Node& root) {
        HitCircle(root, 0.6f);
        Aura(root, palette::Fire, 1.5f);
        Prop(
            root, "Ball",
            [] {
                return Sphere(0.62f).Gradient(palette::Fire, palette::Lighter(palette::Flame, 0.5f), {0, 0.8f, 0.6f});
            },
            finish::Glowing);
        ParticleSettings& tail =
            fx::Trail(root, {.color = palette::Gold, .size = 0.62f, .count = 5, .seconds = 0.32f, .at = {0, 0, -0.3f}})
                .settings;
        tail.endColor = palette::Danger;
        tail.radius = 0.25f;
        // Negative gravity lets the tail lick upwards, where the magma's drips fall.
        tail.gravity = -6.0f;
    });
    DefineBlast(BulletData::FireBallExpl_HitBox, EffectData::FX_BigFireBallExpl, palette::Flame, palette::Lava, 2.2f);
}

void DefineIcyRoad() {
    // Static, so that the lambdas below can use these values without capturing them.
    static constexpr float Width = 2.0f;
    static constexpr int Clumps = 6;
    DefineBullet(BulletData::B_IcyRoad_HitBox, [](Node& root) { HitLane(root, Width, 0.0f, RangedReach); });
    DefineEffect(EffectData::FX_IcyRoad, [](Node& root) {
        Node& ground = OnGround(root);
        for (int index = 0; index < Clumps; ++index) {
            const auto step = static_cast<float>(index);
            // The clumps zigzag by 0.2 to either side and run from z = 1.1 to 1.1 + 0.95 * 5 =
            // 5.85.
            const Vec3 at{index % 2 == 0 ? 0.2f : -0.2f, 0.0f, 1.1f + 0.95f * step};
            Node& clump = Prop(
                ground, Nth("Ice", index), [] { return Spikes(palette::Water, palette::White); }, finish::Item, at);
            // The yaw on the right applies first and the tilt after it, so each clump shows
            // another side yet all lean 12 degrees the same way. The scale grows from 0.95 to 1.55
            // along the road.
            clump.SetLocalPose(at, Math::Euler(12.0f, 0.0f, 0.0f) * Math::Euler(0.0f, 50.0f * step, 0.0f),
                               Vec3(0.95f + 0.12f * step));
            // The delay of 0.03 s per step equals the start of the clump's growth in the clip
            // below; change both together, or ice and stain drift apart.
            Stain(ground, {.color = palette::Lighter(palette::Ice, 0.4f).WithAlpha(0.85f),
                           .size = Width * 0.5f,
                           .seconds = 1.05f,
                           .delay = 0.03f * step,
                           .at = at});
        }
        // The emitter box replaces the one Sparkles derives from the look's size. Its centre at
        // 3.5 is about the middle of the row of clumps.
        fx::Sparkles(ground, {.color = palette::White, .count = 26, .seconds = 0.45f, .at = {0, 0.8f, 3.5f}})
            .settings.box = {Width, 1.0f, 5.5f};
        Animate(root, [] {
            AnimationClip clip(1.3f);
            for (int index = 0; index < Clumps; ++index) {
                const float start = 0.03f * static_cast<float>(index);
                Sprout(clip, Nth("Ice", index), start, start + 1.0f);
            }
            return clip;
        });
    });
}

void DefineElectricField() {
    static constexpr float Radius = 2.0f;
    static constexpr int Strikes = 6;
    static constexpr float Interval = 0.25f;
    DefineBullet(BulletData::B_ElectricField_HitBox, [](Node& root) { HitCircle(root, Radius); });
    DefineEffect(EffectData::FX_ElectricField, [](Node& root) {
        Node& ground = OnGround(root);
        Prop(
            ground, "Bolts",
            [] {
                // The crawler runs from near the centre out to Radius, so its five copies reach
                // the edge of the hit circle.
                const Shape crawler = Lightning({0.1f, 0.15f, 0.2f}, {0, 0.1f, Radius}, 0.09f, 7);
                return Lightning({0.4f, 5.5f, 0}, {0, 0, 0.2f}, 0.24f, 1).Gradient(palette::White, palette::Flame) +
                       Lightning({0.3f, 3.6f, 0}, {-1.2f, 0, -0.6f}, 0.11f, 2).Paint(palette::Flame) +
                       crawler.Around(5).Paint(palette::Lighter(palette::Flame, 0.5f));
            },
            finish::Glowing);
        Stain(ground, {.color = palette::Blue.WithAlpha(0.5f), .size = Radius, .seconds = 1.65f});
        // A wave lasts exactly one Interval, so each is gone when the next one starts. The sixth
        // strike begins at 1.25 s, within the 1.65 s of the stain and the 1.7 s of the clip.
        Repeat(fx::ShockWave(ground, {.color = palette::Gem, .size = Radius, .seconds = Interval}), Strikes, Interval);
        Repeat(fx::Flash(ground, {.color = palette::Flame, .size = 1.1f, .at = Math::Up * 0.3f}), Strikes, Interval);
        Animate(root, [] {
            Keys<bool> lit;
            Keys<Vec3> turns;
            for (int strike = 0; strike < Strikes; ++strike) {
                const float time = Interval * static_cast<float>(strike);
                // The bolts show for 70 percent of each interval: the second strike is lit from
                // 0.25 to 0.425 s and dark until 0.5.
                lit.insert(lit.end(), {{time, true}, {time + Interval * 0.7f, false}});
                // Step holds each angle until the next key, which falls on the moment the bolts
                // light up again. They jump to a new direction unseen: 0, 137, 274 degrees and so
                // on.
                turns.push_back({time, {0, 137.0f * static_cast<float>(strike), 0}, Ease::Step});
            }
            return AnimationClip(1.7f).Activate("Bolts", lit).Turn("Bolts", turns);
        });
    });
}

}  // namespace

void RegisterRangedSkillEffects() {
    DefineCrossbowSkills();
    DefineShotGun();
    DefineMagmaFire();
    DefineDragonBreath();
    DefineBigFireBall();
    DefineIcyRoad();
    DefineElectricField();
}

}  // namespace Zentoria::Content
