/*
 * Builds two templates: the main screen's cargo layer and a single row of its list. The view's
 * builder makes the bar, the list's holder, the auto label and the banner, and hands them to the
 * view's fields; the list starts without rows. Pieces that react to an event get their animator
 * from OnCue, which rests until the state of the given name is played.
 */
#include "content/views/CargoViews.h"

#include "content/kit/ui/Ui.h"
#include "engine/animation/Animator.h"
#include "meta/lobby/CargoBarUI.h"
#include "meta/lobby/CargoItemForm.h"
#include "meta/lobby/CargoItemListUI.h"
#include "meta/lobby/CargoMainView.h"

namespace Zentoria::Content {

namespace {

constexpr float BarWidth = 340.0f;
constexpr float BarHeight = 44.0f;
constexpr float RowHeight = 44.0f;
// From the bottom of the screen. The bar leaves room above the menu buttons for the arrow of a lesson that points at
// one of them.
constexpr float BarLevel = 228.0f;
// The list's level follows the bar (228 + 44 + 10 = 282), but this level and the alert's are fixed
// numbers, so a change to BarLevel or BarHeight calls for a look at both.
constexpr float AutoLabelLevel = 334.0f;
constexpr float AlertLevel = 384.0f;

/// Rests, and plays the clip once when that state is asked for.
Animator& OnCue(Node& node, std::string_view state, AnimationClip clip) {
    // Then("Idle") leads back to rest once the clip is over, so the same cue can be played again.
    auto states = std::make_shared<AnimatorController>();
    states->Add("Idle");
    states->Add(state, std::move(clip)).Then("Idle");
    return node.Add<Animator>(states);
}

/// For a piece that is clear at rest: pops up, stays and floats away.
AnimationClip PopUp(float seconds) {
    // PopUp(1.8) is fully visible at 0.1 s, holds until 1.5 s and is gone at 1.8 s, 40 units
    // higher. The length must exceed 0.4 s, or the fade's keys would fall out of order.
    const float leaving = seconds - 0.3f;
    AnimationClip clip(seconds);
    clip.Fade("", {{0.0f, 0.0f}, {0.1f, 1.0f}, {leaving, 1.0f}, {seconds, 0.0f}})
        .Grow("", {{0.0f, 0.5f}, {0.25f, 1.0f, Ease::Back}})
        .Move("", {{leaving, {}}, {seconds, Math::Up * 40.0f, Ease::In}});
    return clip;
}

AnimationClip Shake() {
    const Vec3 swing = Math::Right * 12.0f;
    AnimationClip clip(0.4f);
    // The swings run 12, -12, 12 and -6 before coming back to zero, while the size ends at 1.08
    // rather than 1.
    clip.Move("", {{0.0f, {}}, {0.05f, swing}, {0.13f, -swing}, {0.21f, swing}, {0.3f, -0.5f * swing}, {0.4f, {}}})
        .Grow("", {{0.0f, 1.0f}, {0.08f, 1.12f}, {0.4f, 1.08f}});
    return clip;
}

CargoBarUI& AddCargoBar(Node& contents) {
    const auto holder = kit::Area(contents, "CargoBar").Size(BarWidth, BarHeight).At(Align::Bottom, {0.0f, BarLevel});
    auto& bar = holder.Add<CargoBarUI>();
    bar._progressBar = kit::Bar(holder, kit::Tone::Gold, BarHeight).Fill();

    // Drawn over the bar and, through the negative inset, a little larger, so that it covers the
    // bar when shown.
    const auto full = kit::Picture(holder, kit::skin::Badge(kit::palette::Danger)).Named("Full").Fill(-2.0f).Hidden();
    bar.TMP_Maxed = kit::Label(full, "FULL").Fill();
    bar.AMT_MaxBar = OnCue(full, "ShowAlert", Shake());
    kit::Icon(holder, "bag", 68.0f).At(Align::Left, {-40.0f, 0.0f});

    const auto alert = kit::Label(contents, "Your bag is full! Take it home.").Named("Alert");
    // Starts with its group at zero alpha, which matches both ends of PopUp's fade: the alert is
    // clear before the cue and after it.
    bar.TMP_MaxedAlert = alert.Tinted(kit::Tone::Gold).At(Align::Bottom, {0.0f, AlertLevel}).Grouped(0.0f);
    bar.AMT_FullText = OnCue(alert, "ShowAlert", PopUp(1.8f));
    return bar;
}

void BuildCargoView(Node& root) {
    auto& view = root.Add<CargoMainView>();
    view._canvasGroup = kit::Place(root).Grouped();
    const auto screen = kit::SafeArea(root);

    const auto contents = kit::Layer(screen, "RTF_Contents");
    // The bar, the list and the alert share this layer, so moving or fading it takes them along.
    // The auto label and the banner hang on the screen and stay put.
    view.RTF_Contents = contents;
    view._cargoBarUI = AddCargoBar(contents);
    const auto list =
        kit::Row(contents, 0.0f).Named("CargoList").At(Align::Bottom, {0.0f, BarLevel + BarHeight + 10.0f});
    view._cargoItemListUI = list.Add<CargoItemListUI>();
    // With no gap between rows, six forms at the preferred width of 104 take up 624 units.
    view._cargoItemListUI->_rowsAtFullSize = 6;

    const auto label =
        kit::Label(screen, "AUTO HUNTING").Tinted(kit::Tone::Positive).At(Align::Bottom, {0.0f, AutoLabelLevel});
    kit::Pulse(label);
    view.TMP_Auto = label.Hidden();

    const auto banner =
        kit::Area(screen, "Precious").Size(kit::side::Card).At(Align::Center, {0.0f, 270.0f}).Grouped(0.0f);
    kit::Sunburst(banner, 230.0f).At(Align::Center);
    view.IMG_PreciousItem = kit::Icon(banner).Fill(kit::gap::Normal);
    kit::Label(banner, "Rare find!").At(Align::Bottom, {0.0f, -kit::gap::Loose});
    view.AMT_AcquirePreciousItem = OnCue(banner, "ShowItem", PopUp(1.3f));
}

void BuildCargoRow(Node& root) {
    auto& form = root.Add<CargoItemForm>();
    form._preferWidth = 104.0f;
    const auto row = kit::Place(root).Size(form._preferWidth, RowHeight).Grouped();
    form._canvasGroup = row;
    form._layoutElement = root.GetOrAdd<LayoutElement>();

    const auto amount = kit::Amount(row, {}, "0", kit::font::Small).At(Align::Center);
    form.IMG_Icon = amount.Part<Image>("Icon").Size(RowHeight - 4.0f);
    form.TMP_Distance = amount.Part<Text>("Value");
    AnimationClip boing(0.25f);
    boing.Grow("", {{0.0f, 1.0f}, {0.07f, 1.3f, Ease::Out}, {0.25f, 1.0f}});
    // The cue sits on the amount inside the row, so its growth to 1.3 leaves the size of the row
    // itself alone.
    form.AMT_Boing = OnCue(amount, "Boing", boing);
}

}  // namespace

void RegisterCargoViews() {
    Template::Register("UI/Views/CargoMainView", BuildCargoView);
    Template::Register(CargoItemListUI::FormPath, BuildCargoRow);
}

}  // namespace Zentoria::Content
