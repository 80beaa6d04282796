/*
 * Builds the node trees of the placeholder ads, the ad test panel and the update notices, and
 * registers each builder as a template under a path that the owning service or view names. A
 * builder adds the view component to the root, lays out the widgets and stores them in the
 * component's fields or ties their clicks to its methods. The sort orders climb from the notices
 * to the full-screen ad, so an ad covers the panel it was asked from.
 */
#include "content/views/ServiceViews.h"

#include "app/notices/AppUpdateNotifyPopupView.h"
#include "app/notices/UpdateNotifyPopupView.h"
#include "content/kit/ui/Ui.h"
#include "services/ads/AdTestUI.h"
#include "services/local/LocalMediation.h"
#include "services/local/PlaceholderAd.h"

namespace Zentoria::Content {
namespace {

using kit::Tone;
using Quillfen::Core::AppUpdateNotify::AppUpdateNotifyManager;
using Quillfen::Core::AppUpdateNotify::AppUpdateNotifyPopupView;

// All of them stand over the loading screen.
constexpr int NoticeOrder = 110;
constexpr int AdTestOrder = 120;
constexpr int AdViewOrder = 130;
constexpr int FullScreenAdOrder = 140;

// The countdown dial is three discs in one place: a dark track, a gold sweep over it and an ink
// disc over both. The view is handed the sweep, the number, the check mark and the hint; the check
// mark starts hidden.
void BuildPlaceholderAd(Node& root) {
    auto& ad = root.Add<PlaceholderAd>();
    kit::ScreenCanvas(root, FullScreenAdOrder)->SetWorksWhilePaused(true);
    kit::Make<Image>(root, "Backdrop").Fill().Tinted(kit::palette::Ink).Blocking();
    const auto safe = kit::SafeArea(root);
    kit::CloseButton(safe, "BTN_CloseAd").At(Align::TopRight, Vec2(kit::gap::Loose))->OnClick +=
        {&ad, &PlaceholderAd::Close};

    const auto column = kit::Column(safe, kit::gap::Loose).Width(640).At(Align::Center);
    kit::Icon(column, "video", kit::side::Large);
    kit::Title(column, "Placeholder Ad");
    kit::Body(column, "On a phone, a short video would play here.");
    kit::Gap(column);

    const auto dial = kit::Picture(column, Sprite::Of(Sprite::Shape::Disc), kit::ColorOf(Tone::Dark)).Size(220);
    const auto sweep = kit::Picture(dial, Sprite::Of(Sprite::Shape::Disc), kit::ColorOf(Tone::Gold)).Fill();
    sweep->SetType(Image::Type::Filled);
    sweep->SetFillMethod(Image::Fill::Clockwise);
    ad._progress = sweep;
    // Inset by `gap::Loose`, this disc covers the middle of the sweep and leaves a ring of that
    // width. It has to come after the sweep, since later siblings are drawn on top, and before the
    // number and the check mark.
    kit::Picture(dial, Sprite::Of(Sprite::Shape::Disc), kit::palette::Ink).Fill(kit::gap::Loose);
    ad._countdown = kit::Label(dial, "3", 96).Fill();
    ad._doneMark = kit::Icon(dial, "check", 110).Hidden();
    ad._hint = kit::Label(column).Wide();
}

Template::Builder AdView(Vec2 size) {
    // The size is captured by value because the builder runs after `AdView` has returned.
    return [size](Node& root) {
        kit::ScreenCanvas(root, AdViewOrder);
        const auto ad = kit::Make<Image>(root, "Ad").Size(size.x, size.y).Tinted(Color::Black()).Blocking();
        kit::Label(ad, "Placeholder Ad").At(Align::Center);
    };
}

void BuildAdTestPanel(Node& root) {
    auto& view = root.Add<AdTestUI>();
    kit::ScreenCanvas(root, AdTestOrder);
    const auto screen = kit::FullScreen(kit::Layer(root), "Ad Test");
    screen.close->OnClick += {&view, &AdTestUI::OnClose};

    const auto buttons = kit::Grid(screen.content, 2, {310, 92});
    const auto add = [&](Node& parent, std::string_view name, std::string_view caption, Tone tone,
                         void (AdTestUI::*action)()) {
        // The handler keeps the component's address and the member pointer, not the lambda's
        // references, so it outlives this function.
        kit::Button(parent, name, caption, tone)->OnClick += {&view, action};
    };
    add(buttons, "BTN_ShowBanner", "Show Banner", Tone::Primary, &AdTestUI::OnShowBanner);
    add(buttons, "BTN_HideBanner", "Hide Banner", Tone::Primary, &AdTestUI::OnHideBanner);
    add(buttons, "BTN_Interstitial", "Interstitial", Tone::Magic, &AdTestUI::OnShowInterstitial);
    add(buttons, "BTN_Rewarded", "Rewarded", Tone::Positive, &AdTestUI::OnShowRewardVideo);
    add(screen.footer, "BTN_ClearLog", "Clear Log", Tone::Neutral, &AdTestUI::OnClearLog);
    // The text sits among the scroll list's items, so a log taller than the screen can be
    // scrolled.
    view._log =
        kit::Body(kit::Items(kit::ScrollList(screen.content).Tall()), {}, kit::font::Small).Aligned(Align::TopLeft);
}

/// The two update notices look alike.
template <class View>
void BuildUpdateNotice(Node& root) {
    // `View` needs the six fields set below under these very names; a type that lacks one does not
    // compile.
    auto& view = root.Add<View>();
    kit::ScreenCanvas(root, NoticeOrder);
    const auto popup = kit::Popup(kit::Layer(root), "Notice");
    // With the corner cross hidden, the notice is answered through the two footer buttons.
    popup.close.Hidden();
    kit::Icon(popup.content, "upgrade", kit::side::Card);
    const auto notNow = kit::Button(popup.footer, "BTN_NotNow", "Not now", Tone::Neutral);
    const auto update = kit::Button(popup.footer, "BTN_Update", "UPDATE", Tone::Positive);
    view.TXT_Title = popup.title;
    view.TXT_Message = kit::Body(popup.content, "A new version of Zentoria is ready.");
    view.BTN_NotNow = notNow;
    view.BTN_Update = update;
    view.TXT_NotNowCaption = notNow.Part<Text>("Caption");
    view.TXT_UpdateCaption = update.Part<Text>("Caption");
}

}  // namespace

void RegisterServiceViews() {
    Template::Register(PlaceholderAd::ResourcePath, BuildPlaceholderAd);
    Template::Register(LocalMediation::BannerPath, AdView({720, 100}));
    Template::Register(LocalMediation::MrecPath, AdView({600, 500}));
    Template::Register(AdTestUI::ResourcePath, BuildAdTestPanel);
    Template::Register(UpdateNotifySettings().ViewTemplatePath(), BuildUpdateNotice<UpdateNotifyPopupView>);
    Template::Register(AppUpdateNotifyManager::VIEW_TEMPLATE_PATH, BuildUpdateNotice<AppUpdateNotifyPopupView>);
}

}  // namespace Zentoria::Content
