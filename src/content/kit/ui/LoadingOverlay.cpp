/*
 * Registers a settings maker and a view builder under the paths that `SimpleLoading` and its view
 * name. The builder turns the root into a screen canvas with a high sorting order and gives the
 * view two covers, one for part of the screen and one for all of it.
 */
#include "content/kit/ui/LoadingOverlay.h"

#include "content/kit/ui/Ui.h"
#include "engine/core/Resources.h"
#include "foundation/loading/SimpleLoading.h"
#include "foundation/loading/SimpleLoadingView.h"

namespace Zentoria::Content::kit {

namespace {

constexpr int AboveAllViews = 30000;

std::shared_ptr<SimpleLoadingSettings> MakeSettings() {
    auto settings = std::make_shared<SimpleLoadingSettings>();
    settings->FullOfScreenInfo =
        SimpleLoadingSettings::FullOfScreen{.DimdColor = palette::Ink, .Thumbnail = IconSprite("sword")};
    settings->PartsOfScreenInfo = SimpleLoadingSettings::PartsOfScreen{.DimdColor = palette::Ink.WithAlpha(0.5f)};
    return settings;
}

SimpleLoadingView::ScreenInfo Overlay(Node& parent, std::string_view name, float pictureSize) {
    // One node plays three roles below: the cover itself, its canvas group and its dimming image.
    // `Grouped` must stay in the chain, because the conversion to a canvas group throws when the
    // node has none.
    const auto cover = Make<Image>(parent, name).Fill().Tinted(palette::Ink).Blocking().Grouped();
    const auto picture = Icon(cover, "star", pictureSize);
    return {.Self = cover, .CanvasGroup = cover, .Dimd = cover, .Thumbnail = picture, .ThumbnailRtf = picture};
}

void BuildView(Node& root) {
    ScreenCanvas(root, AboveAllViews);
    auto& view = root.Add<SimpleLoadingView>();
    view._partsOfScreen = Overlay(root, "PartsOfScreen", side::Card);
    view._fullOfScreen = Overlay(root, "FullOfScreen", side::Large);
}

}  // namespace

void RegisterLoadingOverlay() {
    Resources::Register<SimpleLoadingSettings>(SimpleLoading::SettingsPath, MakeSettings);
    Template::Register(SimpleLoadingView::ResourcePath, BuildView);
}

}  // namespace Zentoria::Content::kit
