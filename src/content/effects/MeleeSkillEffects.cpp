/*
 * Builds each melee skill as a pair: a bullet that holds the hit area, mostly without any look,
 * and an effect that shows the blow. The two share a local constant for radius or length, so the
 * picture and the collider change together. The spinner and the log are moving bullets and carry
 * their models themselves. Inside an effect, particle delays and clip keys are derived from the
 * same timing constants, such as Impact or Interval, which keeps dust and shock waves on the beat
 * of the animated model. The constants are mostly static so that captureless lambdas can read
 * them.
 */
#include "content/effects/BattleEffects.h"
#include "content/effects/EffectKit.h"

// The skills of daggers, swords and morning stars. Their rhythms are those of battle/skills/player/PlayerSkills.cpp.
namespace Zentoria::Content {

namespace {

using namespace kit;
using namespace kit::shapes;

constexpr Color Holy = Color::Hex(0xffe98a);
constexpr Color Kraken = Color::Hex(0xa85be8);

// Makes a bullet that is nothing but a hit circle. Whatever the player sees comes from the effect
// defined next to it.
void DefineArea(std::string_view prefab, float radius) {
    DefineBullet(prefab, [=](Node& root) { HitCircle(root, radius); });
}

void DefineStings() {
    static constexpr float Length = 3.2f;
    DefineBullet(BulletData::Sting_HitBox, [](Node& root) { HitLane(root, 1.8f, -0.3f, Length); });
    DefineEffect(EffectData::FX_Stings, [](Node& root) {
        // Seven thrusts, 0.05 seconds apart, so the last starts at 0.3. The angles stay within 15
        // degrees on purpose of the lane: at length 3.2 that puts a tip about 0.83 to the side,
        // inside the half width of 0.9.
        constexpr std::array Degrees{0.0f, -12.0f, 10.0f, -5.0f, 14.0f, -15.0f, 4.0f};
        float delay = 0.0f;
        for (const float degrees : Degrees) {
            Node& thrust = root.AddChild("Thrust");
            thrust.SetLocalEulerAngles({0.0f, degrees, 0.0f});
            // Starts 0.4 ahead and is 0.4 shorter than Length, so the tip ends exactly where the
            // hit lane does.
            ParticleSystem& beam =
                fx::Beam(thrust, Length - 0.4f,
                         {.color = palette::Gold, .size = 0.36f, .seconds = 0.18f, .delay = delay, .at = {0, 0, 0.4f}});
            // A beam is made of several particle layers, and each needs the diamond sprite, or the
            // remaining ones would keep the stock look.
            for (ParticleSystem* layer : fx::Systems(beam.GetNode())) {
                layer->settings.sprite = Sprite::Of(Sprite::Shape::Diamond);
            }
            delay += 0.05f;
        }
        // Three bursts at 0, 0.13 and 0.26 seconds, spread over the same span as the thrusts.
        Repeat(fx::Sparks(root, {.color = palette::Flame, .count = 4, .at = {0, 0, Length - 0.6f}}), 3, 0.13f);
    });
}

void DefineNailDrop() {
    static constexpr float Radius = 1.6f;
    static constexpr int Waves = 5;
    static constexpr float Interval = 0.2f;
    static constexpr float Fall = 0.09f;
    DefineArea(BulletData::B_NailDrop_HitBox, Radius);
    DefineEffect(EffectData::FX_NailDrop, [](Node& root) {
        Node& ground = OnGround(root);
        for (int wave = 0; wave < Waves; ++wave) {
            // All waves use the same three nails, and turning each wave by a further 72 degrees
            // spreads the five evenly round the circle.
            Prop(ground, Nth("Wave", wave), [] {
                const Shape nail = (Drum(0.0f, 0.1f, 1.2f, 5).Shade(palette::Steel) +
                                    Cylinder(0.23f, 0.08f, 6).Paint(palette::Stone).At(0, 1.2f, 0))
                                       .At(0, -0.2f, 0);
                // The three nails stand about 1.25, 0.59 and 1.03 from the middle, within the
                // radius of 1.6, and lean different ways so that the turned copies look less
                // alike.
                return nail.Turned(8, 0, 0).At(0, 0, 1.25f) + nail.Turned(0, 0, -9).At(0.55f, 0, -0.2f) +
                       nail.Turned(-6, 0, 7).At(-0.75f, 0, -0.7f);
            }).SetLocalEulerAngles({0.0f, 72.0f * static_cast<float>(wave), 0.0f});
        }
        Stain(ground, {.color = palette::Ink.WithAlpha(0.25f), .size = Radius, .seconds = 1.2f});
        // Delayed by Fall so that each cloud rises as its wave lands: the first at 0.09 seconds,
        // the fifth at 0.89.
        Repeat(fx::Dust(ground,
                        {.color = palette::Cream, .size = Radius * 0.8f, .count = 5, .seconds = 0.3f, .delay = Fall}),
               Waves, Interval);
        Animate(root, [] {
            AnimationClip clip(1.3f);
            for (int wave = 0; wave < Waves; ++wave) {
                const float start = Interval * static_cast<float>(wave);
                // Each wave drops from a height of 5 in 0.09 seconds, starting 0.2 seconds after
                // the one before. The scale key 0.001 seconds after the zero makes it appear
                // practically at once, stretched for speed. Keys must stay in time order: the
                // fifth wave settles at 0.935, before the shared key at 1.1, but a sixth would
                // settle at 1.135 and break that.
                clip.Move(Nth("Wave", wave), {{start, {0, 5, 0}}, {start + Fall, {}, Ease::Linear}})
                    .Scale(Nth("Wave", wave), {{start, Math::Zero},
                                               {start + 0.001f, {1, 1.6f, 1}},
                                               {start + Fall * 1.5f, Math::One},
                                               {1.1f, Math::One},
                                               {1.27f, {1, 0, 1}, Ease::In},
                                               {1.28f, Math::Zero, Ease::Step}});
            }
            return clip;
        });
    });
}

void DefineSpinner() {
    DefineBullet(BulletData::B_Dagger_Spiner, [](Node& root) {
        constexpr float Radius = 0.9f;
        HitCircle(root, Radius);
        Prop(root, "Blades", [] {
            // Drawn upright as a flat outline, then turned by 90 degrees to lie level before four
            // copies are set around the hub. The tip at 0.85 stays within the hit radius of 0.9.
            const Shape blade =
                Facet({{-0.1f, 0.1f}, {0.2f, 0.1f}, {0.26f, 0.5f}, {-0.1f, 0.85f}, {0.0f, 0.45f}}, 0.1f, {0.1f, 0.4f})
                    .Paint(palette::Steel)
                    .Turned(90, 0, 0);
            return blade.Around(4) + Dome({0.22f, 0.13f, 0.22f}, 8, 2).Paint(palette::Gold);
        });
        // Loops because the blade is a travelling bullet, and this builder does not know how long
        // it will fly.
        fx::Slash(
            root,
            {.color = palette::Lighter(palette::Gem, 0.5f), .size = Radius * 1.1f, .seconds = 0.16f, .loop = true})
            .settings.spin = -1500.0f;
        fx::Trail(root, {.color = palette::Gem.WithAlpha(0.45f), .size = 0.3f});
        Animate(root, [] { return Spin("Blades", Math::Down, 0.25f); });
    });
}

void DefineRoundBash() {
    static constexpr float Radius = 2.7f;
    DefineArea(BulletData::RoundBash_HitBox, Radius);
    DefineEffect(EffectData::FX_RoundBash, [](Node& root) {
        Node& ground = OnGround(root);
        // The angle does double duty: it sets the three arcs a third of a turn apart and, divided
        // by 300, lightens them by 0, 0.4 and 0.8.
        for (const float degrees : {0.0f, 120.0f, 240.0f}) {
            ParticleSystem& arc = fx::Slash(ground, {.color = palette::Lighter(palette::Gold, degrees / 300.0f),
                                                     .size = Radius,
                                                     .seconds = 0.32f,
                                                     .at = Math::Up * 0.6f});
            arc.settings.rotation = degrees;
            arc.settings.spin = -900.0f;
        }
        fx::Dust(ground, {.color = palette::Cream, .size = Radius * 0.85f, .count = 14});
    });
}

void DefineTentacle() {
    static constexpr int Segments = 5;
    static constexpr float SegmentLength = 0.95f;
    static constexpr float Base = -0.7f;
    static constexpr float Slam = 0.65f;
    // Runs from 1.1 behind the origin to 2.6 ahead, since the arm grows at Base, 0.7 behind, and
    // falls forward across the origin.
    DefineBullet(BulletData::B_Tentacle_HitBox, [](Node& root) { HitLane(root, 2.2f, Base - 0.4f, 2.6f); });
    DefineEffect(EffectData::FX_Tentacle, [](Node& root) {
        Node& ground = OnGround(root);
        Node* joint = &ground.AddChild("Arm", {0, 0, Base});
        for (int index = 0; index < Segments; ++index) {
            // Each segment becomes the child of the one before, so bending a joint carries
            // everything above it. The first sits at the arm's foot, the others one SegmentLength
            // up in their parent's space.
            joint = &Prop(
                *joint, Nth("Segment", index),
                [] {
                    const Shape flesh = Lathe(
                        {{0, -0.3f}, {0.38f, -0.08f}, {0.4f, 0.2f}, {0.31f, SegmentLength}, {0, SegmentLength + 0.35f}},
                        8);
                    const Shape sucker = Dome({0.11f, 0.08f, 0.11f}, 5, 1)
                                             .Paint(palette::Blossom)
                                             .Turned(0, 0, -90)
                                             .At(0.35f, 0.3f, 0)
                                             .Repeated(2, {-0.04f, 0.42f, 0});
                    return flesh.Gradient(Kraken, palette::Lighter(Kraken, 0.35f), Math::Forward) + sucker.Mirrored();
                },
                finish::Jelly, Math::Up * (index > 0 ? SegmentLength : 0.0f));
            // Scales multiply down the chain, so the arm tapers: 1.15, 0.92, about 0.74, 0.59 and
            // 0.47.
            joint->SetLocalScale(index > 0 ? 0.8f : 1.15f);
        }
        Stain(ground, {.color = palette::Gloom.WithAlpha(0.85f), .size = 0.95f, .seconds = 1.35f, .at = {0, 0, Base}});
        fx::Splash(ground, {.color = Kraken, .at = {0, 0, Base}});
        // This splash and the shock wave after it wait for Slam, the moment at which the clip has
        // the arm down.
        fx::Splash(ground, {.color = Kraken, .size = 1.5f, .delay = Slam, .at = {0, 0, 1}});
        fx::ShockWave(ground,
                      {.color = palette::Lighter(Kraken, 0.4f), .size = 1.7f, .delay = Slam, .at = {0, 0, 0.8f}});
        Animate(root, [] {
            AnimationClip clip(1.4f);
            // Sprouts the "Arm" node and not the segments, whose own scales make the taper.
            Sprout(clip, "Arm", 0.0f, 1.3f);
            for (int index = 0; index < Segments; ++index) {
                // Bends add up along the chain: 68 + 24 + 2 + 2 + 2 = 98 degrees, which lays the
                // tip just past level. Most of the bend sits in the lowest joint, so the arm falls
                // almost straight.
                const Vec3 down{index == 0 ? 68.0f : index == 1 ? 24.0f : 2.0f, 0, 0};
                // The arm sways, leans back until 0.53 seconds, strikes within 0.12 and lies still
                // until 0.9 before it rises again.
                clip.Turn(Nth("Segment", index), {{0, {12, 0, -14}},
                                                  {0.25f, {0, 0, 14}},
                                                  {Slam - 0.12f, {-8, 0, 0}},
                                                  {Slam, down, Ease::In},
                                                  {0.9f, down},
                                                  {1.25f, {5, 0, 12}}});
            }
            return clip;
        });
    });
}

void DefineSwordDrop() {
    static constexpr float Radius = 1.9f;
    static constexpr float Impact = 0.2f;
    DefineArea(BulletData::B_SwordDrop_HitBox, Radius);
    DefineEffect(EffectData::FX_SwordDrop, [](Node& root) {
        Node& ground = OnGround(root);
        Prop(ground, "Sword",
             [] {
                 // The tip reaches 0.6 below the model's origin. The clip brings that origin down
                 // to ground level, so the sword ends up stuck in the ground.
                 const Shape blade =
                     Facet({{0, -0.6f}, {0.42f, 0.1f}, {0.36f, 2.5f}, {-0.36f, 2.5f}, {-0.42f, 0.1f}}, 0.4f, {0, 1.2f})
                         .Gradient(palette::White, palette::Ice);
                 return blade + BevelledBox({1.7f, 0.3f, 0.42f}, 0.08f).Paint(palette::Gold).At(0, 2.6f, 0) +
                        Cylinder(0.13f, 0.7f, 6).Paint(palette::Blue).At(0, 2.7f, 0) +
                        Sphere(0.23f, 6).Paint(palette::Gold).At(0, 3.5f, 0);
             },
             {.emission = Color::Hex(0x30280f), .gloss = 0.6f, .outline = true});
        Stain(ground, {.color = Holy.WithAlpha(0.5f), .size = Radius, .seconds = 1.1f});
        // From here on the particles wait for Impact, while the stain above appears at once and
        // shows where the sword will land.
        fx::ShockWave(ground, {.color = palette::White, .size = Radius * 1.15f, .delay = Impact});
        fx::Flash(ground, {.color = Holy, .size = Radius, .delay = Impact, .at = Math::Up * 0.5f});
        fx::Debris(ground, {.color = palette::Stone, .size = 1.3f, .delay = Impact});
        fx::Sparkles(
            ground,
            {.color = Holy, .size = 1.5f, .count = 26, .seconds = 0.35f, .delay = Impact, .at = Math::Up * 0.7f});
        Animate(root, [] {
            // The sword falls from 7 in 0.2 seconds and springs to its true size by 0.5. It stands
            // until 0.95, then narrows to nothing while growing taller, so it seems to dissolve
            // upwards.
            return AnimationClip(1.3f)
                .Move("Sword", {{0, {0, 7, 0}}, {Impact, {}, Ease::In}})
                .Scale("Sword", {{0, {0.5f, 1.3f, 0.5f}},
                                 {Impact, {0.9f, 1.2f, 0.9f}},
                                 {Impact + 0.3f, Math::One, Ease::Elastic},
                                 {0.95f, Math::One},
                                 {1.15f, {0, 1.4f, 0}, Ease::In}});
        });
    });
}

// Defines one blast and its hit circle; nothing in here repeats it.
void DefineTripleGroundExpl() {
    static constexpr float Radius = 1.35f;
    DefineArea(BulletData::MorningStarExpl_HitBox, Radius);
    DefineEffect(EffectData::FX_MorningStarExpl, [](Node& root) {
        Prop(root, "Rocks", [] { return Spikes(palette::Earth, palette::Sand).Scaled(1.7f, 1.45f, 1.7f); });
        fx::ShockWave(root, {.color = palette::Fire, .size = Radius});
        fx::Flash(root, {.color = palette::Flame, .size = 1.2f, .at = Math::Up * 0.6f});
        fx::Dust(root, {.color = palette::Path, .size = Radius, .count = 10});
        fx::Debris(root, {.color = palette::Earth, .count = 5});
        Animate(root, [] {
            AnimationClip clip;
            return Sprout(clip, "Rocks", 0.0f, 0.7f);
        });
    });
}

void DefineLogrolling() {
    static constexpr float Width = 2.8f;
    static constexpr float Radius = 0.5f;
    DefineBullet(BulletData::B_Logrolling_HitBox, [](Node& root) {
        // The lane is as wide as the log is long and reaches from 0.5 behind its axis to 0.6
        // ahead, slightly past the front of the wood.
        HitLane(root, Width, -Radius, Radius + 0.1f);
        Prop(
            root, "Log",
            [] {
                const Shape trunk = Cylinder(Radius, Width, 9)
                                        .Flat()
                                        .PaintFaces([](const Shape::Vertex& face) {
                                            // Tells the sawn ends from the bark by the face
                                            // normal. That works only while the log still stands
                                            // along the vertical axis, so the painting has to come
                                            // before the final turn.
                                            return std::abs(face.normal.y) > 0.9f ? palette::CutWood : palette::Wood;
                                        })
                                        .Speckled(0.1f);
                // Three rings of four studs at heights 0.45, 1.4 and 2.35, evenly placed about the
                // middle of the 2.8 long trunk. Each cone starts 0.05 inside the surface so that
                // no gap shows.
                const Shape studs = Cone(0.13f, 0.3f, 4)
                                        .Paint(palette::Steel)
                                        .Turned(90, 0, 0)
                                        .At(0, 0.45f, Radius - 0.05f)
                                        .Around(4)
                                        .Repeated(3, {0, 0.95f, 0});
                // Moves the log down by half its length first, so that it turns about its middle
                // and then lies evenly to both sides. The prop is raised by Radius, which lets it
                // roll on the ground.
                return (trunk + studs).At(0, -Width * 0.5f, 0).Turned(0, 0, 90);
            },
            {.outline = true}, Math::Up * Radius);
        // One trail near each end, 1.12 from the middle, where the log itself reaches 1.4.
        for (const float side : {-0.4f, 0.4f}) {
            fx::Trail(root, {.color = palette::Cream.WithAlpha(0.8f),
                             .size = 0.3f,
                             .count = 2,
                             .seconds = 0.4f,
                             .at = {side * Width, 0.2f, -0.3f}});
        }
        Animate(root, [] { return Spin("Log", Math::Right, 0.5f); });
    });
    DefineEffect(EffectData::FX_Logrolling, [](Node& root) {
        fx::Dust(root, {.color = palette::Cream, .size = 1.3f, .count = 10});
        fx::Debris(root, {.color = palette::CutWood, .count = 5, .seconds = 0.7f});
    });
}

void DefineCactusTremble() {
    static constexpr float Radius = 1.9f;
    static constexpr int Shudders = 6;
    static constexpr float Interval = 0.3f;
    DefineArea(BulletData::B_CactusTremble, Radius);
    DefineEffect(EffectData::FX_CactusTremble, [](Node& root) {
        Node& ground = OnGround(root);
        // Two nodes again: "Plant" grows and shrinks with Sprout, while "Cactus" below it is
        // squashed and leaned, so the two motions do not write to the same node.
        Prop(ground.AddChild("Plant", {0, 0, 0.6f}), "Cactus", [] {
            const Shape arm =
                Tube({{0.2f, 0.9f, 0}, {0.72f, 0.92f, 0}, {0.85f, 1.15f, 0}, {0.85f, 1.6f, 0}}, 0.2f, 0.22f) +
                Sphere(0.22f, 6).At(0.85f, 1.6f, 0);
            const Shape thorns = Cone(0.05f, 0.26f, 3)
                                     .Paint(palette::Cream)
                                     .Turned(80, 0, 0)
                                     .At(0, 0.5f, 0.38f)
                                     .Around(5)
                                     .Repeated(3, {0, 0.55f, 0});
            return (Capsule(0.44f, 2.5f).At(0, -0.25f, 0) + arm + arm.Flipped().At(0, -0.3f, 0))
                       .Shade(palette::Foliage) +
                   thorns +
                   Extrude(StarOutline(0.34f, 0.19f), 0.12f).Paint(palette::Blossom).Turned(90, 0, 0).At(0, 2.27f, 0);
        });
        Stain(ground, {.color = palette::Sand.WithAlpha(0.6f), .size = Radius, .seconds = 1.9f});
        ParticleSystem& needles =
            fx::Sparks(ground, {.color = palette::Cream, .size = Radius * 0.9f, .count = 14, .at = {0, 0.8f, 0.3f}});
        // Reshapes the stock sparks into long needles that leave from a ring. It is done before
        // Repeat, so the setup is complete when the bursts are scheduled.
        needles.settings.shape = ParticleSettings::Shape::Ring;
        needles.settings.size = 0.14f;
        needles.settings.aspect = 6.0f;
        Repeat(needles, Shudders, Interval);
        // Each ring lasts exactly one Interval, so it fades as the next shudder begins.
        Repeat(fx::ShockWave(ground, {.color = palette::Poison, .size = Radius, .seconds = Interval}), Shudders,
               Interval);
        Animate(root, [] {
            Keys<float> heights;
            Keys<Vec3> leans;
            for (int shudder = 0; shudder < Shudders; ++shudder) {
                const float time = Interval * static_cast<float>(shudder);
                // Each shudder stretches the plant to 1.2 and presses it to 0.8 three quarters of
                // an Interval later. The second shudder has its keys at 0.3 and 0.525, ahead of
                // the third at 0.6, so the list stays in time order.
                heights.insert(heights.end(), {{time, 1.2f, Ease::Out}, {time + Interval * 0.75f, 0.8f}});
                leans.push_back({time, {0, 0, shudder % 2 == 0 ? 9.0f : -9.0f}, Ease::Back});
            }
            // Six shudders of 0.3 seconds fill 1.8, which leaves the clip room to end. More
            // shudders need a longer clip, sprout and stain as well.
            AnimationClip clip(2.0f);
            return Sprout(clip, "Plant", 0.0f, 1.9f).Squash("Cactus", heights).Turn("Cactus", leans);
        });
    });
}

}  // namespace

void RegisterMeleeSkillEffects() {
    DefineStings();
    DefineNailDrop();
    DefineSpinner();
    DefineRoundBash();
    DefineTentacle();
    DefineSwordDrop();
    DefineTripleGroundExpl();
    DefineLogrolling();
    DefineCactusTremble();
}

}  // namespace Zentoria::Content
