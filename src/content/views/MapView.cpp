/*
 * Builds the world map's screen from the same layout data that describes the islands, so the
 * symbols follow when the layout changes. OnChart turns a place on the ground into an offset from
 * the chart's middle, and the chests, bosses and stage numbers are all put down through it. The
 * sheet carries the picture and is a margin larger than the chart, which covers just the world's
 * square.
 */
#include "content/views/MapView.h"

#include "content/kit/ui/Ui.h"
#include "content/world/Layout.h"
#include "content/world/MapPicture.h"
#include "world/minimap/MinimapView.h"

namespace Zentoria::Content {

namespace {

using namespace kit;

constexpr float ChartSide = 628.0f;
constexpr float ChartScale = ChartSide / Layout::MapSide;
// The margin is in ground units and lies on both sides, so it is added twice before scaling. The
// world's own square inside the picture then comes out at exactly ChartSide.
constexpr float PictureSide = (Layout::MapSide + 2 * MapPictureMargin) * ChartScale;
// Stops the build if the popup's idea of the world's extent drifts from the layout's, as its
// markers would then no longer fit the chart.
static_assert(MinimapPopup::WORLD_RECT.max.x == Layout::MapSide);

// The layout's centre gives (0, 0), which is why pieces placed with this are aligned to the
// chart's middle. A place half of MapSide to the right of it lands 314 units out, at the chart's
// edge.
Vec2 OnChart(Vec2 ground) {
    return (ground - Layout::Center) * ChartScale;
}

// Height is dropped: the ground's x and z become the chart's x and y.
void AddLandmark(Node& chart, std::string_view icon, Vec3 place, float size) {
    Icon(chart, icon, size).At(Align::Center, OnChart({place.x, place.z}));
}

void AddBoss(Node& bosses, const Layout::Site& site) {
    const auto card = Card(bosses, Tone::Danger, 66).Named("Boss_" + site.enemy).At(Align::Center, OnChart(site.at));
    Icon(card, "ArcadeWorld/EnemyFace/Face_" + site.enemy, 62).At(Align::Center, {0, 4});
    auto& icon = card.Add<MinimapBossIcon>();
    icon._enemyKey = site.enemy;
    // The card is 66 high, so its lower edge is 33 below the middle, and at 36 the level straddles
    // that edge.
    icon.TMP_Level = Label(card, "Lv?", font::Small).At(Align::Center, {0, -36});
}

/// Its tip is on the place.
Element<> AddHunterMarker(Node& chart) {
    const auto marker = Make(chart, "RTF_PlayerPoint").Size(0).At(Align::Center);
    Pulse(Halo(marker, 90).At(Align::Center), 1.4f);
    // At 54 high and raised by 24, the pin reaches from 3 below the place to 51 above it.
    Icon(marker, "pin", 54).At(Align::Center, {0, 24});
    return marker;
}

void AddLegend(Node& page) {
    const auto symbols = Row(page, gap::Loose * 2);
    Amount(symbols, "pin", "You");
    Amount(symbols, "home", "Camp");
    Amount(symbols, "chest", "Chest");

    const auto stages = Panel(page).AsRow().Pad(PanelPadding).HugHeight();
    // Each column takes half of the stages: with 6 of them, 1 to 3 and 4 to 6. The count must be
    // even, as the division drops a remainder.
    constexpr int perColumn = Layout::StageCount / 2;
    for (const int first : {1, 1 + perColumn}) {
        const auto column = Column(stages).Wide().Aligned(Align::Left);
        for (int stage = first; stage < first + perColumn; ++stage) {
            const auto line = Row(column).Aligned(Align::Left);
            const auto swatch = Card(line, Tone::Neutral, 52).Tinted(MapLookOf(stage).ground);
            Label(swatch, std::to_string(stage)).At(Align::Center, {0, 2});
            Plain(line, MapLookOf(stage).name);
        }
    }
}

void BuildMapView(Node& root) {
    auto& view = root.Add<MinimapView>();
    const Window screen = FullScreen(root, "World Map");
    screen.content.Aligned(Align::Center);
    view._rectMain = Place(root);
    view.BTN_Close = screen.close;

    const auto sheet = Make(screen.content, "Map").Size(PictureSide);
    Picture(sheet, MakeMapPicture()).Fill();
    const auto chart = Make(sheet, "Chart").Size(ChartSide).At(Align::Center);
    auto& popup = sheet.Add<MinimapPopup>();
    view._popup = popup;
    popup._contentsRect = chart;

    AddLandmark(chart, "home", Layout::Buildings().bonfire, side::Small);
    // Fills the chart, so that both have the same middle and OnChart holds for the bosses too.
    const auto bosses = Make(chart, "RTF_Boss").Fill();
    for (const Layout::Region& region : Layout::Regions()) {
        AddLandmark(chart, "chest", region.OnGround(region.FirstSite(Layout::SiteKind::Chest).at), side::Tiny);
        // On a region without height the number is moved down the map by 24 ground units, which
        // are scaled like any other distance.
        Label(chart, std::to_string(region.stage), font::Title)
            .At(Align::Center, OnChart(region.bounds.Center() - Vec2(0, region.height > 0 ? 0 : 24)));
        AddBoss(bosses, region.FirstSite(Layout::SiteKind::Boss));
    }
    popup.RTF_Boss = bosses;
    // Made after the regions' symbols, so the hunter's pin is drawn over them.
    popup.RTF_PlayerPoint = AddHunterMarker(chart);
    AddLegend(screen.content);
}

}  // namespace

void RegisterMapView() {
    Template::Register("UI/Views/MinimapView", BuildMapView);
}

}  // namespace Zentoria::Content
