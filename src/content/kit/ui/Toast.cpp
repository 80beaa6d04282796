/*
 * Registers the toast's settings and a builder for its view. The builder hangs a padded plate with
 * one message on a marker below the middle of the screen, then hands these parts to the item view
 * and the item to the toast view.
 */
#include "content/kit/ui/Toast.h"

#include "content/kit/ui/Ui.h"
#include "engine/core/Resources.h"
#include "foundation/toast/SimpleToastMessageView.h"

namespace Zentoria::Content::kit {

namespace {

constexpr Vec2 MaxTextSize{600.0f, 400.0f};
/// From the middle of the screen: clear of the hunter, and above the buttons.
constexpr Vec2 ToastOffset{0.0f, -260.0f};
constexpr Padding ToastPadding = Padding::Symmetric(32.0f, 20.0f);

std::shared_ptr<SimpleToastMessageSettings> MakeSettings() {
    auto settings = std::make_shared<SimpleToastMessageSettings>();
    settings->_bgColor = palette::Ink.WithAlpha(0.92f);
    return settings;
}

void BuildView(Node& root) {
    ScreenCanvas(root);
    const auto align = Area(root, "Align").Size(0.0f).At(Align::Center, ToastOffset);
    // The plate hugs the message and starts with an alpha of 0, so it is invisible at first.
    const auto plate = Shade(align).Named("Toast").AsColumn().Pad(ToastPadding).HugWidth().HugHeight().Grouped(0.0f);
    // Lets touches through to whatever lies beneath. The group exists only because `Grouped` ran
    // above.
    plate.GetNode().Get<CanvasGroup>()->SetBlocksPointers(false);

    const auto message = Plain(plate).Named("Message").Tinted(palette::White);
    message->SetWraps(true);
    // Short messages keep the plate small; long ones wrap within 600 units.
    message.GetNode().GetOrAdd<SizeToContent>().SetMaxSize(MaxTextSize);

    auto& item = plate.Add<SimpleToastMessageItemView>();
    item._imageBg = plate;
    item._tmpMessage = message;
    item._canvasGroup = plate;
    item._rtfSelf = plate;

    auto& view = root.Add<SimpleToastMessageView>();
    view._rtfAlign = align;
    view._itemView = item;
}

}  // namespace

void RegisterToast() {
    Resources::Register<SimpleToastMessageSettings>(SimpleToastMessageSettings::ResourcePath, MakeSettings);
    Template::Register(SimpleToastMessageView::ResourcePath, BuildView);
}

}  // namespace Zentoria::Content::kit
