/*
 * Registers the bullets and effects of the basic attacks, along with the marks that hits leave.
 * Bullet templates hold the trigger that does the hitting and, for projectiles, a model and a
 * trail; effect templates hold what is merely seen. A melee blow is thus an invisible lane with a
 * separate slash. Hits go through two makers, one for stars with sparks and one for cuts.
 */
#include "content/effects/BattleEffects.h"
#include "content/effects/EffectKit.h"

// The basic attacks of the six kinds of weapon, and what any hit looks like.
namespace Zentoria::Content {

namespace {

using namespace kit;
using namespace kit::shapes;

constexpr Color Arcane = Color::Hex(0xc98bff);
// Shared by the explosion's trigger and its shock wave, so that the ring keeps showing what is hit
// when the value changes.
constexpr float WandBlastRadius = 1.1f;
/// Enough to bring a hit out of the body that it lands on.
constexpr float InFrontOfBody = 1.2f;

// The lane begins 0.3 behind the root, so that an enemy pressed right against it is still hit.
void DefineSwing(std::string_view prefab, float width) {
    DefineBullet(prefab, [=](Node& root) { HitLane(root, width, -0.3f, MeleeReach); });
}

// Adds to any offset that a recipe has set itself. It reaches only the systems that exist already,
// so a builder has to call it last.
void BringForward(Node& root) {
    for (ParticleSystem* system : fx::Systems(root)) {
        system->settings.towardCamera += InFrontOfBody;
    }
}

/// A star and sparks.
void DefineHit(std::string_view prefab, Color color, float size, int sparks) {
    DefineEffect(prefab, [=](Node& root) {
        fx::Flash(root, {.color = color, .size = size * 0.8f});
        fx::Sparks(root, {.color = color, .size = size, .count = sparks});
        BringForward(root);
    });
}

/// A streak across the body for each angle.
void DefineCut(std::string_view prefab, Color color, float length, const std::vector<float>& degrees) {
    DefineEffect(prefab, [=](Node& root) {
        constexpr float Width = 0.3f;
        // Each angle gets a system of its own that shows a single particle. An angle of 55 may
        // come out anywhere from 43 to 67 degrees, so repeated cuts differ. A length of 2.0 at
        // width 0.3 gives an aspect of about 6.7.
        for (const float angle : degrees) {
            root.AddChild("Cut").Add<ParticleSystem>(
                ParticleSettings{.duration = 0.2f,
                                 .bursts = {{0.0f, 1}},
                                 .maxParticles = 1,
                                 .lifetime = 0.2f,
                                 .size = Width,
                                 .aspect = length / Width,
                                 .rotation = {angle - 12.0f, angle + 12.0f},
                                 .color = palette::White,
                                 .sizeOverLife = Curve::Smooth({{0, 0.5f}, {0.25f, 1}, {1, 0.5f}}),
                                 .alphaOverLife = Curve::Polyline({{0, 1}, {0.6f, 1}, {1, 0}}),
                                 .endColor = color,
                                 .sprite = Sprite::Of(Sprite::Shape::Diamond)});
        }
        fx::Sparks(root, {.color = color, .size = 0.75f, .count = 5});
        BringForward(root);
    });
}

void DefineMelee() {
    DefineSwing(BulletData::Sword_Bash_Vert, 2.8f);
    DefineSwing(BulletData::Dagger_Bash_Vert, 1.6f);
    DefineSwing(BulletData::Morningstar_Bash_Vert, 2.2f);
    DefineSwing(BulletData::Wand_Bash_Vert, 1.6f);

    DefineEffect(EffectData::FX_SwordSlash, [](Node& root) {
        fx::Slash(root, {.color = palette::White, .size = 1.6f, .at = {0, 0, 0.35f}});
    });
    DefineEffect(EffectData::FX_DaggerSlash, [](Node& root) {
        fx::Slash(root,
                  {.color = palette::Lighter(palette::Gem, 0.6f), .size = 1.05f, .seconds = 0.16f, .at = {0, 0, 0.8f}})
            .GetNode()
            .SetLocalEulerAngles({0, 0, 10});
    });
    DefineEffect(EffectData::FX_Bash_Morningstar, [](Node& root) {
        fx::Slash(root, {.color = palette::Lighter(palette::Gold, 0.45f), .size = 1.35f, .at = {0, 0.2f, 0.5f}})
            .GetNode()
            .SetLocalEulerAngles({0, 0, 22});
        // Dust belongs on the ground, while the root may hang in mid-air. The delay of 0.1 lets
        // the swing come first.
        fx::Dust(
            OnGround(root),
            {.color = palette::Cream, .size = 0.7f, .count = 8, .seconds = 0.3f, .delay = 0.1f, .at = {0, 0, 1.3f}});
    });
}

void DefineRanged() {
    DefineBullet(BulletData::SilverArrow, [](Node& root) {
        HitCircle(root, 0.22f);
        // Built upright along y, shifted back by 0.5 and only then tipped by 90 degrees, so that
        // the head points along +z. Shifting after the turn would move the bolt down instead of
        // back.
        Prop(root, "Bolt", [] {
            return (Cylinder(0.035f, 0.6f, 4).Paint(palette::CutWood) +
                    Cone(0.11f, 0.26f, 4).Paint(palette::Steel).At(0, 0.55f, 0) +
                    Cone(0.12f, 0.24f, 3).Paint(palette::Danger))
                .At(0, -0.5f, 0)
                .Turned(90, 0, 0);
        });
        fx::Trail(root, {.color = palette::White.WithAlpha(0.6f), .size = 0.07f, .seconds = 0.07f});
    });
    DefineEffect(EffectData::FX_Bow_Fire,
                 [](Node& root) { fx::Spray(root, {.color = palette::White, .size = 1.0f, .count = 5}); });

    DefineBullet(BulletData::Bullet, [](Node& root) {
        HitCircle(root, 0.3f);
        // The ellipsoid is already longest along z, so unlike the bolt it needs no turn.
        Prop(
            root, "Slug",
            [] {
                return Ellipsoid({0.11f, 0.11f, 0.3f}, 6).Gradient(palette::Fire, palette::Cream, Math::Forward);
            },
            finish::Glowing);
        fx::Trail(root, {.color = palette::Flame, .size = 0.1f, .seconds = 0.08f});
    });
    DefineEffect(EffectData::FX_Gun_Fire, [](Node& root) {
        fx::Flash(root, {.color = palette::Flame, .size = 0.5f, .at = {0, 0, 0.2f}});
        fx::Spray(root, {.color = palette::Gold, .size = 1.1f, .count = 5});
    });

    DefineBullet(BulletData::Wand_Bullet, [](Node& root) {
        HitCircle(root, 0.3f);
        Aura(root, Arcane, 0.65f);
        // Arcane is a constant of the namespace, so the lambda can use it and still capture
        // nothing, as Prop demands.
        Prop(
            root, "Orb", [] { return Sphere(0.19f, 8).Paint(palette::Lighter(Arcane, 0.75f)); }, finish::Glowing);
        fx::Trail(root, {.color = Arcane, .size = 0.17f});
    });
    // Only a trigger; what is seen of the explosion comes from the effect below.
    DefineBullet(BulletData::B_Wand_Expl, [](Node& root) { HitCircle(root, WandBlastRadius); });
    DefineEffect(EffectData::FX_Wand_Expl, [](Node& root) {
        fx::ShockWave(OnGround(root), {.color = Arcane, .size = WandBlastRadius});
        fx::Puff(root, {.color = Arcane, .size = 0.6f, .count = 6, .seconds = 0.35f});
    });
}

// Two angles make a cross, as -45 and 45 do, while a single one leaves one slanting streak. The
// length and the angles are what tell the cuts apart, besides their colour.
void DefineHits() {
    DefineCut(EffectData::Hit_GreatSword, palette::Flame, 2.0f, {55.0f});
    DefineCut(EffectData::Hit_Dagger, palette::Gem, 1.4f, {-40.0f});
    DefineCut(EffectData::Hit_Dagger_2, Arcane, 1.5f, {-45.0f, 45.0f});
    DefineCut(EffectData::FX_Hit_Slash, palette::Fire, 1.9f, {-55.0f, 55.0f});
    DefineHit(EffectData::Hit_Mace, palette::Gold, 1.1f, 8);
    DefineHit(EffectData::Hit_Wand, Arcane, 0.7f, 5);
    DefineHit(EffectData::Hit_Gun, palette::Flame, 0.6f, 5);
    DefineHit(EffectData::Hit_Gun_Fire, palette::Fire, 0.8f, 7);
    DefineHit(EffectData::Hit_Bow, palette::Ice, 0.6f, 4);
    DefineHit(EffectData::FX_Shotgun_Hit, palette::Fire, 1.0f, 10);
    DefineHit(EffectData::Hit_BasicBlood, palette::Danger, 0.7f, 6);
    DefineHit(EffectData::FX_ChainLightning, palette::Gem, 0.8f, 6);
}

}  // namespace

void RegisterBasicAttackEffects() {
    DefineMelee();
    DefineRanged();
    DefineHits();
}

}  // namespace Zentoria::Content
