/*
 * Builds the level badge with its experience bar, the column that holds the counters, and a single
 * counter, and registers each builder under a template path. A builder adds its view to the given
 * root, lays out the pieces and stores them in the view's fields. The column is made empty, since
 * a counter is a template of its own, under the path that StackableItemHudManager names.
 */
#include "content/views/CounterViews.h"

#include "content/kit/ui/Counters.h"
#include "content/kit/ui/Ui.h"
#include "economy/stackables/StackableItemHud.h"
#include "meta/lobby/ExpHUD.h"
#include "meta/lobby/MainPlayerEXPBarView.h"
#include "meta/lobby/StackableItemHudManager.h"

namespace Zentoria::Content {

namespace {

constexpr float Margin = 16.0f;
/// More than this in one burst would hide the fight.
constexpr int MostFlyingIcons = 15;

void BuildExpBar(Node& root) {
    constexpr float badgeSide = 66.0f;
    auto& view = root.Add<MainPlayerEXPBarView>();
    view._rectMain = kit::Place(root);

    const auto holder =
        kit::Area(kit::SafeArea(root), "ExpHUD").Size(304.0f, badgeSide).At(Align::TopLeft, {Margin, Margin});
    // The bar starts 58 units in, 8 short of the badge's 66, and the badge is made after it, so it
    // covers the bar's end.
    const auto bar = kit::Bar(holder, kit::Tone::Magic).At(Align::Left).FillWidth(badgeSide - 8.0f);
    const auto badge = kit::Picture(holder, kit::skin::Chunk(kit::palette::Blue)).Size(badgeSide).At(Align::Left);
    view.TMP_Level = kit::Label(badge, "1", kit::font::Large).Fill({6.0f, kit::skin::Lip, 6.0f, 0.0f});
    const auto star =
        kit::Icon(holder, "UserCurrency/Icons/Stackable_Exp", kit::side::Small).At(Align::Right, {-8.0f, 2.0f});

    auto& hud = holder.Add<ExpHUD>();
    hud._progressBar = bar;
    // The badge has one label, which both views hold.
    hud.TMP_Level = view.TMP_Level;
    hud._useAbsorbFx = false;  // Only quest rewards fly in.
    hud._maxFxMaxCountPerObtain = MostFlyingIcons;
    kit::WireCounter(hud, star, bar.Part<Text>("Value"));
}

void BuildCounterColumn(Node& root) {
    auto& view = root.Add<StackableItemHudManager>();
    view._rectMain = kit::Place(root);
    view._containerTF =
        kit::Column(kit::SafeArea(root), 11.0f).Named("Counters").At(Align::TopRight, {Margin, Margin + 6.0f});
}

void BuildCounter(Node& root) {
    auto& hud = root.Add<StackableItemHud>();
    hud._maxFxMaxCountPerObtain = MostFlyingIcons;
    kit::LiveCounter(hud);
    // Has to follow LiveCounter: _fx is dereferenced here, and no line above sets it directly.
    hud._fx->_particleCount = MostFlyingIcons;
}

}  // namespace

void RegisterCounterViews() {
    Template::Register("UI/Views/MainPlayerEXPBarView", BuildExpBar);
    Template::Register("UI/Views/StackableItemHudManager", BuildCounterColumn);
    Template::Register(StackableItemHudManager::PATH_HUD, BuildCounter);
}

}  // namespace Zentoria::Content
