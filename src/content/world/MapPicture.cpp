/*
 * Draws the islands as SVG text and turns it into a sprite. Chart converts ground points to page
 * points and appends each shape to its text, so what is drawn later covers what came before.
 * MakeMapPicture therefore works from back to front: sea, rings of lighter water, the bodies of
 * all islands, and only then their clearings, so that no shore covers a neighbour's ground; gates
 * and frame come last.
 */
#include "content/world/MapPicture.h"

#include <array>

#include <fmt/format.h>

#include "content/kit/Palette.h"
#include "content/world/Layout.h"

namespace Zentoria::Content {

namespace {

using namespace kit::palette;
using Layout::Capsule;

constexpr float Side = Layout::MapSide + 2 * MapPictureMargin;
constexpr float PixelsPerUnit = 5.0f;
constexpr float Beach = 3.2f;  ///< Land that is drawn around the walkable ground.

/// A drawing in world units.
class Chart {
public:
    /// Fills the shapes, grown by `margin` and moved `drop` down the page.
    void Fill(std::span<const Capsule> shapes, Color color, float margin = 0.0f, float drop = 0.0f) {
        Write(R"(<g fill="{0}" stroke="{0}" stroke-linecap="round">)", Hex(color));
        for (const Capsule& shape : shapes) {
            const Vec2 from = OnPage(shape.from) + Vec2(0, drop);
            const Vec2 to = OnPage(shape.to) + Vec2(0, drop);
            const float radius = shape.radius + margin;
            // A capsule whose ends coincide is a disc. Its circle switches off the stroke
            // inherited from the group, which would widen it; the path below is all stroke, and
            // the round caps make its ends.
            if (from == to) {
                Write(R"(<circle cx="{}" cy="{}" r="{}" stroke="none"/>)", from.x, from.y, radius);
            } else {
                Write(R"(<path d="M{} {}L{} {}" stroke-width="{}"/>)", from.x, from.y, to.x, to.y, 2 * radius);
            }
        }
        Write("</g>");
    }

    /// A small outlined figure, given as a path from that point.
    void Stamp(Vec2 at, std::string_view path, Color color) {
        const Vec2 point = OnPage(at);
        Write(R"(<path d="M{} {}{}z" fill="{}" stroke="{}" stroke-width="0.45" stroke-linejoin="round"/>)", point.x,
              point.y, path, Hex(color), Hex(Darker(color, 0.65f)));
    }

    void Border(float inset, float width, Color color, std::string_view fill = "none") {
        Write(R"(<rect x="{0}" y="{0}" width="{1}" height="{1}" rx="5" fill="{2}" stroke="{3}" stroke-width="{4}"/>)",
              inset, Side - 2 * inset, fill, Hex(color), width);
    }

    SpritePtr Finish() const {
        constexpr auto page = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {0}">{1}</svg>)";
        return Sprite::FromSvg(fmt::format(page, Side, _body), Vec2(Side), {}, PixelsPerUnit);
    }

    static std::string Hex(Color color) {
        // Channels must lie in 0..1 to give two digits each: 0.2 becomes 51, written as 33.
        const auto byte = [](float channel) { return Math::RoundToInt(channel * 255.0f); };
        return fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
    }

private:
    // Turns north to the top and puts the map's centre mid-page: ground (0, 42) becomes (92, 92),
    // and (0, -42) becomes (92, 176).
    static Vec2 OnPage(Vec2 ground) { return (ground - Layout::Center) * Vec2(1, -1) + Side / 2; }

    template <class... Args>
    void Write(fmt::format_string<Args...> format, Args&&... args) {
        fmt::format_to(std::back_inserter(_body), format, std::forward<Args>(args)...);
    }

    std::string _body;
};

void DrawIsland(Chart& chart, const Layout::Region& region) {
    const Color ground = MapLookOf(region.stage).ground;
    const float cliff = 1.0f + region.height * 0.6f;
    // The lowered dark copy shows below the island as its cliff, 1 unit deep at height 0 and 4 at
    // height 5. The next two fills leave a light rim 0.6 wide around a darker shore.
    chart.Fill(region.ground, Darker(ground, 0.6f), Beach, cliff);
    chart.Fill(region.ground, Lighter(ground, 0.25f), Beach);
    chart.Fill(region.ground, Darker(ground, 0.22f), Beach - 0.6f);
}

void DrawClearings(Chart& chart, const Layout::Region& region) {
    const MapLook& look = MapLookOf(region.stage);
    chart.Fill(region.ground, look.ground);
    chart.Fill(region.trails, look.trail, -0.2f);

    for (const Layout::Site& site : region.sites) {
        // Three figures whatever the site's count, the northernmost first, so that nearer ones
        // overlap those behind.
        for (const Vec2& offset : {Vec2(0, 0.5f), Vec2(-2.6f, -2), Vec2(2.4f, -2.8f)}) {
            if (site.kind == Layout::SiteKind::Trees) {
                chart.Stamp(site.at + offset, "h2.2l-1.2-2h0.7l-1.7-3l-1.7 3h0.7l-1.2 2", look.trees);
            } else if (site.kind == Layout::SiteKind::Rocks) {
                chart.Stamp(site.at + offset, "h2l-0.3-1.8l-1.5-1.2l-1.7 0.8l-0.6 2.2", Stone);
            }
        }
    }
}

}  // namespace

const MapLook& MapLookOf(int stage) {
    static constexpr std::array<MapLook, Layout::StageCount> looks{{
        {"Meadow", Grass, Path, Foliage},
        {"Desert", Sand, Color::Hex(0xdca659), Foliage},
        {"Haunted Wood", Lighter(Gloom, 0.15f), Lighter(Gloom, 0.45f), Color::Hex(0x3f8f8a)},
        {"Snowfield", Snow, Ice, Color::Hex(0x4fa8a0)},
        {"Blossom Hills", Lighter(Blossom, 0.2f), Cream, Color::Hex(0xf0619f)},
        {"Volcano", Lighter(Basalt, 0.08f), Lava, Earth},
    }};
    // Stages count from 1; at() throws for one outside 1 to 6.
    return looks.at(stage - 1);
}

SpritePtr MakeMapPicture() {
    Chart chart;
    chart.Border(2.0f, 1.0f, Ink, Chart::Hex(Darker(Water, 0.1f)));
    // The wider, darker ring goes around all islands before the narrower, lighter one. Region by
    // region, one island's outer ring could cover its neighbour's inner one.
    for (const auto& [reach, lightness] : {std::pair(Beach + 2.6f, 0.12f), std::pair(Beach + 1.0f, 0.5f)}) {
        for (const Layout::Region& region : Layout::Regions()) {
            chart.Fill(region.ground, Lighter(Water, lightness), reach, 1.0f);
        }
    }
    for (const Layout::Region& region : Layout::Regions()) {
        DrawIsland(chart, region);
    }
    for (const Layout::Region& region : Layout::Regions()) {
        DrawClearings(chart, region);
    }
    for (const Layout::GateSpot& gate : Layout::Gates()) {
        // The bar lies across the way through: at yaw 0, which leads north, it reaches 4.5 units
        // east and west of the gate.
        const Vec3 half = Math::Euler(0, gate.yaw, 0) * Vec3(4.5f, 0, 0);
        const Vec2 middle{gate.position.x, gate.position.z};
        const Vec2 end{half.x, half.z};
        const auto parts = std::to_array<Capsule>({{middle - end, middle + end, 0.6f},
                                                   {middle - end, middle - end, 1.2f},
                                                   {middle + end, middle + end, 1.2f}});
        chart.Fill(parts, Ink, 0.5f);
        chart.Fill(parts, Gold);
    }
    // Strokes straddle their line, so the ink covers 0.1 to 3.5 units from the page's edge and the
    // cream 1.0 to 2.6, leaving 0.9 of ink on both sides.
    chart.Border(1.8f, 3.4f, Ink);
    chart.Border(1.8f, 1.6f, Cream);
    return chart.Finish();
}

}  // namespace Zentoria::Content
