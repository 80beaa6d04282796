#pragma once

#include <cstdint>

#include "engine/core/Color.h"

namespace Engine {

enum class Shading : std::uint8_t {
    Lit,    ///< By the sun and the sky, with shadows.
    Unlit,  ///< Just its colour.
    Water,  ///< Lit and rippling. Vertex alpha is the way from the shore: foam laps at 0, and 1 is open water.
};

/// Only what is opaque hides things, casts shadows and has an outline; the other two show both sides of a triangle.
enum class Blend : std::uint8_t { Opaque, Alpha, Additive };

/// How a mesh looks. Each renderer has its own, and no difference between two of them costs a draw call.
struct Material {
    Color color;                      ///< Multiplies the vertex colours.
    Color emission = Color::Black();  ///< Added after lighting, times its alpha: the flash of a hit.
    float cutoff = 0.0f;              ///< Dissolves it: 0 is whole, 1 is gone.
    float gloss = 0.0f;               ///< The strength of the toon highlight, 0..1; for smooth meshes.
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    bool outline = false;      ///< The dark line around characters and items. It costs no triangles.
    bool castsShadow = false;  ///< Its triangles then count twice: for scenery and buildings. Units have a blob.
    bool seeThrough = false;   ///< Opens up where it stands between the camera and its focus: for tall scenery.
};

}  // namespace Engine
