/*
 * Registers one template, whose builder adds the view to the root, lays out a popup and stores the
 * pieces in the view's reference fields as it makes them. Small helpers supply the parts used
 * twice: the wells that hold lines, and the faces of the upgrade button. The rows for the top
 * level and the lock, and the neutral button face, start hidden.
 */
#include "content/views/BuildingViews.h"

#include "content/views/ItemWidgets.h"
#include "economy/buildings/BuildingUpgradeView.h"

namespace Zentoria::Content {

namespace {

using namespace kit;

/// Low on the screen, so that the building is seen to grow above it.
constexpr float FrameLift = 60.0f;
constexpr Vec2 ButtonSize{320.0f, 96.0f};
/// Under the button, where a lesson's arrow points up at it.
constexpr float ArrowRoom = 80.0f;

void BuildLine(Node& root) {
    const auto line = AsInfoPanel(root);
    Place(line->IMG_Icon->GetNode()).Size(side::Normal);
    line->TMP_Label->SetFontSize(font::Large);
}

// Pairs a template for a line with the well such lines go into. The well starts with no line in
// it, and each call makes its own pair.
BuildingUpgradeView::Lines AddLines(Node& parent) {
    const auto well = Well(parent).AsRow(gap::Loose).Aligned(Align::Center).Pad(gap::Normal).HugHeight();
    return {Template::Make("Line", BuildLine), well};
}

Element<Image> AddButtonFace(Node& button, Tone tone) {
    const auto face = Panel(button, tone).Fill().AsRow().Aligned(Align::Center).Pad(PanelPadding);
    Icon(face, "hammer", side::Small);
    Label(face, "Upgrade", font::Large);
    return face;
}

void BuildUpgradeView(Node& root) {
    auto& view = root.Add<BuildingUpgradeView>();
    const auto popup = Popup(root, {});
    popup.frame.Pivot(Align::Bottom).At(Align::Bottom, {0.0f, FrameLift});
    view.BTN_BgBlack = popup.dimmer.Named("BTN_BgBlack").Tinted(palette::Ink.WithAlpha(0.25f));
    view.BTN_Close = popup.close;
    view.TMP_BuildingName = popup.title;

    const auto heading = Row(popup.content);
    view.TMP_TitleLevel = Label(heading, {}, font::Large).Tinted(Tone::Gold);
    Spacer(heading);
    view.TMP_InfoLevel = Plain(heading);
    view._upgradePanel = AddLines(popup.content);

    const auto price = Column(popup.content, gap::Tight);
    view.GO_IsNotMax = price;
    view.TMP_Require = Note(price, "Requires");
    view._costPanel = AddLines(price);

    const auto top = Row(popup.content).Hidden();
    view.GO_IsMax = top;
    Icon(top, "crown", side::Small);
    view.TMP_MaxReward = Label(top, "Fully upgraded!").Tinted(Tone::Gold);

    const auto lock = Row(popup.content).Hidden();
    view.GO_FrameBonfireLock = lock;
    Icon(lock, "lock", side::Small);
    Icon(lock, "flame", side::Small);
    view.TMP_Bonfire = Label(lock).Tinted(Tone::Danger);

    // The place is taller than the button: 96 + 80 = 176 units. The button keeps to the top, so
    // the lower 80 stay free for the arrow.
    const auto place = Area(popup.footer, "UpgradePlace").Size(ButtonSize.x, ButtonSize.y + ArrowRoom);
    const auto button = Area(place).Size(ButtonSize.x, ButtonSize.y).At(Align::Top);
    view.GO_CanUpgrade = AddButtonFace(button, Tone::Positive);
    view.GO_CannotUpgrade = AddButtonFace(button, Tone::Neutral).Hidden();
    // The button is made on the area that holds both faces, so swapping one face for the other
    // leaves BTN_Upgrade as it is.
    view.BTN_Upgrade = MakeButton(button, "BTN_Upgrade");
}

}  // namespace

void RegisterBuildingViews() {
    Template::Register("UI/Views/BuildingUpgradeView", BuildUpgradeView);
}

}  // namespace Zentoria::Content
