/*
 * Defines the harvest tools' hit areas, the bursts that answer a harvesting blow, and the effects
 * for healing, the return portal and a death. Tools are bullets with no look, only a circle and a
 * HarvestTrigger that says which work they do; everything visible is a separate effect. Several
 * builders start from a stock particle effect and then overwrite fields through the settings
 * reference it exposes, so those lines have to follow the call that makes it.
 */
#include "content/effects/BattleEffects.h"
#include "content/effects/EffectKit.h"
#include "economy/interaction/HarvestTrigger.h"

// Harvesting, healing, the way home, and the end of an enemy.
namespace Zentoria::Content {

namespace {

using namespace kit;
using namespace kit::shapes;

constexpr Color PortalLight = Color::Hex(0x7fd8ff);

void DefineTool(std::string_view prefab, E_InteractionType work, float radius) {
    // The work type is what tells one tool from another, since all three have the same build apart
    // from their radius.
    DefineBullet(prefab, [=](Node& root) {
        HitCircle(root, radius);
        root.Add<HarvestTrigger>()._InteractionType = work;
    });
}

const MeshPtr& Leaf() {
    // Built on first use and then shared by every leaf burst. The colour comes from the particle
    // settings, so one mesh serves green leaves and sand alike.
    static const MeshPtr leaf = Facet({{0, -0.2f}, {0.09f, 0}, {0, 0.24f}, {-0.09f, 0}}, 0.04f).ToMesh();
    return leaf;
}

void ScatterLeaves(Node& root, Color color, int count, float height) {
    ParticleSettings& leaves =
        fx::Debris(root, {.color = color, .count = count, .seconds = 0.75f, .at = Math::Up * height}, Leaf()).settings;
    leaves.gravity = 9.0f;
    leaves.drag = 2.5f;
}

void DefineChop(std::string_view prefab, Color wood, Color leaves) {
    DefineEffect(prefab, [=](Node& root) {
        // Both chop effects run this same lambda and therefore share this one mesh, so its shape
        // must not depend on the captured colours.
        static const MeshPtr chip = Box({0.1f, 0.06f, 0.26f}).ToMesh();
        fx::Debris(root, {.color = wood, .count = 6, .seconds = 0.75f, .at = Math::Up * 0.6f}, chip);
        ScatterLeaves(root, leaves, 5, 1.6f);
        fx::Flash(root, {.color = palette::Cream, .size = 0.5f, .at = Math::Up * 0.6f});
    });
}

void BuildHeal(Node& root) {
    static const SpritePtr cross = Sprite::FromSvg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32"><path d="M11 2h10v9h9v10h-9v9H11v-9H2V11h9Z" fill="#fff"/></svg>)",
        Vec2(32.0f));
    fx::ShockWave(root, {.color = palette::Health, .size = 1.1f, .seconds = 0.5f});
    ParticleSettings& crosses =
        fx::Sparkles(root,
                     {.color = palette::Health, .size = 0.9f, .count = 22, .seconds = 0.4f, .at = Math::Up * 0.9f})
            .settings;
    crosses.sprite = cross;
    // No spin, so the crosses stay upright and readable as healing signs.
    crosses.spin = 0.0f;
    crosses.towardCamera = 0.8f;
}

/// A column of light with rings that climb it.
void BuildPortalLight(Node& root, float seconds) {
    Stain(root, {.color = PortalLight.WithAlpha(0.55f), .size = 1.1f, .seconds = seconds + 0.3f});
    // Rounds up so that the rings last as long as the light: 0.85 seconds give 3 rings, at 0, 0.3
    // and 0.6, and 0.5 seconds give 2. The sparkles below run 0.2 seconds shorter than the light,
    // so the length passed in must be above 0.2.
    Repeat(fx::ShockWave(root, {.color = PortalLight, .size = 1.5f}), Math::CeilToInt(seconds / 0.3f), 0.3f);
    fx::Vortex(root, {.color = PortalLight, .size = 0.95f, .count = 16, .seconds = seconds}).settings.sizeOverLife =
        Curve::Polyline({{0, 1}, {1, 0.6f}});
    fx::Sparkles(root, {.color = palette::White, .size = 1.2f, .seconds = seconds - 0.2f, .at = Math::Up * 0.8f});
}

void PortalBeam(Node& root, float delay) {
    Node& upright = root.AddChild("Upright");
    // A beam runs along its node's forward axis, so the node is tipped to point forward at the
    // sky. The offset of -0.6 along that axis then starts the beam below the ground.
    upright.SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    fx::Beam(upright, 7.0f,
             {.color = PortalLight, .size = 1.5f, .seconds = 0.35f, .delay = delay, .at = {0, 0, -0.6f}});
    fx::Flash(root, {.color = PortalLight, .size = 1.6f, .delay = delay, .at = Math::Up});
}

}  // namespace

void RegisterHunterEffects() {
    DefineTool(BulletData::Harvest_Chop, E_InteractionType::AxeChopping, 1.2f);
    DefineTool(BulletData::Harvest_Pick, E_InteractionType::PickPicking, 1.2f);
    DefineTool(BulletData::Harvest_Mow, E_InteractionType::Mowing, 1.4f);

    DefineChop(EffectData::WoodChop_S1, palette::CutWood, palette::Foliage);
    DefineChop(EffectData::WoodChop_S2, palette::Wood, palette::Sand);
    DefineEffect(EffectData::GrassSlice,
                 [](Node& root) { ScatterLeaves(root, palette::Lighter(palette::Grass, 0.25f), 9, 0.3f); });
    DefineEffect(EffectData::StonePick, [](Node& root) {
        fx::Debris(root, {.color = palette::Stone, .seconds = 0.75f, .at = Math::Up * 0.6f});
        fx::Sparks(root, {.color = palette::Flame, .size = 0.8f, .at = Math::Up * 0.7f}).settings.towardCamera = 1.0f;
    });

    DefineEffect(EffectData::FX_Heal, BuildHeal);
    DefineEffect(EffectData::FX_ReturnPortal_Start, [](Node& root) {
        // On departure the light gathers first and the beam fires at 0.8, near its end. On arrival
        // the beam comes at once and the light lingers after it.
        BuildPortalLight(root, 0.85f);
        PortalBeam(root, 0.8f);
    });
    DefineEffect(EffectData::FX_ReturnPortal_End, [](Node& root) {
        BuildPortalLight(root, 0.5f);
        PortalBeam(root, 0.0f);
    });

    DefineEffect(EffectData::FX_Dead, [](Node& root) {
        fx::Puff(root, {.color = palette::Smoke, .size = 0.95f});
        fx::Sparks(root, {.color = palette::Flame, .size = 1.2f, .count = 6});
    });
}

}  // namespace Zentoria::Content
