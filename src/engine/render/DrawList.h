#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/Texture.h"

namespace Engine {

/// The interface's triangles for one frame, drawn in the order they are added. Sprites and text of any number of
/// canvases share one draw call per space; only a texture outside the atlas starts another.
///
///     list.BeginCanvas(DrawList::Space::Screen, canvasToPixels);
///     list.SetClip(viewportInCanvas);
///     list.SetTransform(graphicToCanvas);
///     list.AddRect(rect, sprite->GetTexture().get(), color);
class DrawList {
public:
    enum class Space {
        World,         ///< Stands among the meshes, which may hide it.
        WorldOverlay,  ///< Placed in the world but drawn over it.
        Screen,        ///< Pixels from the lower left, over everything.
    };

    struct Vertex {
        Vec2 position;
        Vec2 uv;  ///< 0..1 over the texture, from its lower left.
        Color color;
    };

    /// What triangles are filled with.
    struct Paint {
        const Texture* texture = nullptr;  ///< Null for plain colour. It must outlive the frame.
        bool isGlyph = false;              ///< The texture is a `Glyph`'s.
        bool additive = false;
        /// Glyphs only; the width is in ems, up to `Font::MaxOutline`. The vertices' alpha fades the outline too.
        Color outlineColor = Color::Clear();
        float outlineWidth = 0.0f;
    };

    /// Starts a canvas, with no clip and no transform. Cameras see the world's spaces by `layer`.
    void BeginCanvas(Space space, const Mat4& canvasToSpace, int layer = 0);
    /// In the canvas's coordinates; it applies until the next call.
    void SetClip(const std::optional<Rect>& clip);
    /// From the positions added next to the canvas's coordinates.
    void SetTransform(const Mat4& localToCanvas);

    void AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices, const Paint& paint);
    /// Four corners each, in order around the quad.
    void AddQuads(std::span<const Vertex> corners, const Paint& paint);
    void AddRect(const Rect& rect, const Texture* texture, Color color, const Rect& uv = {{0, 0}, {1, 1}});
    /// `pen` is on the baseline. Add a text's outlines first (in the outline's colour throughout) and then its letters
    /// without one, or each outline will bite into the letter before.
    void AddGlyph(const Glyph& glyph, Vec2 pen, float fontSize, Color color, Color outlineColor = Color::Clear(),
                  float outlineWidth = 0.0f);
    /// A layer of a text: four corners a letter, and each letter in the glyph texture of the same index, which must
    /// not be null. The paint's texture is not used. Costs much less a letter than a quad at a time.
    void AddLetters(std::span<const Vertex> corners, std::span<const Texture* const> textures, const Paint& paint);

    // For the back end

    enum class Fill : std::uint8_t { Plain, Atlas, Glyph, OwnTexture };

    struct PackedVertex {
        Vec3 position{};
        Vec2 uv{};
        std::uint32_t color = 0;
        std::uint32_t outlineColor = 0;
        Fill fill = Fill::Plain;
        std::uint8_t page = 0;
        std::uint8_t outlineWidth = 0;  ///< 255 is `Font::MaxOutline`.
        std::uint8_t additive = 0;
    };

    struct Batch {
        const Texture* ownTexture;  ///< The one texture outside the atlas that it uses, if any.
        int layer;
        int firstIndex;
        int indexCount;
    };

    struct Geometry {
        std::vector<PackedVertex> vertices;
        std::vector<std::uint32_t> indices;
        std::vector<Batch> batches;
    };

    /// The axes and the origin of the positions being added, in the space that the canvas is drawn into.
    struct Plane {
        Vec3 right;
        Vec3 up;
        Vec3 origin;
    };

    const Geometry& In(Space space) const { return _geometry[static_cast<std::size_t>(space)]; }
    /// Keeps the memory.
    void Clear();

private:
    /// A paint, resolved for packing.
    struct Brush {
        PackedVertex pattern;
        Rect uv;
    };

    Geometry& Current() { return _geometry[static_cast<std::size_t>(_space)]; }
    Brush Prepare(const Paint& paint);
    /// Goes on with the last batch when it can, or starts another.
    void EnterBatch(const Texture* ownTexture);
    void AddPolygon(std::span<const Vertex> corners, const Brush& brush);

    std::array<Geometry, 3> _geometry;
    Space _space = Space::Screen;
    int _layer = 0;
    Mat4 _canvasToSpace;
    Mat4 _localToCanvas;
    Plane _plane;  ///< From `_localToCanvas` and `_canvasToSpace`.
    std::optional<Rect> _clip;
};

}  // namespace Engine
