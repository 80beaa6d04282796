#pragma once

#include "Zentoria.h"
#include "content/kit/Palette.h"
#include "engine/particles/ParticleSystem.h"

/// Recipes for effects. Each adds a child with a particle system that plays whenever the effect is activated, and
/// returns the system so that its `settings` and node can be tuned. An effect is a few of them on one root:
///
///     fx::Flash(root, {.color = palette::Flame, .size = 2});
///     fx::ShockWave(root, {.color = palette::Fire, .size = 2.5f});
///     fx::Puff(root, {.color = palette::Smoke, .delay = 0.1f});
///     effect._particles = fx::Systems(root);
///
/// `Flash`, `Beam`, `Flames` and `WarningCircle` have a second system on a child, with settings of its own.
/// Effects look along +z. Everything is made of particles, so their simulation speed is all there is to slow down.
namespace Zentoria::Content::kit::fx {

struct Look {
    Color color;
    float size = 1.0f;     ///< About the radius that it fills.
    int count = 0;         ///< Particles in all or, for what flows, a second; 0 is the recipe's own.
    float seconds = 0.0f;  ///< How long it lasts or flows; 0 is the recipe's own.
    float delay = 0.0f;
    Vec3 at;
    bool loop = false;
};

// Over in a moment

/// A level crescent that sweeps around the origin from right to left. Turn its node about z for a slanting cut, and
/// give it a negative x scale for a backhand.
ParticleSystem& Slash(Node& root, const Look& look = {});
/// Streaks that fly apart.
ParticleSystem& Sparks(Node& root, const Look& look = {});
/// A round cloud.
ParticleSystem& Puff(Node& root, const Look& look = {});
/// Clouds that roll outward along the ground.
ParticleSystem& Dust(Node& root, const Look& look = {});
/// A star of light.
ParticleSystem& Flash(Node& root, const Look& look = {});
/// A ring that spreads on the ground.
ParticleSystem& ShockWave(Node& root, const Look& look = {});
/// Chunks, or copies of `piece`, that are thrown up and bounce at the height of the root.
ParticleSystem& Debris(Node& root, const Look& look = {}, std::shared_ptr<const Mesh> piece = nullptr);
/// Drops that are thrown up and fall.
ParticleSystem& Splash(Node& root, const Look& look = {});
/// A cone of streaks along +z, `size` long: a muzzle, a thrust.
ParticleSystem& Spray(Node& root, const Look& look = {}, float spreadDegrees = 18.0f);
/// A line of light along +z, `size` wide.
ParticleSystem& Beam(Node& root, float length, const Look& look = {});

// Lasting `seconds`, or for ever with `loop`

/// A red circle on the ground that fills up until the strike.
ParticleSystem& WarningCircle(Node& root, float radius, float seconds);
/// A soft, steady light.
ParticleSystem& Glow(Node& root, const Look& look = {});
/// Tongues that rise from a bright core and end in `color`.
ParticleSystem& Flames(Node& root, const Look& look = {.color = palette::Fire});
ParticleSystem& Smoke(Node& root, const Look& look = {.color = palette::Smoke});
/// Stars that twinkle upward.
ParticleSystem& Sparkles(Node& root, const Look& look = {});
/// A whirling funnel.
ParticleSystem& Vortex(Node& root, const Look& look = {});

/// What a moving thing leaves behind for as long as it is active; `seconds` is how long that lingers, and `count` is
/// the particles for each unit of the way.
ParticleSystem& Trail(Node& root, const Look& look = {.size = 0.15f});

/// All systems below `root`.
std::vector<Ref<ParticleSystem>> Systems(const Node& root);

}  // namespace Zentoria::Content::kit::fx
