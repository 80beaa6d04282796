/*
 * Builds land, banks, lava, ponds and sea as square tiles, from fields that are negative inside an
 * area. Each land or glow tile stacks flat layers; marching squares trims them to their areas and
 * hangs walls from the outlines. The meshes are made on demand, after AddGround and AddSea have
 * returned, so the closures copy what they use and share ownership of the islands. Land and
 * glowing layers get separate renderers, since each renderer has one material.
 */
#include "content/world/scenery/Ground.h"

#include <algorithm>
#include <array>
#include <ranges>
#include <span>

#include "content/kit/Model.h"
#include "content/kit/Palette.h"
#include "content/world/scenery/LazyMeshRenderer.h"
#include "content/world/scenery/Theme.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace Zentoria::Content::scenery {
namespace {

namespace palette = kit::palette;

constexpr int TileSide = 8;
/// Between two coats of colour. They all lie just under the floor, so that marks on the floor show.
constexpr float Coat = 0.006f;
constexpr float SurfWidth = 1.7f;
// From south-west by way of north-west, the winding that AddPolygon asks for. AddCell also needs
// neighbours in this list to share an edge of the cell.
constexpr std::array<Cell, 4> Clockwise{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

/// One ring of a wall, which is the area's outline moved down and out.
struct Course {
    // From the layer's height, not from the ring above, so it has to grow from course to course.
    float drop;
    float flare;
    float roughness;
    Color color;  ///< Of the wall between the ring above and this one.
};

/// A level area of one colour, and the wall below its outline.
struct Layer {
    // Negative inside; exactly 0 counts as outside.
    Field area;
    float height;
    Color color;
    std::vector<Course> wall{};
};

class Tile {
public:
    /// Convex, and clockwise seen from the front.
    void AddPolygon(std::span<const Vec3> corners, Vec3 normal, Color color) {
        const std::uint32_t packed = color.Pack();
        AddPolygon(corners, normal, [packed](Vec3) { return packed; });
    }

    // Splits the polygon into a fan round its first corner: five corners give the triangles 0-1-2,
    // 0-2-3 and 0-3-4. Polygons share no vertices, so each keeps its own normal.
    void AddPolygon(std::span<const Vec3> corners, Vec3 normal, const std::invocable<Vec3> auto& colorAt) {
        const auto first = static_cast<std::uint32_t>(_vertices.size());
        for (const Vec3& corner : corners) {
            _vertices.push_back({corner, normal, colorAt(corner)});
        }
        for (std::uint32_t i = 2; i < corners.size(); ++i) {
            _indices.insert(_indices.end(), {first, first + i - 1, first + i});
        }
    }

    // Null if no triangle was added, which LazyMeshRenderer takes as nothing to draw.
    MeshPtr ToMesh() const { return _indices.empty() ? nullptr : Mesh::Make(_vertices, _indices); }

private:
    std::vector<Mesh::Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

Vec3 Raised(Vec2 point, float height) {
    return {point.x, height, point.y};
}

std::array<Vec3, 4> LevelQuad(Vec2 min, Vec2 max, float height) {
    return {Raised(min, height), Raised({min.x, max.y}, height), Raised(max, height), Raised({max.x, min.y}, height)};
}

// Hangs the courses under one stretch of outline. For a given layer, a lowered point depends only
// on the outline point and the course, so stretches that meet at the top also meet in the rings
// below.
void AddWall(Tile& tile, const Layer& layer, Vec2 from, Vec2 to) {
    const auto lowered = [&](Vec2 point, const Course& course) {
        const float jag = course.roughness * Noise(point * 1.1f + course.drop * 9.0f, 8);
        return Raised(point + layer.area.Outward(point) * (course.flare + jag),
                      layer.height - course.drop + jag * 0.6f);
    };
    std::array<Vec3, 4> quad{Raised(to, layer.height), Raised(from, layer.height)};
    for (const Course& course : layer.wall) {
        quad[2] = lowered(from, course);
        quad[3] = lowered(to, course);
        // Crossing the diagonals gives one normal for the quad even when the jags have bent it.
        const Vec3 normal = Math::Normalize(Math::Cross(quad[2] - quad[0], quad[3] - quad[1]));
        tile.AddPolygon(quad, normal, course.color.Shaded(1.0f + 0.1f * Noise(from * 3.0f + course.drop, 9)));
        // The lower edge becomes the next upper edge, swapped because the quad runs back along its
        // lower side.
        quad = {quad[3], quad[2]};
    }
}

/// Marching squares: the part of one cell that lies in the area.
void AddCell(Tile& tile, const Layer& layer, Cell cell) {
    std::array<float, 4> values{};
    std::ranges::transform(Clockwise, values.begin(), [&](Cell corner) { return layer.area[cell + corner]; });
    if (std::ranges::min(values) >= 0.0f) {
        return;
    }
    // Six are enough: at worst two opposite corners are inside and all four edges are crossed.
    std::array<Vec3, 6> corners;
    std::array<bool, 6> leavesArea{};
    std::size_t count = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::size_t next = (i + 1) % values.size();
        const Vec2 corner = cell + Clockwise[i];
        if (values[i] < 0.0f) {
            corners[count++] = Raised(corner, layer.height);
        }
        if ((values[i] < 0.0f) != (values[next] < 0.0f)) {
            // Where the value reaches zero along the edge: from -1 to 3 it is -1 / -4, a quarter
            // of the way. The divisor can't be zero, as just one of the two is negative.
            const float share = values[i] / (values[i] - values[next]);
            // Clockwise, the outline runs from a point where an edge leaves the area to the next
            // point, where an edge comes back in.
            leavesArea[count] = values[i] < 0.0f;
            corners[count++] = Raised(Math::Lerp(corner, Vec2(cell + Clockwise[next]), share), layer.height);
        }
    }
    tile.AddPolygon(std::span(corners).first(count), Math::Up, layer.color);
    for (std::size_t i = 0; i < count; ++i) {
        if (leavesArea[i]) {
            // If the outline leaves on the last edge, it ends at the first point, hence the
            // modulo.
            const Vec3& to = corners[(i + 1) % count];
            AddWall(tile, layer, {corners[i].x, corners[i].z}, {to.x, to.z});
        }
    }
}

/// Each layer lies over the ones before it.
void AddLayers(Tile& tile, std::span<const Layer> layers, Cell cell) {
    // From the top down, to stop at the first layer that hides the rest. The upper land layers all
    // lie within the land, so stopping loses no cliff.
    for (const Layer& layer : layers | std::views::reverse) {
        AddCell(tile, layer, cell);
        // With some to spare, or one would see in under the edge of a coat.
        if (std::ranges::all_of(Clockwise, [&](Cell corner) { return layer.area[cell + corner] < -0.1f; })) {
            return;
        }
    }
}

/// Over one tile, and a border for the slopes at its edge.
Field TileField(Cell corner, const auto& valueAt) {
    return {corner - 1, corner + TileSide + 1, valueAt};
}

MeshPtr MakeTile(Cell corner, const std::invocable<Tile&, Cell> auto& addCell) {
    Tile tile;
    for (int i = 0; i < TileSide * TileSide; ++i) {
        addCell(tile, corner + Cell(i % TileSide, i / TileSide));
    }
    return tile.ToMesh();
}

MeshPtr MakeTile(Cell corner, const std::vector<Layer>& layers) {
    return MakeTile(corner, [&](Tile& tile, Cell cell) { AddLayers(tile, layers, cell); });
}

/// Covers a rectangle with tiles; `make` gets the south-west corner of each.
void AddTiles(Node& parent, Cell first, Cell last, float top, const Material& material, const auto& make) {
    // Walls lean out past the tile, the bank rises 0.32 above `top`, and the cliff's foot goes
    // below SeaLevel. With tighter bounds a tile could be left out while part of it is in view.
    constexpr Vec3 Overhang{0.7f, 0.4f, 0.7f};
    // The last tiles may pass `last`: from 0 to 20 they start at 0, 8 and 16 and reach 24.
    for (Cell corner = first; corner.y < last.y; corner.y += TileSide) {
        for (corner.x = first.x; corner.x < last.x; corner.x += TileSide) {
            const Bounds bounds{Raised(corner, SeaLevel) - Overhang, Raised(corner + TileSide, top) + Overhang};
            parent.Add<LazyMeshRenderer>(bounds, material, [=] { return make(corner); }).SetStatic(true);
        }
    }
}

std::vector<Course> Cliff(const Theme& theme, float height) {
    // A floor at 0 has a fall of 1.1 and rings 0.2, 0.32, 0.55, 0.825 and 1.3 down. The last is
    // below SeaLevel, so no gap shows at the water. The fall must exceed 0.5, or the second ring
    // would lie above the first.
    const float fall = height - SeaLevel;
    return {{0.2f, 0.06f, 0.05f, theme.turf.Shaded(0.92f)},
            {fall * 0.2f + 0.1f, 0.0f, 0.1f, palette::Darker(theme.cliff, 0.25f)},
            {fall * 0.5f, 0.16f, 0.24f, palette::Lighter(theme.cliff, 0.1f)},
            {fall * 0.75f, 0.26f, 0.24f, theme.cliff},
            {fall + 0.2f, 0.45f, 0.15f, theme.hasLava ? Color::Hex(0xb8452e) : palette::Darker(theme.cliff, 0.2f)}};
}

std::vector<Layer> LandLayers(const Island& island, Cell corner) {
    const Theme& theme = ThemeOf(island.region.stage);
    const float floor = island.region.height;
    const auto cut = [&](const Field& field) { return TileField(corner, [&](Cell cell) { return field[cell]; }); };
    // The larger value keeps only what lies in both areas, so coats end where the land does.
    const auto onLand = [&](const auto& valueAt) {
        return TileField(corner, [&](Cell cell) { return std::max(island.land[cell], valueAt(cell)); });
    };
    // With the wide noise at -0.5 and the fine at 0, the value is 1 - 1.3 = -0.3, which is inside
    // a patch.
    const auto patches = [&](int seed) {
        return onLand(
            [=](Cell cell) { return 1.0f + 2.6f * Noise(Vec2(cell) / 3.6f, seed) + 0.5f * Noise(cell, seed); });
    };
    const auto trails = [&](float spread) { return onLand([&](Cell cell) { return island.trails[cell] - spread; }); };
    // Inside only where the trail and the noise are both below -0.3.
    const Field ruts =
        onLand([&](Cell cell) { return 0.3f + std::max(island.trails[cell], Noise(Vec2(cell) / 1.5f, 16)); });
    // The foot is 0.4 below a bank that is 0.32 high, so it ends 0.08 under the floor, deeper than
    // the lowest coat at 0.036.
    const std::vector<Course> step{{0.1f, 0.05f, 0.0f, theme.bank.Shaded(0.94f)},
                                   {BankHeight + 0.08f, 0.14f, 0.04f, theme.bankSide}};

    return {{cut(island.land), floor - 6 * Coat, theme.turf, Cliff(theme, floor)},
            {patches(13), floor - 5 * Coat, theme.darkTurf},
            {patches(14), floor - 4 * Coat, theme.lightTurf},
            {trails(0.22f), floor - 3 * Coat, Math::Lerp(theme.darkTurf, theme.trail, 0.5f)},
            {trails(0.0f), floor - 2 * Coat, theme.trail},
            {ruts, floor - Coat, theme.trail.Shaded(0.96f)},
            {cut(island.bank), floor + BankHeight, theme.bank, step}};
}

/// Ponds, and the lava round a volcano: all that shines by itself.
std::vector<Layer> GlowingLayers(const Island& island, Cell corner) {
    const Theme& theme = ThemeOf(island.region.stage);
    // A positive width grows the area and a negative one shrinks it.
    const auto widened = [&](const Field& area, float width, float waviness, int seed) {
        return TileField(corner,
                         [&](Cell cell) { return area[cell] - width + waviness * Noise(Vec2(cell) / 1.8f, seed); });
    };
    std::vector<Layer> layers;
    if (theme.hasLava) {
        // The lava goes one unit in under the coast: where the land is -3, the second value is 2,
        // which is outside.
        const auto moat = [&](float width, int seed) {
            const Field flood = widened(island.land, width, 0.55f, seed);
            // None is needed under the land.
            return flood.Alike([&](Cell cell) { return std::max(flood[cell], -1.0f - island.land[cell]); });
        };
        constexpr float Level = SeaLevel + 0.15f;
        // The first two share a seed, so their edges wave together and leave a rim 0.7 wide.
        layers = {{moat(3.4f, 10), Level, Color::Hex(0x3a2c40), {{0.2f, 0.2f, 0.0f, theme.cliff}}},
                  {moat(2.7f, 10), Level + Coat, Color::Hex(0xe23a22)},
                  {moat(2.0f, 11), Level + 2 * Coat, palette::Fire},
                  {moat(0.95f, 12), Level + 3 * Coat, palette::Gold}};
    }
    const float pondLevel = island.region.height - 0.3f;
    layers.push_back({widened(island.ponds, 0.0f, 0.0f, 15), pondLevel, theme.pondShore});
    layers.push_back({widened(island.ponds, -0.9f, 0.25f, 15), pondLevel + Coat, theme.pond});
    return layers;
}

MeshPtr MakeSurf(std::span<const Island> islands, Cell corner) {
    // In surf widths from the nearest shore: 0 at its edge, 1 at a distance of 1.7, and at most 2.
    const Field fromShore = TileField(corner, [&](Cell cell) {
        float distance = 2 * SurfWidth;
        for (const Island& island : islands) {
            distance = std::min(distance, island.land[cell]);
        }
        return distance / SurfWidth;
    });
    return MakeTile(corner, [&](Tile& tile, Cell cell) {
        // Leaves out cells deep under the land, and open water, for which the large quad in AddSea
        // is enough.
        if (fromShore[cell] > -1.0f && fromShore[cell] < 1.9f) {
            tile.AddPolygon(LevelQuad(cell, cell + 1, SeaLevel), Math::Up, [&](Vec3 at) {
                return Color::White().WithAlpha(fromShore.At({at.x, at.z})).Pack();
            });
        }
    });
}

}  // namespace

void AddGround(Node& parent, const SharedIslands& islands) {
    for (const Island& each : *islands) {
        // Points at one island but shares ownership of the whole vector, so a waiting tile keeps
        // it alive.
        const std::shared_ptr<const Island> island(islands, &each);
        const auto addTiles = [&](const Material& material, auto* layersOf) {
            AddTiles(parent, each.land.First(), each.land.Last(), each.region.height, material,
                     [=](Cell corner) { return MakeTile(corner, layersOf(*island, corner)); });
        };
        addTiles({}, LandLayers);
        addTiles(kit::finish::Glowing, GlowingLayers);
    }
}

void AddSea(Node& parent, const SharedIslands& islands) {
    constexpr float Reach = Layout::MapSide / 2 + 12.0f;
    const Material water{.color = palette::Water, .shading = Shading::Water};
    AddTiles(parent, Cell(Layout::Center - Reach), Cell(Layout::Center + Reach), SeaLevel, water,
             [islands](Cell corner) { return MakeSurf(*islands, corner); });

    Tile openSea;
    // Slightly lower than the surf tiles, so that they show where both lie.
    openSea.AddPolygon(LevelQuad(Layout::Center - Layout::MapSide, Layout::Center + Layout::MapSide, SeaLevel - 0.02f),
                       Math::Up, Color::White());
    parent.Add<MeshRenderer>(openSea.ToMesh(), water);
}

}  // namespace Zentoria::Content::scenery
