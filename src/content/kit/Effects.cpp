/*
 * Builds the shared particle effects as ParticleSystem nodes below a given root. A public builder
 * turns a Look into settings, mostly through AddBurst for particles released at once or AddFlow
 * for a steady stream; both resolve count and timing and end in Add, which creates the node. The
 * sprites are painted once, on first use, and shared from then on. The returned reference is the
 * live system, so callers can still adjust its settings, but a core added by WithCore is a copy
 * that does not follow such changes.
 */
#include "content/kit/Effects.h"

#include "content/kit/Shapes.h"
#include "engine/render/Sprite.h"

namespace Zentoria::Content::kit::fx {
namespace {

using Settings = ParticleSettings;
using Emitter = Settings::Shape;
using Facing = Settings::Facing;
using Picture = Sprite::Shape;

/// Keeps marks clear of the ground.
constexpr float GroundLift = 0.04f;
/// Enough to sort a core in front of all that surrounds it.
constexpr float CoreLead = 0.6f;
constexpr int SpriteSize = 128;

/// A sprite painted by a function of the point, -1..1 from its centre.
SpritePtr Painted(Color (*colorAt)(Vec2), int size = SpriteSize) {
    // The texture's 0..1 coordinates become -1..1, so 0.25 turns into -0.5. Both lambdas copy the
    // function pointer and the size, so nothing refers back to this call. As colorAt is a plain
    // pointer, painters cannot capture anything.
    return Sprite::FromTexture(Texture::FromPainter(
        size, size, [=] { return Bitmap::Paint(size, size, [=](Vec2 uv) { return colorAt(uv * 2.0f - 1.0f); }); }));
}

/// 1 inside, by the distance from an edge, and smooth across it.
float Inside(float depth) {
    // The ramp is 1/45, about 0.022, wide. A pixel of a 128 sprite spans 2/128, about 0.016, so an
    // edge blends over roughly one and a half pixels. Negative depths, outside the shape, give 0.
    return Math::Clamp01(depth * 45.0f);
}

/// Thickest near its leading, left end.
const SpritePtr& Crescent() {
    static const SpritePtr sprite = Painted(
        [](Vec2 point) {
            // With x before y, the angle is 0 at the top and grows towards the right. The tail
            // lies at 105 degrees with along = 0 and the leading end at -80 with 1; the top gives
            // 105/185, about 0.57.
            const float along = Math::InverseLerp(105.0f, -80.0f, std::atan2(point.x, point.y) * Math::RadToDeg);
            // The exponent 1.6 moves the thickest point to along = 0.65, about 15 degrees left of
            // the top. The max is needed because the sine can round to just below zero at the end,
            // and a fractional power of a negative number is not a number.
            const float width = 0.46f * std::pow(std::max(std::sin(std::pow(along, 1.6f) * Math::Pi), 0.0f), 0.7f);
            const float depth = 0.97f - Math::Length(point);
            // The inner 38 percent of the band is fainter, which softens the trailing side of the
            // cut.
            const float fade = depth < width * 0.62f ? 1.0f : 0.55f;
            return Color::White().WithAlpha(Inside(depth) * Inside(width - depth) * fade * Math::Clamp01(along * 2.2f));
        },
        2 * SpriteSize);
    return sprite;
}

/// A ball with a shaded underside.
const SpritePtr& Cloud() {
    static const SpritePtr sprite = Painted([](Vec2 point) {
        // The lit disc is shifted up and to the left of the ball. A point at (0, -0.8) is inside
        // the ball but 1.05 from the disc's centre, beyond 0.92, and so takes the shaded colour.
        const float lit = Inside(0.92f - Math::Distance(point, Vec2(-0.14f, 0.24f)));
        return Math::Lerp(Color::Hex(0xcfd3e6), Color::White(), lit).WithAlpha(Inside(0.97f - Math::Length(point)));
    });
    return sprite;
}

// A flame shape. Height runs from 0 at the top to 1 at the bottom, and the half width 2.4 * h *
// sqrt(1 - h) gives a pointed top, the widest part of 0.92 two thirds of the way down, and a round
// base.
const SpritePtr& Tongue() {
    static const SpritePtr sprite = Painted([](Vec2 point) {
        const float height = Math::InverseLerp(0.97f, -0.97f, point.y);
        return Color::White().WithAlpha(Inside(2.4f * height * std::sqrt(1.0f - height) - std::abs(point.x)));
    });
    return sprite;
}

/// Four points with hollow sides.
const SpritePtr& Twinkle() {
    // A power below 1 bends the sides inwards: along an axis the star reaches 0.97, on the
    // diagonal only about 0.3 in x and y.
    static const SpritePtr sprite = Painted([](Vec2 point) {
        return Color::White().WithAlpha(
            Inside(0.98f - std::pow(std::abs(point.x), 0.6f) - std::pow(std::abs(point.y), 0.6f)));
    });
    return sprite;
}

/// A thin rim around a faint inside.
const SpritePtr& Zone() {
    static const SpritePtr sprite = Painted(
        [](Vec2 point) {
            // Doubling the depth halves the blended edge, which keeps it as many pixels wide on
            // this sprite of twice the size. The rim, where depth is below 0.17, thus covers 0.085
            // of the radius.
            const float depth = 2.0f * (0.99f - Math::Length(point));
            return Color::White().WithAlpha(Inside(depth) * Math::Lerp(0.3f, 1.0f, Inside(0.17f - depth)));
        },
        2 * SpriteSize);
    return sprite;
}

Curve Shrink() {
    return Curve::Smooth({{0, 1}, {0.4f, 0.85f}, {1, 0}});
}

Curve Swell() {
    return Curve::Smooth({{0, 0.3f}, {0.25f, 1}, {1, 0}});
}

Curve FadeLate() {
    return Curve::Polyline({{0, 1}, {0.5f, 1}, {1, 0}});
}

/// Draws a smaller, brighter copy of the system over it.
ParticleSystem& WithCore(ParticleSystem& system, Color color, Vec2 scale) {
    // The copy keeps the burst, delay and lifetime, so the core runs in time with its system. The
    // second colours are cleared, since they would tint it away from the given one.
    Settings core = system.settings;
    core.size = {core.size.min * scale.x, core.size.max * scale.x};
    // Size sets the width and aspect the length relative to it, so this makes scale.y act on the
    // length. For the beam's {0.45, 0.94} the core is 45 percent as wide and 94 percent as long;
    // equal scales leave the aspect as it is.
    core.aspect *= scale.y / scale.x;
    core.radius *= scale.x;
    core.color = color;
    core.otherColor.reset();
    core.endColor.reset();
    core.towardCamera += CoreLead;
    system.GetNode().AddChild("Core").Add<ParticleSystem>(std::move(core));
    return system;
}

// Zero or less in the look means that the effect's own usual value applies; Count follows the same
// rule.
float Seconds(const Look& look, float usual) {
    return look.seconds > 0.0f ? look.seconds : usual;
}

int Count(const Look& look, int usual) {
    return look.count > 0 ? look.count : usual;
}

ParticleSystem& Add(Node& root, std::string_view name, const Look& look, Settings settings) {
    // The look decides colour and delay, so whatever a builder puts there is overwritten. Loop is
    // on if either side asks for it.
    settings.color = look.color;
    settings.delay = look.delay;
    settings.loop = settings.loop || look.loop;
    const float lift = settings.facing == Facing::Ground ? GroundLift : 0.0f;
    return root.AddChild(name, look.at + Math::Up * lift).Add<ParticleSystem>(std::move(settings));
}

/// All at once. The longest-lived particles last the look's seconds.
ParticleSystem& AddBurst(Node& root, std::string_view name, const Look& look, int count, float seconds,
                         Settings settings) {
    count = Count(look, count);
    seconds = Seconds(look, seconds);
    settings.bursts = {{0.0f, count}};
    // A looped burst may start while particles of the last one are still alive, so there is room
    // for two.
    settings.maxParticles = look.loop ? 2 * count : count;
    settings.duration = seconds;
    // A single particle lives for exactly the given time. Several vary from 60 to 100 percent of
    // it, so that they do not vanish together: the usual sparks last 0.18 to 0.3 s.
    settings.lifetime = {count > 1 ? seconds * 0.6f : seconds, seconds};
    return Add(root, name, look, std::move(settings));
}

/// A steady stream.
ParticleSystem& AddFlow(Node& root, std::string_view name, const Look& look, int rate, Settings settings) {
    // Here the look's count is a rate per second, not a total.
    settings.rate = static_cast<float>(Count(look, rate));
    settings.duration = Seconds(look, 1.0f);
    // The most that can be alive at once, plus one to spare: flames at 16 a second living up to
    // 0.7 s give 11.2, rounded up to 12, so 13. The caller has to set the lifetime beforehand.
    settings.maxParticles = Math::CeilToInt(settings.rate * settings.lifetime.max) + 1;
    return Add(root, name, look, std::move(settings));
}

FloatRange Around(float middle, float variation = 0.3f) {
    // Around(8) gives 5.6 to 10.4. The middle should not be negative, or the two ends would swap.
    return {middle * (1.0f - variation), middle * (1.0f + variation)};
}

/// Systems emit along their up.
ParticleSystem& AimedForward(ParticleSystem& system) {
    system.GetNode().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    return system;
}

}  // namespace

// The look's size is a radius, hence the doubling. The crescent turns from +37.5 to -37.5 degrees
// in one lifetime, at -375 degrees a second for the usual 0.2 s. The spin and AddBurst both fall
// back on Usual; with different values the sweep would end early or late.
ParticleSystem& Slash(Node& root, const Look& look) {
    constexpr float Usual = 0.2f;
    constexpr float Sweep = 75.0f;
    return AddBurst(root, "Slash", look, 1, Usual,
                    {.size = 2.0f * look.size,
                     .rotation = Sweep * 0.5f,
                     .spin = -Sweep / Seconds(look, Usual),
                     .sizeOverLife = Curve::Smooth({{0, 0.8f}, {0.4f, 1}, {1, 1.04f}}),
                     .alphaOverLife = FadeLate(),
                     .sprite = Crescent(),
                     .facing = Facing::Level});
}

// Speed grows with the size but the sparks themselves only with its root: a look of size 4 throws
// them four times as fast and twice as large.
ParticleSystem& Sparks(Node& root, const Look& look) {
    return AddBurst(root, "Sparks", look, 8, 0.3f,
                    {.radius = 0.1f * look.size,
                     .speed = Around(8.0f * look.size),
                     .size = Around(0.2f * std::sqrt(look.size)),
                     .aspect = 3.4f,
                     .otherColor = palette::Lighter(look.color, 0.7f),
                     .drag = 7.0f,
                     .sizeOverLife = Shrink(),
                     .sprite = Sprite::Of(Picture::Diamond),
                     .facing = Facing::Velocity});
}

ParticleSystem& Puff(Node& root, const Look& look) {
    return AddBurst(root, "Puff", look, 10, 0.55f,
                    {.radius = 0.25f * look.size,
                     .speed = Around(4.2f * look.size),
                     .size = Around(0.7f * look.size),
                     .otherColor = palette::Lighter(look.color, 0.35f),
                     .gravity = -4.0f * look.size,
                     .drag = 7.0f,
                     .sizeOverLife = Swell(),
                     .sprite = Cloud(),
                     .towardCamera = 0.4f});
}

// Particles leave from a ring, and the narrow speed variation of 0.15 keeps that ring closed as it
// widens, unlike the loose cloud of Puff.
ParticleSystem& Dust(Node& root, const Look& look) {
    return AddBurst(root, "Dust", look, 16, 0.5f,
                    {.shape = Emitter::Ring,
                     .radius = 0.3f * look.size,
                     .spread = 22.0f,
                     .speed = Around(4.5f * look.size, 0.15f),
                     .size = Around(0.48f * std::sqrt(look.size)),
                     .otherColor = palette::Lighter(look.color, 0.35f),
                     .gravity = -2.0f,
                     .drag = 6.0f,
                     .sizeOverLife = Swell(),
                     .sprite = Cloud(),
                     .towardCamera = 0.4f});
}

// The spin is a fixed rate, so at the usual 0.16 s the star turns by about 26 degrees, and by more
// in a longer flash. The core is white whatever the look's colour.
ParticleSystem& Flash(Node& root, const Look& look) {
    return WithCore(AddBurst(root, "Flash", look, 1, 0.16f,
                             {.size = 2.0f * look.size,
                              .rotation = -10.0f,
                              .spin = 160.0f,
                              .sizeOverLife = Curve::Smooth({{0, 0.6f}, {0.25f, 1}, {1, 0.1f}}),
                              .sprite = Twinkle()}),
                    palette::White, Vec2(0.6f));
}

// The ring opens from a fifth of its width to twice the look's size across, so passing a hit
// radius as the size makes it end at the edge of that area.
ParticleSystem& ShockWave(Node& root, const Look& look) {
    return AddBurst(root, "ShockWave", look, 1, 0.4f,
                    {.size = 2.0f * look.size,
                     .sizeOverLife = Curve{{0, 0.2f, 0, 2.2f}, {1, 1, 0, 0}},
                     .alphaOverLife = FadeLate(),
                     .sprite = Zone(),
                     .facing = Facing::Ground});
}

ParticleSystem& Debris(Node& root, const Look& look, std::shared_ptr<const Mesh> piece) {
    static const MeshPtr chunk = shapes::Sphere(0.13f, 4).Scaled(1.0f, 0.75f, 1.25f).Flat().ToMesh();
    // Without a mesh of its own, the debris uses the chunk, which is built once and shared by
    // later calls.
    if (!piece) {
        piece = chunk;
    }
    // Under fixed gravity a throw's range grows with the square of its speed. Scaling the speed by
    // the root therefore makes the range follow the size: size 4 doubles the speed and quadruples
    // the distance. Splash relies on the same rule.
    const float reach = std::sqrt(look.size);
    return AddBurst(root, "Debris", look, 7, 0.85f,
                    {.shape = Emitter::Cone,
                     .radius = 0.3f * look.size,
                     .spread = 38.0f,
                     .speed = Around(5.5f * reach),
                     .size = Around(reach, 0.4f),
                     .rotation = {0.0f, 360.0f},
                     .spin = {-540.0f, 540.0f},
                     .otherColor = palette::Darker(look.color, 0.2f),
                     .gravity = 22.0f,
                     .floor = -look.at.y,
                     .sizeOverLife = Curve::Polyline({{0, 1}, {0.75f, 1}, {1, 0}}),
                     .mesh = std::move(piece)});
}

ParticleSystem& Splash(Node& root, const Look& look) {
    const float reach = std::sqrt(look.size);
    return AddBurst(root, "Splash", look, 12, 0.55f,
                    {.shape = Emitter::Cone,
                     .radius = 0.25f * look.size,
                     .spread = 45.0f,
                     .speed = Around(5.0f * reach),
                     .size = Around(0.24f * reach, 0.45f),
                     .otherColor = palette::Lighter(look.color, 0.4f),
                     .gravity = 17.0f,
                     .sizeOverLife = Shrink(),
                     .sprite = Cloud()});
}

// The look's size is the reach. Size 2.2 over the usual 0.22 s gives a middle speed of 10, and
// with no drag a particle of that speed living the full time covers just that distance.
ParticleSystem& Spray(Node& root, const Look& look, float spreadDegrees) {
    constexpr float Usual = 0.22f;
    return AimedForward(AddBurst(root, "Spray", look, 9, Usual,
                                 {.shape = Emitter::Cone,
                                  .spread = spreadDegrees,
                                  .speed = Around(look.size / Seconds(look, Usual)),
                                  .size = Around(0.14f * std::sqrt(look.size)),
                                  .aspect = 4.5f,
                                  .otherColor = palette::Lighter(look.color, 0.7f),
                                  .sizeOverLife = Shrink(),
                                  .sprite = Sprite::Of(Picture::Diamond),
                                  .facing = Facing::Velocity}));
}

ParticleSystem& Beam(Node& root, float length, const Look& look) {
    // One long streak in the middle; the crawl only gives it a direction.
    constexpr float Crawl = 0.01f;
    // The streak is drawn around its centre, so the node moves half the length forward to make the
    // beam start at look.at. The aspect is length over width, 12 for a length of 6 and a size of
    // 0.5, so the size must not be zero.
    Look middle = look;
    middle.at.z += length * 0.5f;
    ParticleSystem& beam = AddBurst(root, "Beam", middle, 1, 0.25f,
                                    {.shape = Emitter::Cone,
                                     .speed = Crawl,
                                     .size = look.size,
                                     .aspect = length / look.size,
                                     .alphaOverLife = FadeLate(),
                                     .facing = Facing::Velocity});
    return WithCore(AimedForward(beam), palette::White, {0.45f, 0.94f});
}

// The fill grows evenly from nothing and meets the rim when the time is up, so it shows how long
// is left. It hangs below the rim's node, which makes it move along and adds a second ground lift:
// it lies at 0.08, above the rim at 0.04.
ParticleSystem& WarningCircle(Node& root, float radius, float seconds) {
    ParticleSystem& rim = AddBurst(root, "Warning", {.color = palette::Danger}, 1, seconds,
                                   {.size = 2.0f * radius,
                                    .sizeOverLife = Curve::Smooth({{0, 0.6f}, {0.1f, 1}}),
                                    .sprite = Zone(),
                                    .facing = Facing::Ground});
    AddBurst(rim.GetNode(), "Fill", {.color = palette::Danger.WithAlpha(0.6f)}, 1, seconds,
             {.size = 2.0f * radius, .sizeOverLife = Curve::Linear(), .facing = Facing::Ground});
    return rim;
}

ParticleSystem& Glow(Node& root, const Look& look) {
    ParticleSystem& glow = AddBurst(root, "Glow", look, 1, 1.0f,
                                    {.size = 2.0f * look.size,
                                     .alphaOverLife = Curve::Polyline({{0, 0}, {0.15f, 0.8f}, {0.8f, 0.8f}, {1, 0}}),
                                     .sprite = Sprite::Of(Picture::Glow)});
    // Only the duration shrinks; the lifetime was already set by AddBurst. In a loop two glows
    // overlap for the last 17 percent, which the doubled particle limit allows.
    glow.settings.duration *= 0.83f;  // In a loop each one lights up as the last fades.
    return glow;
}

// The negative spread leans the paths inwards, so the fire narrows from its base towards a tip,
// and the negative gravity speeds its rise.
ParticleSystem& Flames(Node& root, const Look& look) {
    ParticleSystem& flames = AddFlow(root, "Flames", look, 16,
                                     {.shape = Emitter::Cone,
                                      .radius = 0.5f * look.size,
                                      .spread = -12.0f,
                                      .lifetime = {0.45f, 0.7f},
                                      .speed = Around(1.5f * look.size),
                                      .size = Around(0.9f * look.size),
                                      .aspect = 1.45f,
                                      .otherColor = look.color * Color{1.0f, 0.75f, 0.8f},
                                      .gravity = -3.0f * look.size,
                                      .sizeOverLife = Swell(),
                                      .sprite = Tongue(),
                                      .towardCamera = 0.4f});
    // Replaces the position set by Add, so look.at has to be included again.
    flames.GetNode().SetLocalPosition(look.at + Math::Up * 0.2f * look.size);
    // Multiplying by 1.8 can push channels beyond full; the round trip through the packed form
    // brings them back to what a colour can hold. The look's own alpha is put back afterwards, so
    // faint flames get a faint core.
    const Color hot = palette::Lighter(Color::Unpack((look.color * 1.8f).Pack()), 0.12f);
    return WithCore(flames, hot.WithAlpha(look.color.a), Vec2(0.58f));
}

ParticleSystem& Smoke(Node& root, const Look& look) {
    return AddFlow(root, "Smoke", look, 5,
                   {.shape = Emitter::Cone,
                    .radius = 0.2f * look.size,
                    .spread = 12.0f,
                    .lifetime = {1.2f, 1.8f},
                    .speed = Around(1.1f * look.size),
                    .size = Around(0.7f * look.size),
                    .sizeOverLife = Curve::Smooth({{0, 0.3f}, {0.6f, 1}, {1, 0.7f}}),
                    .alphaOverLife = FadeLate(),
                    .sprite = Cloud()});
}

// The box grows with the look's size; callers that need another area replace it on the returned
// system.
ParticleSystem& Sparkles(Node& root, const Look& look) {
    return AddFlow(root, "Sparkles", look, 16,
                   {.shape = Emitter::Box,
                    .box = Vec3(1.6f, 0.8f, 1.6f) * look.size,
                    .lifetime = {0.5f, 0.85f},
                    .speed = Around(1.3f * look.size),
                    .size = Around(0.42f * std::sqrt(look.size), 0.4f),
                    .spin = {-70.0f, 70.0f},
                    .otherColor = palette::Lighter(look.color, 0.75f),
                    .sizeOverLife = Swell(),
                    .sprite = Twinkle()});
}

// Each crescent climbs about 2.4 times the look's size while it widens from a quarter to full
// size, so together they form a funnel. In its 0.7 s it turns by 630 degrees, one and three
// quarter turns.
ParticleSystem& Vortex(Node& root, const Look& look) {
    return AddFlow(root, "Vortex", look, 26,
                   {.shape = Emitter::Cone,
                    .spread = 4.0f,
                    .lifetime = 0.7f,
                    .speed = 3.4f * look.size,
                    .size = 2.2f * look.size,
                    .rotation = {0.0f, 360.0f},
                    .spin = -900.0f,
                    .otherColor = palette::Lighter(look.color, 0.6f),
                    .sizeOverLife = Curve::Polyline({{0, 0.25f}, {1, 1}}),
                    .alphaOverLife = FadeLate(),
                    .sprite = Crescent(),
                    .facing = Facing::Level});
}

ParticleSystem& Trail(Node& root, const Look& look) {
    // For a trail the count means particles per unit of distance, so a resting emitter leaves
    // none. By default the spacing follows the size: 0.26 gives 5 per unit, a gap of 0.2 between
    // dots 0.52 wide, which overlap into a streak. Sizes below 0.13 hit the cap of 10.
    const float perUnit = look.count > 0 ? static_cast<float>(look.count) : std::min(1.3f / look.size, 10.0f);
    return Add(root, "Trail", look,
               {.loop = true,
                .ratePerDistance = perUnit,
                .maxParticles = 32,
                .lifetime = Seconds(look, 0.22f),
                .size = 2.0f * look.size,
                .sizeOverLife = Curve::Polyline({{0, 1}, {1, 0}}),
                .alphaOverLife = FadeLate(),
                .space = Settings::Space::World});
}

std::vector<Ref<ParticleSystem>> Systems(const Node& root) {
    // Inactive nodes are included, so an effect that is switched off still lists its systems,
    // nested cores and fills among them.
    const std::vector<ParticleSystem*> systems = root.GetAllInChildren<ParticleSystem>(Node::Search::IncludeInactive);
    return {systems.begin(), systems.end()};
}

}  // namespace Zentoria::Content::kit::fx
