#pragma once

#include <type_traits>

#include "content/kit/Effects.h"
#include "content/kit/Model.h"
#include "content/kit/Shapes.h"
#include "data/statics/BulletData.h"
#include "data/statics/EffectData.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"

// What the templates of bullets and effects are written with. Keep a skill's reach in one constant that both its
// trigger and its looks use, so that what is shown is what is hit:
//
//     DefineBullet(BulletData::B_Quake, [](Node& root) { HitCircle(root, QuakeRadius); });
//     DefineEffect(EffectData::FX_Quake, [](Node& root) { fx::ShockWave(OnGround(root), {.size = QuakeRadius}); });
//
// Everything looks along +z.
namespace Zentoria::Content::kit {

/// From the hunter's middle to the skin of the farthest enemy that a melee weapon attacks.
inline constexpr float MeleeReach = 2.1f;
/// The same for a ranged weapon, which may be flying behind him.
inline constexpr float RangedReach = 6.4f;

// Both take the row's `Prefab`, and wire the component to whatever `build` has made.
void DefineBullet(std::string_view prefab, Template::Builder build);
void DefineEffect(std::string_view prefab, Template::Builder build);

// A bullet's one trigger. Both are tall, so that what a flying weapon fires meets small enemies and fliers alike.
void HitCircle(Node& root, float radius, float ahead = 0.0f);
void HitLane(Node& root, float width, float from, float to);
/// Switches the trigger off after the blow, for a bullet that lives on only to be seen.
AnimationClip& BriefHit(AnimationClip& clip);

/// A child that drops to the ground whenever the root appears, which a flying weapon makes it do in mid-air.
Node& OnGround(Node& root);

/// A child with a mesh. All instances share it: `make` runs once and so must capture nothing.
template <class Make>
    requires std::is_empty_v<Make>
Node& Prop(Node& parent, std::string_view name, Make make, const Material& material = finish::Item, Vec3 at = {}) {
    static const MeshPtr mesh = make().ToMesh();
    Node& node = parent.AddChild(name, at);
    node.Add<MeshRenderer>(mesh, material);
    return node;
}

/// Plays a clip whenever the root appears. It is made once, like a prop's mesh.
template <class Make>
    requires std::is_empty_v<Make>
void Animate(Node& root, Make make) {
    static const AnimatorControllerPtr controller = AnimatorController::Single("Play", make());
    root.Add<Animator>(controller);
}

/// The target springs up at `from` and has shrunk away by `until`.
AnimationClip& Sprout(AnimationClip& clip, std::string_view target, float from, float until);
/// One turn after another.
AnimationClip Spin(std::string_view target, Vec3 axis, float secondsPerTurn);
/// "Spike" and 2 give "Spike2".
std::string Nth(std::string_view name, int index);

/// Makes a recipe that bursts once burst that many times.
ParticleSystem& Repeat(ParticleSystem& burst, int times, float interval);
/// A soft light around a projectile, for as long as it flies.
void Aura(Node& root, Color color, float radius);
/// A flash, a ball of clouds, sparks and a ring on the ground.
void Blast(Node& root, Color light, Color clouds, float radius);
/// A see-through disc that lies on the ground for a while.
ParticleSystem& Stain(Node& root, const fx::Look& look);
/// A red strip along +z that fills up until the strike.
void WarningLane(Node& root, float width, float from, float to, float seconds);

/// A clump of pointed columns, about 1 tall and wide, shading from `foot` to `tip`.
Shape Spikes(Color foot, Color tip);
/// A jagged line between two points.
Shape Lightning(Vec3 from, Vec3 to, float thickness, int seed);

}  // namespace Zentoria::Content::kit
