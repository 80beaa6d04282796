/*
 * Supplies the building blocks for bullet and effect templates. DefineBullet and DefineEffect
 * register a builder that adds the main component, lets the caller's code furnish the root, and
 * then wires what it finds into the component. Most other functions serve inside such a builder:
 * they add triggers, ground anchors and particle recipes, or shape clips and meshes.
 */
#include "content/effects/EffectKit.h"

#include "battle/Bullet.h"
#include "battle/Effect.h"
#include "content/scenes/GameLayers.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"

namespace Zentoria::Content::kit {

namespace {

constexpr float TriggerBottom = -2.0f;
constexpr float TriggerTop = 3.0f;
constexpr float TriggerMiddle = (TriggerBottom + TriggerTop) * 0.5f;

class GroundSnap final : public Component {
    void OnEnable() override {
        constexpr float Headroom = 0.5f;
        constexpr float FarthestDrop = 4.0f;
        // A node that appears again still holds the offset of its last drop, so that is cleared
        // before measuring. The ray starts 0.5 above the root and is 4 long, so it finds ground
        // down to 3.5 below; with none in reach the node stays at the root.
        GetNode().SetLocalPosition({});
        const Vec3 above = GetNode().Position() + Math::Up * Headroom;
        if (const auto ground = Physics::Raycast(above, Math::Down, FarthestDrop, Layers::Mask(GameLayers::Ground))) {
            GetNode().SetPosition(ground->point);
        }
    }
};

// Overwrites the timing, bursts and facing of the settings it is given: one flat particle that
// lives for the whole duration. The lift keeps it from flickering against the ground.
ParticleSystem& Mark(Node& root, std::string_view name, Vec3 at, float seconds, ParticleSettings settings) {
    constexpr float Lift = 0.04f;
    settings.duration = seconds;
    settings.lifetime = seconds;
    settings.bursts = {{0.0f, 1}};
    settings.maxParticles = 1;
    settings.facing = ParticleSettings::Facing::Ground;
    return root.AddChild(name, at + Math::Up * Lift).Add<ParticleSystem>(std::move(settings));
}

}  // namespace

void DefineBullet(std::string_view prefab, Template::Builder build) {
    Template::Register(fmt::format("ArcadeWorld/Bullet/{}", prefab), [build = std::move(build)](Node& root) {
        auto& bullet = root.Add<Bullet>();
        build(root);
        // Looked up after the builder has run, and on the root, so the trigger has to sit there
        // and not on a child.
        bullet._col = root.Get<Collider>();
    });
}

void DefineEffect(std::string_view prefab, Template::Builder build) {
    Template::Register(fmt::format("ArcadeWorld/Effect/{}", prefab), [build = std::move(build)](Node& root) {
        auto& effect = root.Add<Effect>();
        build(root);
        effect._particles = fx::Systems(root);
        effect._anim = root.Get<Animator>();
    });
}

void HitCircle(Node& root, float radius, float ahead) {
    // The rounded ends add a radius each, so the full width holds over the whole 5 units: a radius
    // of 0.3 gives a height of 5.6.
    auto& trigger = root.Add<CapsuleCollider>(radius, TriggerTop - TriggerBottom + 2.0f * radius);
    trigger.SetCenter({0.0f, TriggerMiddle, ahead});
    trigger.SetTrigger(true);
}

void HitLane(Node& root, float width, float from, float to) {
    auto& trigger = root.Add<BoxCollider>(Vec3(width, TriggerTop - TriggerBottom, to - from));
    trigger.SetCenter({0.0f, TriggerMiddle, (from + to) * 0.5f});
    trigger.SetTrigger(true);
}

AnimationClip& BriefHit(AnimationClip& clip) {
    constexpr float Seconds = 0.2f;
    // The key at 0 switches the trigger on again when the clip is replayed.
    return clip.Enable<Collider>("", {{0.0f, true}, {Seconds, false}});
}

Node& OnGround(Node& root) {
    Node& ground = root.AddChild("OnGround");
    ground.Add<GroundSnap>();
    return ground;
}

AnimationClip& Sprout(AnimationClip& clip, std::string_view target, float from, float until) {
    constexpr float Rise = 0.13f;
    constexpr float Sink = 0.18f;
    // Rising takes 0.13 and sinking 0.18, so the two times must lie more than 0.31 apart to keep
    // the keys in order. From 0.2 until 1.0, the target has its full size between 0.33 and 0.82.
    return clip.Grow(target,
                     {{from, 0.0f}, {from + Rise, 1.0f, Ease::Back}, {until - Sink, 1.0f}, {until, 0.0f, Ease::In}});
}

AnimationClip Spin(std::string_view target, Vec3 axis, float secondsPerTurn) {
    return AnimationClip(secondsPerTurn)
        .Loop()
        .Turn(target, {{0.0f, {}}, {secondsPerTurn, axis * 360.0f, Ease::Linear}});
}

std::string Nth(std::string_view name, int index) {
    return fmt::format("{}{}", name, index);
}

// Needs an interval above 0 and, in each system below the node, a burst to copy. Three bursts of 6
// at an interval of 0.2 start at 0, 0.2 and 0.4; if particles live for 0.5, ceil(2.5) + 1 = 4
// bursts are allowed for, which makes room for 24.
ParticleSystem& Repeat(ParticleSystem& burst, int times, float interval) {
    for (ParticleSystem* system : burst.GetNode().GetAllInChildren<ParticleSystem>()) {
        ParticleSettings& settings = system->settings;
        const int count = settings.bursts.front().count;
        for (int time = 1; time < times; ++time) {
            settings.bursts.push_back({interval * static_cast<float>(time), count});
        }
        settings.duration = interval * static_cast<float>(times);
        settings.maxParticles = count * (Math::CeilToInt(settings.lifetime.max / interval) + 1);
    }
    return burst;
}

void Aura(Node& root, Color color, float radius) {
    root.AddChild("Aura")
        .Add<SpriteRenderer>(Sprite::Of(Sprite::Shape::Glow), Vec2(2.0f * radius), SpriteRenderer::Facing::Camera)
        .SetColor(color);
}

void Blast(Node& root, Color light, Color clouds, float radius) {
    Node& ground = OnGround(root);
    const Vec3 middle = Math::Up * 0.45f * radius;
    fx::ShockWave(ground, {.color = light, .size = radius});
    ParticleSettings& ball =
        fx::Puff(ground, {.color = light, .size = 0.95f * radius, .count = 12, .at = middle}).settings;
    ball.endColor = clouds;
    fx::Sparks(ground, {.color = light, .size = radius, .at = middle}).settings.towardCamera = 1.0f;
    fx::Flash(ground, {.color = light, .size = radius, .at = middle});
}

ParticleSystem& Stain(Node& root, const fx::Look& look) {
    return Mark(root, "Stain", look.at, look.seconds,
                {.delay = look.delay,
                 .size = 2.0f * look.size,
                 .color = look.color,
                 .sizeOverLife = Curve::Smooth({{0, 0.4f}, {0.1f, 1}}),
                 .alphaOverLife = Curve::Polyline({{0, 1}, {0.75f, 1}, {1, 0}})});
}

void WarningLane(Node& root, float width, float from, float to, float seconds) {
    constexpr float Rim = 0.1f;
    const float length = to - from;
    const float middle = (from + to) * 0.5f;
    const auto strip = [&](Vec2 centre, Vec2 size, float alpha) -> ParticleSystem& {
        return Mark(root, "Warning", {centre.x, 0.0f, centre.y}, seconds,
                    {.size = size.x,
                     .aspect = size.y / size.x,
                     .color = palette::Danger.WithAlpha(alpha),
                     .sprite = Sprite::Of(Sprite::Shape::Square)});
    };
    // A faint strip shows the whole lane at once, and a stronger one grows over it, reaching full
    // size when the time is up.
    strip({0.0f, middle}, {width, length}, 0.3f);
    strip({0.0f, middle}, {width, length}, 0.6f).settings.sizeOverLife = Curve::Linear();
    for (const float side : {-0.5f, 0.5f}) {
        // The rims lie inside the lane: at a width of 2 their middles are at 0.95 and their outer
        // edges at 1, where the lane ends.
        strip({side * (width - Rim), middle}, {Rim, length}, 1.0f);
        strip({0.0f, middle + side * (length - Rim)}, {width, Rim}, 1.0f);
    }
}

Shape Spikes(Color foot, Color tip) {
    const Shape spike = shapes::Cone(0.27f, 1.15f, 5).Gradient(foot, tip).Flat();
    // Only the smaller copies are tilted, pushed outwards, repeated around the middle and turned
    // by 25 degrees; the tall spike stays upright.
    return spike + spike.Scaled(0.8f, 0.62f, 0.8f).Turned(30, 0, 0).At(0, -0.04f, 0.22f).Around(4).Turned(0, 25, 0);
}

Shape Lightning(Vec3 from, Vec3 to, float thickness, int seed) {
    constexpr int Kinks = 6;
    Rng rng(seed);
    const float sway = 0.09f * Math::Distance(from, to);
    std::vector<Vec3> path{from};
    for (int kink = 1; kink < Kinks; ++kink) {
        // Kinks swing to alternate sides by 0.4 to 1.0 of the sway: over a distance of 10 that is
        // 0.36 to 0.9. Heights stay on the straight line, and the seed fixes the pattern.
        const float side = (kink % 2 == 0 ? sway : -sway) * rng.Range(0.4f, 1.0f);
        path.push_back(Math::Lerp(from, to, static_cast<float>(kink) / Kinks) +
                       Vec3(side, 0.0f, side * rng.Range(-0.6f, 0.6f)));
    }
    path.push_back(to);
    return shapes::Tube(path, thickness, thickness * 0.35f, 4);
}

}  // namespace Zentoria::Content::kit
