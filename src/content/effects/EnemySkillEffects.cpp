/*
 * Hands a builder function to DefineBullet or DefineEffect under each prefab name, and the builder
 * fills a root node with colliders, models, particles and clips. Bullets carry the hit circle or
 * lane, while warnings are separate effects that mark the ground beforehand from the same radius
 * or lane constants, so one constant moves both. Helpers cover the recurring families: lobs,
 * pikes, tornadoes, landings and meteors. Clips find nodes by the names given while building, so a
 * name such as "Lob" or "Whirl" has to change in both places. RegisterEnemySkillEffects is the
 * entry point that runs every group.
 */
#include "battle/Bullet.h"
#include "battle/Effect.h"
#include "content/effects/BattleEffects.h"
#include "content/effects/EffectKit.h"
#include "world/characters/CharacterBase.h"

// What enemies strike with. Each special attack shows its true area in red first, for as long as the skill in
// battle/skills/enemy waits.
namespace Zentoria::Content {

namespace {

using namespace kit;
using namespace kit::shapes;

constexpr Color Goo = Color::Hex(0x35d0d8);
// Shared well beyond the spider: the B_Wood_Elite02_Skill tornado, the skeleton boss's slash and
// the gargoyle's meteor take their colour from it too.
constexpr Color Venom = Color::Hex(0xb05cf0);
/// From the first timing event of a staged skill to its blow.
constexpr float WindUpSeconds = 1.05f;

/// Gives the plain blow the same reach beyond every body, be it a slime's or a boss's.
class ReachFromBody final : public Component {
    // Works out the whole box from the host's radius on each enabling, so a reused bullet never
    // inherits the reach of its last owner. A host with radius 0.5 gets a box 1.7 wide and 1.8
    // long, centred 0.9 ahead, so it starts at the host's middle and ends 1.3 beyond its edge.
    // Without a host the radius counts as 0, which leaves 0.7 by 1.3. Height and vertical centre
    // stay as they were built. The node must already hold a Bullet and a BoxCollider.
    void OnEnable() override {
        constexpr float Reach = 1.3f;
        constexpr float Overhang = 0.35f;
        const CharacterBase* host = GetNode().Get<Bullet>()->HostUnit();
        const float body = host != nullptr ? host->ColRadius() : 0.0f;
        auto& box = *GetNode().Get<BoxCollider>();
        box.SetSize({2.0f * (body + Overhang), box.Size().y, body + Reach});
        box.SetCenter({0.0f, box.Center().y, (body + Reach) * 0.5f});
    }
};

/// Ends a warning that turns with its elite when that leaves, or it would come back with the elite's next life.
class EndsWithHost final : public Component {
    void OnDisable() override { GetNode().Get<Effect>()->Die(); }
};

void DefineWarning(std::string_view prefab, float radius, float seconds) {
    DefineEffect(prefab, [=](Node& root) { fx::WarningCircle(OnGround(root), radius, seconds); });
}

// For bullets whose look is made of particles alone: the clip moves no node and holds just what
// BriefHit puts into it.
void OnlyBriefHit(Node& root) {
    Animate(root, [] {
        AnimationClip clip;
        return BriefHit(clip);
    });
}

// Lobs

constexpr float LobRadius = 1.3f;
// Length of the warning circle that all five lobs share. The lob builders set no flight time of
// their own.
constexpr float LobSeconds = 1.2f;

/// The harmless thing in the air.
template <class Make>
void DefineLob(std::string_view prefab, Color trail, Make make) {
    DefineBullet(prefab, [=](Node& root) {
        // The flying body gets a token circle of 0.1; the blow over the full LobRadius belongs to
        // the separate bullet that DefineSplat or its skull goblin counterpart defines.
        HitCircle(root, 0.1f);
        Prop(root, "Lob", make, finish::Jelly);
        fx::Trail(root, {.color = trail.WithAlpha(0.7f), .size = 0.2f, .count = 3, .seconds = 0.3f});
        Animate(root, [] { return Spin("Lob", Math::Right, 0.7f); });
    });
}

// Splits a landing in two: the bullet has a collider and no look, the effect has a look and no
// collider. Puddle and hit circle both use LobRadius, so what is seen matches what hurts, while
// the drops may fly a little wider.
void DefineSplat(std::string_view bullet, std::string_view effect, Color puddle, Color drops) {
    DefineBullet(bullet, [](Node& root) { HitCircle(root, LobRadius); });
    DefineEffect(effect, [=](Node& root) {
        Stain(root, {.color = puddle.WithAlpha(0.75f), .size = LobRadius, .seconds = 0.8f});
        fx::Splash(root, {.color = drops, .size = 1.6f, .count = 16});
        fx::Dust(root, {.color = drops, .size = LobRadius, .count = 10, .seconds = 0.4f});
    });
}

void DefineLobs() {
    DefineWarning(EffectData::FX_WarningCircle, LobRadius, LobSeconds);

    DefineLob(BulletData::B_Slime_Elite_Skill, Goo, [] { return Ellipsoid({0.5f, 0.44f, 0.56f}).Shade(Goo); });
    DefineEffect(EffectData::FX_Slime_Elite_Skill_Muzzle, [](Node& root) { fx::Splash(root, {.color = Goo}); });
    DefineSplat(BulletData::B_Slime_Elite_Skill_Expl, EffectData::FX_Slime_Elite_Skill_Hit, Goo, Goo);

    DefineLob(BulletData::B_Spider_Boss_Skill, Venom, [] {
        return Sphere(0.36f, 8).Shade(Venom) +
               (Torus(0.35f, 0.04f, 8, 3).Turned(70, 0, 0).Around(3)).Paint(palette::White);
    });
    DefineSplat(BulletData::B_Spider_Boss_Skill_Expl, EffectData::FX_Spider_Boss_Skill_Hit, palette::Gloom, Venom);

    DefineLob(BulletData::B_Chicken_Elite_Skill, palette::White, [] {
        return Ellipsoid({0.4f, 0.48f, 0.4f}).Tapered(0.7f).Shade(palette::Cream);
    });
    DefineSplat(BulletData::B_Chicken_Elite_Skill_Expl, EffectData::FX_Chicken_Elite_Skill_Hit, palette::White,
                palette::Gold);

    DefineLob(BulletData::B_Flower_Elite_Skill, palette::Blossom, [] {
        return Sphere(0.24f, 8).Shade(palette::Gold) +
               Ellipsoid({0.17f, 0.08f, 0.24f}, 6).Paint(palette::Blossom).At(0, 0, 0.34f).Around(5);
    });
    DefineSplat(BulletData::B_Flower_Elite_Skill_Expl, EffectData::FX_Flower_Elite_Skill_Hit, palette::Poison,
                palette::Blossom);

    DefineLob(BulletData::B_SkullGoblin_Elite_Skill, palette::Fire, [] {
        return Sphere(0.36f, 8).Shade(palette::Basalt) + Cylinder(0.11f, 0.2f, 5).Paint(palette::Bone).At(0, 0.3f, 0) +
               Sphere(0.11f, 4).Paint(palette::Flame).At(0, 0.58f, 0);
    });
    // Built by hand instead of through DefineSplat, because this landing ends in a fiery Blast and
    // leaves no puddle. The hit circle is the same as for the other lobs.
    DefineBullet(BulletData::B_SkullGoblin_Elite_Skill_Expl, [](Node& root) { HitCircle(root, LobRadius); });
    DefineEffect(EffectData::FX_SkullGoblin_Elite_Skill_Hit,
                 [](Node& root) { Blast(root, palette::Fire, palette::Basalt, LobRadius); });
}

// Pikes

constexpr float PikeRadius = 1.15f;

template <class Make>
void DefinePike(std::string_view prefab, float radius, Color dust, Make make) {
    DefineBullet(prefab, [=](Node& root) {
        HitCircle(root, radius);
        // The model widens with the hit radius but keeps one height: radius 1.15 gives a width
        // scale of 1.84 and radius 1.5 gives 2.4, both 2.1 tall.
        Prop(root, "Pike", make).SetLocalScale({radius * 1.6f, 2.1f, radius * 1.6f});
        fx::Dust(root, {.color = dust, .size = radius, .count = 10});
        Animate(root, [] {
            AnimationClip clip;
            // Sprout writes its keys into the clip it is given and hands it on, so the growing
            // spikes and the brief hit end up in one clip.
            return BriefHit(Sprout(clip, "Pike", 0.0f, 0.6f));
        });
    });
}

void DefinePikes() {
    DefineWarning(EffectData::FX_Wood_Elite_Skill, PikeRadius, 2.0f);
    DefinePike(BulletData::B_Wood_Elite_Skill, PikeRadius, palette::Path,
               [] { return Spikes(palette::Leather, palette::CutWood); });

    // Used for the warning and the pike alike. The two pikes differ in warning time as well, 2.0
    // seconds for wood and 1.4 for ice.
    constexpr float IceRadius = 1.5f;
    DefineWarning(EffectData::FX_IceSkeleton_Boss_Skill, IceRadius, 1.4f);
    DefinePike(BulletData::B_IceSkeleton_Boss_Skill, IceRadius, palette::Snow,
               [] { return Spikes(palette::Blue, palette::Ice); });
}

// Tornadoes, and the snowball that shares the golem's lane

/// Two streaks that wind up around a funnel.
Shape Gusts() {
    constexpr int Steps = 14;
    std::vector<Vec3> path;
    for (int step = 0; step <= Steps; ++step) {
        const float height = static_cast<float>(step) / Steps;
        // Over the full height the angle reaches 576 degrees, or 1.6 turns. The radius grows from
        // 0.18 at the foot through about 0.49 halfway to 1.03 at the top, which keeps the streak
        // just outside the funnel's own 0.12, 0.42 and 0.95. The loop includes both ends, so the
        // path has 15 points.
        const float angle = 3.2f * Math::Pi * height;
        const float radius = 0.18f + 0.4f * height + 0.45f * height * height;
        path.emplace_back(std::sin(angle) * radius, 0.05f + 2.15f * height, std::cos(angle) * radius);
    }
    return Tube(path, 0.04f, 0.1f, 3).Around(2);
}

void Tornado(Node& root, Color color, float radius) {
    // Two nested nodes keep the motions apart: the clip sprouts "Whirl" and turns "Funnel", which
    // also holds the fixed scale set below. The gusts hang under the funnel and so inherit its
    // turning and its scale.
    Node& funnel = Prop(root.AddChild("Whirl"), "Funnel",
                        [] {
                            return Lathe({{0.12f, 0}, {0.42f, 1.1f}, {0.95f, 2.2f}}, 9)
                                .Gradient(palette::Darker(palette::White, 0.3f), palette::White);
                        },
                        {.color = color.WithAlpha(0.55f), .shading = Shading::Unlit, .blend = Blend::Alpha});
    Prop(funnel, "Gusts", [] { return Gusts(); }, {.color = palette::Lighter(color, 0.7f), .shading = Shading::Unlit});
    // The square root makes height follow the radius more slowly than width does: radius 0.75
    // gives a height scale of about 0.87, radius 1.15 about 1.07.
    funnel.SetLocalScale({radius, std::sqrt(radius), radius});
    // Both particle systems loop, because this one builder serves tornadoes that live from 0.8 to
    // 3 seconds.
    fx::Vortex(root, {.color = palette::Lighter(color, 0.4f), .size = radius, .count = 12, .loop = true});
    fx::Dust(root, {.color = color, .size = radius * 0.8f, .count = 6, .seconds = 0.35f, .loop = true});
}

/// One that lives `Tenths` tenths of a second, as its row says.
template <int Tenths>
void DefineTornado(std::string_view prefab, Color color, float radius) {
    DefineBullet(prefab, [=](Node& root) {
        HitCircle(root, radius);
        Tornado(root, color, radius);
        Animate(root, [] {
            // The lifetime is a template argument so that this lambda, which captures nothing, can
            // still read it as a constant.
            constexpr float Seconds = Tenths * 0.1f;
            AnimationClip clip(Seconds);
            // The end angle is multiplied by the lifetime, so every tornado turns at 1100 degrees
            // a second: 3 seconds give 3300 degrees, 0.8 seconds give 880. Linear easing keeps
            // that speed even.
            return Sprout(clip, "Whirl", 0.0f, Seconds)
                .Turn("Funnel", {{0, {}}, {Seconds, {0, -1100.0f * Seconds, 0}, Ease::Linear}});
        });
    });
}

void DefineLaneWarning(std::string_view prefab, float radius, float travel, float seconds) {
    // Adds one radius at both ends, since a circle that travels also covers ground behind its
    // start and beyond its goal. Radius 0.75 and travel 4.5 give a lane 1.5 wide from -0.75 to
    // 5.25.
    DefineEffect(prefab, [=](Node& root) { WarningLane(root, 2.0f * radius, -radius, travel + radius, seconds); });
}

void DefineTornadoes() {
    constexpr float StormRadius = 1.15f;
    DefineWarning(EffectData::FX_Wood_Elite_02_Skill, StormRadius, 0.8f);
    DefineTornado<10>(BulletData::B_Wood_Elite02_Skill, Venom, StormRadius);

    // The ways are the rows' speeds times their lives.
    constexpr float SmallRadius = 0.75f;
    // A way of 4.5 in 3 seconds and the elf's 1.2 in 0.8 seconds both come to 1.5 units a second.
    // Changing a lifetime in the template argument calls for a new travel here.
    DefineLaneWarning(EffectData::FX_WolfMan_Elite_Skill, SmallRadius, 4.5f, 1.0f);
    DefineTornado<30>(BulletData::B_WolfMan_Elite_Skill, palette::Water, SmallRadius);
    DefineLaneWarning(EffectData::FX_Elf_Elite_Skill, SmallRadius, 1.2f, 1.5f);
    DefineTornado<8>(BulletData::B_Elf_Elite_Skill, palette::Blossom, SmallRadius);

    constexpr float LaneRadius = 1.05f;
    // Written out instead of using DefineLaneWarning because it also needs EndsWithHost. The lane
    // is 2.1 wide and runs from -1.05 to 7.05.
    DefineEffect(EffectData::FX_Golem_Elite_Skill, [](Node& root) {
        WarningLane(root, 2.0f * LaneRadius, -LaneRadius, 6.0f + LaneRadius, WindUpSeconds);
        root.Add<EndsWithHost>();
    });
    DefineTornado<30>(BulletData::B_Golem_Elite_Skill, Color::Hex(0xe09a48), LaneRadius);
    DefineBullet(BulletData::B_Golem_Elite_Skill_HitBox, [](Node& root) { HitCircle(root, LaneRadius); });
    DefineBullet(BulletData::B_Snowman_Boss_Skill, [](Node& root) {
        HitCircle(root, LaneRadius);
        // The ball is lifted by 0.95, slightly less than the 1.05 that sizes it, so it sits a
        // little into the ground.
        Prop(
            root, "Snowball",
            [] { return Rock(Vec3(LaneRadius), 4, true).Gradient(palette::Ice, palette::White).Speckled(); },
            {.outline = true}, Math::Up * 0.95f);
        fx::Trail(root, {.color = palette::White, .size = 0.45f, .seconds = 0.5f, .at = {0, 0.2f, -0.6f}});
        Animate(root, [] { return Spin("Snowball", Math::Right, 0.8f); });
    });
    DefineEffect(EffectData::FX_SnowMan_Skill_Hit, [](Node& root) {
        fx::Puff(root, {.color = palette::Snow, .size = 1.2f});
        fx::Splash(root, {.color = palette::Ice, .size = 1.6f});
    });
}

// Slams

void DefineLanding(std::string_view warning, std::string_view bullet, float radius, Color dust, Color chunks) {
    // Warning, hit circle, shock wave and dust all take the one radius, and the warning lasts
    // exactly the wind-up.
    DefineWarning(warning, radius, WindUpSeconds);
    DefineBullet(bullet, [=](Node& root) {
        HitCircle(root, radius);
        fx::ShockWave(root, {.color = dust, .size = radius});
        fx::Dust(root, {.color = dust, .size = radius, .count = 20});
        fx::Debris(root, {.color = chunks, .size = 1.8f, .count = 10, .seconds = 0.6f});
        OnlyBriefHit(root);
    });
}

void DefineSlams() {
    DefineLanding(EffectData::FX_Mimic_Elite_Skill, BulletData::B_Mimic_Elite_Skill, 1.9f, palette::Cream,
                  palette::Gold);
    DefineLanding(EffectData::FX_HellDog_Elite_Skill, BulletData::B_HellDog_Elite_Skill, 2.1f, palette::Fire,
                  palette::Basalt);

    constexpr float SweepRadius = 2.2f;
    constexpr float SweepAhead = 1.2f;
    DefineEffect(EffectData::FX_Skeleton_Boss_Skill, [](Node& root) {
        // The circle sits on a child node 1.2 ahead, so it swings round with the root. With radius
        // 2.2 it reaches 3.4 forward and 1.0 behind, and the bullet's HitCircle takes the same two
        // constants.
        fx::WarningCircle(root.AddChild("Ahead", Math::Forward * SweepAhead), SweepRadius, WindUpSeconds);
        root.Add<EndsWithHost>();
    });
    DefineBullet(BulletData::B_Skeleton_Boss_Skill, [](Node& root) {
        HitCircle(root, SweepRadius, SweepAhead);
        fx::Slash(
            root,
            {.color = palette::Lighter(Venom, 0.4f), .size = SweepRadius, .seconds = 0.3f, .at = {0, 0.7f, SweepAhead}})
            .settings.spin = -500.0f;
        fx::Dust(root, {.color = palette::Smoke, .size = SweepRadius, .at = Math::Forward * SweepAhead});
        OnlyBriefHit(root);
    });

    constexpr float RiftWidth = 2.6f;
    constexpr float RiftLength = 6.5f;
    constexpr int Crags = 4;
    DefineEffect(EffectData::FX_PigKing_Boss_Skill, [](Node& root) {
        WarningLane(root, RiftWidth, 0.0f, RiftLength, WindUpSeconds);
        root.Add<EndsWithHost>();
    });
    DefineBullet(BulletData::B_PigKing_Boss_Skill, [](Node& root) {
        HitLane(root, RiftWidth, 0.0f, RiftLength);
        for (int index = 0; index < Crags; ++index) {
            const auto step = static_cast<float>(index);
            // Places the crags at 1.7, 3.0, 4.3 and 5.6, all within the lane of 6.5. A further
            // crag would stand at 6.9, outside the area that hits. The dust delay and the clip
            // both use 0.03 seconds per crag, so each cloud rises with its own rock.
            const Vec3 at = Math::Forward * (1.7f + 1.3f * step);
            Prop(
                root, Nth("Crag", index),
                [] { return Spikes(palette::Lava, palette::Basalt).Scaled(2.0f, 1.6f, 2.0f); }, finish::Item, at)
                .SetLocalEulerAngles({0, 40.0f * step, 0});
            fx::Dust(
                root,
                {.color = palette::Fire, .size = 1.2f, .count = 6, .seconds = 0.4f, .delay = 0.03f * step, .at = at});
        }
        Animate(root, [] {
            AnimationClip clip;
            for (int index = 0; index < Crags; ++index) {
                Sprout(clip, Nth("Crag", index), 0.03f * static_cast<float>(index), 0.6f);
            }
            // Added once after the loop, because all the crags share a single hit lane.
            return BriefHit(clip);
        });
    });
}

// The bosses' showers

template <class Make>
void DefineMeteor(std::string_view warning, std::string_view bullet, Color light, Color clouds, Make make) {
    constexpr float Radius = 1.4f;
    // Impact and Fall are static so that the captureless clip lambda can use them; Radius is
    // merely copied into the builders.
    static constexpr float Impact = 1.4f;
    static constexpr float Fall = 0.55f;
    DefineEffect(warning, [=](Node& root) {
        Node& ground = OnGround(root);
        fx::WarningCircle(ground, Radius, Impact);
        Node& meteor = Prop(ground, "Meteor", make);
        fx::Trail(meteor, {.color = light, .size = 0.6f, .count = 2, .seconds = 0.2f}).settings.endColor = clouds;
        Animate(root, [] {
            // The fall starts at 1.4 - 0.55 = 0.85 seconds and lasts until the warning circle runs
            // out. Until then the Activate keys hide the meteor, as it has no way to travel yet.
            // The blast itself belongs to the separate bullet, which has to arrive at the same
            // moment.
            const Keys<Vec3> way{{Impact - Fall, {2.5f, 12.0f, 1.0f}}, {Impact, {0, 0.4f, 0}, Ease::Linear}};
            return AnimationClip(Impact)
                .Activate("Meteor", {{0, false}, {Impact - Fall, true}})
                .Move("Meteor", way)
                .Turn("Meteor", {{Impact - Fall, {}}, {Impact, {200, 0, 140}, Ease::Linear}});
        });
    });
    DefineBullet(bullet, [=](Node& root) {
        HitCircle(root, Radius);
        Blast(root, light, clouds, Radius);
        fx::Debris(root, {.color = clouds, .size = 1.6f, .seconds = 0.6f});
        OnlyBriefHit(root);
    });
}

void DefineMeteors() {
    DefineMeteor(EffectData::FX_Gargoyle_Skill, BulletData::B_Gargoyle_Skill, palette::Lighter(Venom, 0.3f),
                 palette::Gloom, [] { return Rock(Vec3(0.8f), 2).Gradient(palette::Gloom, palette::Stone); });
    DefineMeteor(EffectData::FX_Devil_Skill, BulletData::B_Devil_Skill, palette::Gold, palette::Lava,
                 [] { return Rock(Vec3(0.8f), 5).Gradient(palette::Lava, palette::Basalt); });
}

}  // namespace

void RegisterEnemySkillEffects() {
    DefineBullet(BulletData::BasicMelee_HitBox, [](Node& root) {
        // The one by one lane is only a starting box. ReachFromBody replaces its width, length and
        // forward centre when enabled and keeps its height, so the lane has to be built before
        // that component is added.
        HitLane(root, 1.0f, 0.0f, 1.0f);
        root.Add<ReachFromBody>();
    });
    DefineLobs();
    DefinePikes();
    DefineTornadoes();
    DefineSlams();
    DefineMeteors();
}

}  // namespace Zentoria::Content
