/*
 * Turns coloured and textured triangles, quads and letters from a local plane into packed
 * vertices, indices and batches, kept apart for each space. An add call resolves its paint and
 * enters a batch before it appends anything, because index counts go to the last batch. Without a
 * clip, vertices go straight to the space through a plane worked out beforehand. With one, each
 * shape is moved to the canvas, cut to the rectangle, moved on to the space and split into a fan.
 * The canvas, transform and clip are state that later calls share, and starting a canvas resets
 * the last two.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace Engine {

namespace {

// Two triangles that share the diagonal from corner 0 to corner 2, so corners must be given in
// order around the quad.
constexpr std::array<std::uint16_t, 6> QuadHalves{0, 1, 2, 0, 2, 3};

/// A convex polygon in a canvas. Each side of the clip rectangle can add a corner to a quad, or two to a folded one.
struct Polygon {
    struct Corner {
        Vec3 position;
        Vec2 uv;
        Color color;
    };

    // A corner past the array's capacity is dropped, so a write never leaves the array.
    void Add(const Corner& corner) {
        if (count < corners.size()) {
            corners[count++] = corner;
        }
    }

    std::array<Corner, 10> corners;
    std::size_t count = 0;
};

/// Keeps the part where the coordinate is above the limit (`side` 1) or below it (-1).
void Cut(Polygon& polygon, int axis, float limit, float side) {
    // The distance to the limit, positive on the side that is kept. With limit 10 and side -1, a
    // corner at 7 gives 3 and one at 12 gives -2.
    const auto inside = [&](const Polygon::Corner& corner) { return (corner.position[axis] - limit) * side; };
    const std::span corners(polygon.corners.data(), polygon.count);
    // A polygon that needs no cutting stays as it is, without a copy. An empty one returns here
    // too.
    if (std::ranges::all_of(corners, [&](const Polygon::Corner& corner) { return inside(corner) >= 0.0f; })) {
        return;
    }
    Polygon kept;
    // Walks the edges, the last one leading back to corner 0, and so keeps the corners in order
    // around the shape.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Polygon::Corner& from = corners[i];
        const Polygon::Corner& to = corners[(i + 1) % corners.size()];
        if (inside(from) >= 0.0f) {
            kept.Add(from);
        }
        // Negative only when the ends lie strictly on opposite sides. A corner exactly on the
        // limit is thus kept once, with no second one on top, and the divisor below cannot be
        // zero.
        if (inside(from) * inside(to) < 0.0f) {
            // For distances 3 and -2, t is 3 / 5 = 0.6, which puts the new corner at 7 + 0.6 * 5 =
            // 10, on the limit.
            const float t = inside(from) / (inside(from) - inside(to));
            kept.Add({Math::Lerp(from.position, to.position, t), Math::Lerp(from.uv, to.uv, t),
                      Math::Lerp(from.color, to.color, t)});
        }
    }
    // Built apart and copied last, because `corners` looks into the polygon's own array while the
    // loop reads it.
    polygon = kept;
}

// Takes the matrix as affine: its bottom row is ignored and nothing is divided by w.
Vec3 Apply(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix[0]) * point.x + Vec3(matrix[1]) * point.y + Vec3(matrix[2]) * point.z + Vec3(matrix[3]);
}

// Scales 0..`MaxOutline` to 0..255. A width of 0.09375, half the maximum, gives 127.5 before the
// conversion.
std::uint8_t OutlineByte(float width) {
    return Math::Truncate<std::uint8_t>(width / Font::MaxOutline * 255.0f);
}

// Goes up the left side and down the right, the order around the quad that `QuadHalves` expects.
std::array<DrawList::Vertex, 4> CornersOf(const Rect& rect, const Rect& uv, Color color) {
    return {{{rect.min, uv.min, color},
             {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color},
             {rect.max, uv.max, color},
             {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color}}};
}

/// Packs the vertices of one paint, from a plane into a space. A quad's corners and indices come with a fixed count,
/// for the letters of every text.
class Packer {
public:
    Packer(const DrawList::PackedVertex& pattern, const Rect& uv, const DrawList::Plane& plane)
        : _pattern(pattern), _uvMin(uv.min), _uvSize(uv.Size()), _plane(plane) {}

    /// For the next glyph of the same paint.
    void MoveTo(const AtlasPlace& place) {
        _pattern.page = static_cast<std::uint8_t>(place.page);
        _uvMin = place.uv.min;
        _uvSize = place.uv.Size();
    }

    template <std::size_t VertexCount, std::size_t IndexCount>
    void Add(DrawList::Geometry& geometry, std::span<const DrawList::Vertex, VertexCount> vertices,
             std::span<const std::uint16_t, IndexCount> indices) const {
        // Both sizes are taken before growing, since the given indices count from this call's own
        // vertices. With 8 vertices already there, a quad's 0 1 2 0 2 3 becomes 8 9 10 8 10 11.
        const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
        const std::size_t firstIndex = geometry.indices.size();
        Grow(geometry, vertices.size(), indices.size());
        Write(geometry.vertices.data() + first, vertices);
        Number(geometry.indices.data() + firstIndex, first, indices);
    }

    /// Makes room for this many more, and counts the indices into the last batch.
    void Grow(DrawList::Geometry& geometry, std::size_t vertexCount, std::size_t indexCount) const {
        // Filled with the pattern at once, rather than with defaults that are then overwritten.
        geometry.vertices.insert(geometry.vertices.end(), vertexCount, _pattern);
        geometry.indices.resize(geometry.indices.size() + indexCount);
        // Needs a batch to be there, so `EnterBatch` must have run for this space since the last
        // `Clear`.
        geometry.batches.back().indexCount += static_cast<int>(indexCount);
    }

    template <std::size_t Count>
    void Write(DrawList::PackedVertex* packed, std::span<const DrawList::Vertex, Count> vertices) const {
        for (const DrawList::Vertex& vertex : vertices) {
            packed->position = _plane.right * vertex.position.x + _plane.up * vertex.position.y + _plane.origin;
            // Moves 0..1 into the texture's part of the page: with a minimum of 0.5 and a size of
            // 0.25, a uv of 1 becomes 0.75.
            packed->uv = _uvMin + vertex.uv * _uvSize;
            // `Grow` may have filled many letters with one page before `MoveTo` changed it, so the
            // page is written again.
            packed->page = _pattern.page;
            packed->color = vertex.color.Pack();
            ++packed;
        }
    }

    template <std::size_t Count>
    static void Number(std::uint32_t* packed, std::uint32_t first, std::span<const std::uint16_t, Count> indices) {
        for (const std::uint16_t index : indices) {
            *packed++ = first + index;
        }
    }

private:
    DrawList::PackedVertex _pattern;
    Vec2 _uvMin;
    Vec2 _uvSize;
    // Held by reference, so the plane must outlive the packer.
    const DrawList::Plane& _plane;
};

}  // namespace

void DrawList::BeginCanvas(Space space, const Mat4& canvasToSpace, int layer) {
    _space = space;
    // Screen canvases all get layer 0, so a layer passed for them cannot split their batches.
    _layer = space == Space::Screen ? 0 : layer;
    _canvasToSpace = canvasToSpace;
    // Must follow the assignment of `_canvasToSpace`, from which it works out the plane.
    SetTransform(Mat4(1.0f));
    _clip.reset();
}

void DrawList::SetClip(const std::optional<Rect>& clip) {
    _clip = clip;
}

void DrawList::SetTransform(const Mat4& localToCanvas) {
    _localToCanvas = localToCanvas;
    // Column 2 is left out because added positions have no z. The plane serves the unclipped path,
    // while cutting needs `_localToCanvas` by itself, to stop at the canvas on the way.
    _plane = {.right = Vec3(_canvasToSpace * localToCanvas[0]),
              .up = Vec3(_canvasToSpace * localToCanvas[1]),
              .origin = Vec3(_canvasToSpace * localToCanvas[3])};
}

// With or without a clip, indices that do not fill a triangle are left out: of 7, the first 6 are
// used.
void DrawList::AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                            const Paint& paint) {
    const Brush brush = Prepare(paint);
    if (!_clip) {
        // Uncut triangles can share their vertices.
        Packer(brush.pattern, brush.uv, _plane).Add(Current(), vertices, indices.first(indices.size() / 3 * 3));
        return;
    }
    // Each triangle is cut alone and gets vertices of its own, even where the input shared them.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        AddPolygon(std::array{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]}, brush);
    }
}

void DrawList::AddQuads(std::span<const Vertex> corners, const Paint& paint) {
    const Brush brush = Prepare(paint);
    const Packer packer(brush.pattern, brush.uv, _plane);
    // One brush and one batch serve all the quads. Leftover corners, fewer than four, are ignored.
    for (std::size_t i = 0; i + 3 < corners.size(); i += 4) {
        if (_clip) {
            AddPolygon(corners.subspan(i, 4), brush);
        } else {
            packer.Add(Current(), corners.subspan(i).first<4>(), std::span(QuadHalves));
        }
    }
}

void DrawList::AddRect(const Rect& rect, const Texture* texture, Color color, const Rect& uv) {
    AddQuads(CornersOf(rect, uv, color), {.texture = texture});
}

void DrawList::AddGlyph(const Glyph& glyph, Vec2 pen, float fontSize, Color color, Color outlineColor,
                        float outlineWidth) {
    // A blank glyph has no texture and adds nothing, not even a batch.
    if (glyph.texture) {
        const Rect rect{pen + glyph.quad.min * fontSize, pen + glyph.quad.max * fontSize};
        AddQuads(CornersOf(rect, {{0, 0}, {1, 1}}, color), {.texture = glyph.texture.get(),
                                                            .isGlyph = true,
                                                            .outlineColor = outlineColor,
                                                            .outlineWidth = outlineWidth});
    }
}

void DrawList::AddLetters(std::span<const Vertex> corners, std::span<const Texture* const> textures,
                          const Paint& paint) {
    // The shorter input decides: 3 textures with 9 corners make 2 letters.
    textures = textures.first(std::min(textures.size(), corners.size() / 4));
    if (textures.empty()) {
        return;
    }
    // Letters in the atlas differ only in their page and place, so the rest of the brush is worked out once.
    const PackedVertex pattern{.outlineColor = paint.outlineColor.Pack(),
                               .fill = Fill::Glyph,
                               .outlineWidth = OutlineByte(paint.outlineWidth),
                               .additive = paint.additive};
    // The empty uv is only a placeholder until `MoveTo` sets the first letter's place.
    Packer packer(pattern, {}, _plane);
    // Letters in the atlas need no texture of their own, so null lets them join the last batch of
    // the same layer, whatever texture it uses.
    EnterBatch(nullptr);
    const auto inAtlas = [](const Texture* texture) { return texture->PlaceInAtlas().has_value(); };
    if (!_clip && std::ranges::all_of(textures, inAtlas)) {
        // The usual case: room for all the letters at once.
        Geometry& geometry = Current();
        // Taken before `Grow`, as the letters are written by offset from the old ends: letter 2
        // starts 8 vertices and 12 indices further on.
        const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
        const std::size_t firstIndex = geometry.indices.size();
        packer.Grow(geometry, textures.size() * 4, textures.size() * QuadHalves.size());
        for (std::size_t letter = 0; letter < textures.size(); ++letter) {
            packer.MoveTo(*textures[letter]->PlaceInAtlas());
            const auto corner = static_cast<std::uint32_t>(letter * 4);
            packer.Write(geometry.vertices.data() + first + corner, corners.subspan(corner).first<4>());
            Packer::Number(geometry.indices.data() + firstIndex + letter * QuadHalves.size(), first + corner,
                           std::span(QuadHalves));
        }
        return;
    }
    // Taken when a clip makes the number of vertices unknown beforehand, or when a letter outside
    // the atlas may need another batch.
    for (std::size_t letter = 0; letter < textures.size(); ++letter) {
        const std::span<const Vertex, 4> quad = corners.subspan(letter * 4).first<4>();
        const std::optional<AtlasPlace>& place = textures[letter]->PlaceInAtlas();
        if (!place) {
            // This goes through `Prepare` and can change the last batch. Atlas letters that follow
            // may still add to it, since a batch with its own texture also takes atlas fills.
            AddQuads(quad, {.texture = textures[letter],
                            .isGlyph = true,
                            .additive = paint.additive,
                            .outlineColor = paint.outlineColor,
                            .outlineWidth = paint.outlineWidth});
        } else if (_clip) {
            // `AddPolygon` takes its pattern from the brush, not from the packer, so the page is
            // set on a copy.
            PackedVertex placed = pattern;
            placed.page = static_cast<std::uint8_t>(place->page);
            AddPolygon(quad, {placed, place->uv});
        } else {
            packer.MoveTo(*place);
            packer.Add(Current(), quad, std::span(QuadHalves));
        }
    }
}

void DrawList::Clear() {
    for (Geometry& geometry : _geometry) {
        geometry.vertices.clear();
        geometry.indices.clear();
        geometry.batches.clear();
    }
    // Puts the canvas state back too, so no clip or transform carries over from before.
    BeginCanvas(Space::Screen, Mat4(1.0f));
}

// Chooses the fill and the uv range, and also enters the batch, so callers must append their
// geometry before they prepare another paint.
DrawList::Brush DrawList::Prepare(const Paint& paint) {
    Brush brush{.pattern = {.fill = Fill::Plain, .additive = paint.additive}, .uv = {{0, 0}, {1, 1}}};
    const Texture* ownTexture = nullptr;
    if (paint.texture != nullptr) {
        if (const std::optional<AtlasPlace>& place = paint.texture->PlaceInAtlas()) {
            brush.uv = place->uv;
            brush.pattern.fill = paint.isGlyph ? Fill::Glyph : Fill::Atlas;
            brush.pattern.page = static_cast<std::uint8_t>(place->page);
            brush.pattern.outlineColor = paint.outlineColor.Pack();
            brush.pattern.outlineWidth = OutlineByte(paint.outlineWidth);
        } else {
            // The texture is used whole, so the uv range stays 0..1, and the batch has to carry
            // the texture itself.
            brush.pattern.fill = Fill::OwnTexture;
            ownTexture = paint.texture;
        }
    }

    EnterBatch(ownTexture);
    return brush;
}

void DrawList::EnterBatch(const Texture* ownTexture) {
    std::vector<Batch>& batches = Current().batches;
    // A batch stays empty when its shapes were cut away entirely. Without removing it, it could
    // keep the next paint from joining the batch before it.
    if (!batches.empty() && batches.back().indexCount == 0) {
        batches.pop_back();
    }
    // A batch holds one layer and at most one texture of its own. After texture A, plain colour,
    // atlas sprites and A itself go on with it, but texture B starts another.
    const bool continues =
        !batches.empty() && batches.back().layer == _layer &&
        (ownTexture == nullptr || batches.back().ownTexture == nullptr || batches.back().ownTexture == ownTexture);
    if (!continues) {
        batches.push_back({ownTexture, _layer, static_cast<int>(Current().indices.size()), 0});
    } else if (ownTexture != nullptr) {
        // A batch without a texture can take this one on, as nothing in it so far has the
        // `OwnTexture` fill.
        batches.back().ownTexture = ownTexture;
    }
}

/// Cut to the clip, which must be set.
void DrawList::AddPolygon(std::span<const Vertex> corners, const Brush& brush) {
    Polygon polygon;
    for (const Vertex& corner : corners) {
        // Only as far as the canvas, since the clip is in the canvas's coordinates.
        polygon.Add({Apply(_localToCanvas, {corner.position, 0.0f}), corner.uv, corner.color});
    }
    for (int axis = 0; axis < 2; ++axis) {
        Cut(polygon, axis, _clip->min[axis], 1.0f);
        Cut(polygon, axis, _clip->max[axis], -1.0f);
    }

    Geometry& geometry = Current();
    const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
    for (const Polygon::Corner& corner : std::span(polygon.corners.data(), polygon.count)) {
        PackedVertex& vertex = geometry.vertices.emplace_back(brush.pattern);
        vertex.position = Apply(_canvasToSpace, corner.position);
        vertex.uv = brush.uv.min + corner.uv * brush.uv.Size();
        vertex.color = corner.color.Pack();
    }
    // A fan around the first corner, which holds because the polygon is convex: five corners give
    // 0 1 2, 0 2 3 and 0 3 4. Fewer than three corners give no triangle.
    for (std::uint32_t last = first + 2; last < geometry.vertices.size(); ++last) {
        geometry.indices.push_back(first);
        geometry.indices.push_back(last - 1);
        geometry.indices.push_back(last);
        geometry.batches.back().indexCount += 3;
    }
}

}  // namespace Engine
