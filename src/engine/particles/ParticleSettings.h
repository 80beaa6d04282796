#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"

namespace Engine {

class Mesh;
class Sprite;

/// A value that each particle draws for itself; a single number is a fixed one.
struct FloatRange {
    constexpr FloatRange(float value = 0.0f) : min(value), max(value) {}
    constexpr FloatRange(float low, float high) : min(low), max(high) {}

    float min;
    float max;
};

/// Plays the tiles of a sprite over a particle's life. Row 0 is the top one.
struct TextureSheet {
    enum class Mode { WholeSheet, SingleRow };

    int tilesX = 1;
    int tilesY = 1;
    Mode mode = Mode::WholeSheet;
    int rowIndex = 0;
    // Both give a share of the tiles, 0..1, for a share of the life.
    Curve frameOverTime = Curve::Linear();
    Curve startFrame;
};

/// How a particle system emits, moves and shows its particles. Curves run over a particle's life, 0..1; an empty one
/// changes nothing.
struct ParticleSettings {
    /// Where particles start and which way they fly; the system's up is the axis.
    enum class Shape {
        Sphere,  ///< Inside `radius`, outward.
        Dome,    ///< The upper half of that.
        Cone,    ///< On a disc of `radius`, up to `spread` degrees off the axis.
        Ring,    ///< On a level circle of `radius`, outward and up to `spread` degrees upward.
        Box,     ///< Inside `box`, as a cone.
    };
    /// What live particles move with.
    enum class Space { Local, World, Custom };
    /// Whether the node's scale applies to everything or only to where particles start.
    enum class Scaling { Hierarchy, Shape };
    enum class Facing {
        Camera,
        Level,     ///< In the system's xz plane, its top toward +z.
        Ground,    ///< The same, as a mark on the ground: under other effects and never lost in a slope.
        Velocity,  ///< Toward the camera, with its height along the way it flies.
    };

    struct Burst {
        float time;
        int count;
    };

    // Emission
    float duration = 1.0f;  ///< Seconds of emission in one cycle.
    bool loop = false;
    float delay = 0.0f;
    float rate = 0.0f;             ///< Particles a second.
    float ratePerDistance = 0.0f;  ///< Particles for each unit that the node travels.
    std::vector<Burst> bursts;     ///< In ascending time.
    int maxParticles = 64;
    Shape shape = Shape::Sphere;
    float radius = 0.0f;
    float spread = 0.0f;
    Vec3 box;

    // A particle at birth
    FloatRange lifetime = 1.0f;
    FloatRange speed;
    FloatRange size = 1.0f;  ///< The width; for a mesh, its scale.
    float aspect = 1.0f;     ///< Height over width.
    FloatRange rotation;     ///< Degrees, clockwise.
    FloatRange spin;         ///< Degrees a second.
    Color color;
    std::optional<Color> otherColor;  ///< Each starts somewhere between the two.

    // Over its life
    float gravity = 0.0f;        ///< Units a second squared; negative rises.
    float drag = 0.0f;           ///< The rate at which speed is lost, per second.
    float swirl = 0.0f;          ///< Degrees a second around the system's axis.
    std::optional<float> floor;  ///< The height, in the simulation space, at which they bounce.
    Curve sizeOverLife;
    Curve alphaOverLife;
    std::optional<Color> endColor;

    Space space = Space::Local;
    Scaling scaling = Scaling::Hierarchy;
    bool useUnscaledTime = false;

    // Looks
    std::shared_ptr<Sprite> sprite;     ///< Null is a disc.
    std::shared_ptr<const Mesh> mesh;   ///< Drawn in place of the sprite: lit, opaque and tumbling.
    std::optional<TextureSheet> sheet;  ///< For those who draw the particles themselves.
    Facing facing = Facing::Camera;
    bool additive = false;
    /// Draws sprites this much nearer along the line of sight: over others, and not cut by the ground.
    float towardCamera = 0.0f;
};

}  // namespace Engine
