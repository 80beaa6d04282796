/*
 * Assembles bars, counters, badges and dots from the kit's pictures and labels. Both kinds of bar
 * get their track, fill and label from `BuildBar`; each then puts its progress component on the
 * fill and its view on the track, and links the two by pointer. Callers receive the view, whose
 * node is the track, so placing it moves the whole bar.
 */
#include "content/kit/ui/Indicators.h"

#include "content/kit/ui/Ui.h"
#include "foundation/progress/LegacyProgressBar.h"
#include "foundation/progress/ProgressBar.h"

namespace Zentoria::Content::kit {

namespace {

constexpr float DefaultBarWidth = 280.0f;
constexpr float MinLabelledBarHeight = 26.0f;

struct BarParts {  // NOLINT(cppcoreguidelines-pro-type-member-init): an Element cannot be made unset.
    Element<Image> track;
    Element<Image> fill;
    Ref<Text> label;
};

BarParts BuildBar(Node& parent, Tone tone, float height) {
    // A height of 38 gets a label that asks for a font size of 38 * 0.64 = 24.32 before clamping;
    // a height of 20 gets none, and its fill is inset by 3.
    const bool isLabelled = height >= MinLabelledBarHeight;
    const auto track = Picture(parent, skin::Capsule(), palette::Ink).Named("Bar").Size(DefaultBarWidth, height);
    placing::FillColumn(track.GetRect());

    const auto fill =
        Picture(track, skin::BarFill(), ColorOf(tone)).Named("Fill").Fill(isLabelled ? skin::Outline : 3.0f);
    // Replaces the type that `Picture` chose, since a progress bar shows just a part of the image.
    fill->SetType(Image::Type::Filled);
    fill->SetFillAmount(0.0f);
    fill->SetBorderScale(2.0f);  // As round as the track, however tall.
    if (!isLabelled) {
        // The view's text reference is then null.
        return {track, fill, nullptr};
    }
    const float fontSize = Math::Clamp(height * 0.64f, font::Smallest, font::Normal);
    return {track, fill, Label(track, {}, fontSize).Named("Value").Fill(Padding::Symmetric(gap::Normal, 0.0f))};
}

}  // namespace

Element<Wexlon::Common::UI::ProgressView> Bar(Node& parent, Tone tone, float height) {
    const auto [track, fill, label] = BuildBar(parent, tone, height);
    auto& bar = fill.Add<Wexlon::Common::UI::ProgressBar_Filled>();
    bar.RTF_Self = bar.RTF_Image = fill;
    bar.IMG_Image = fill;

    auto& view = track.Add<Wexlon::Common::UI::ProgressView>();
    view.RTF_Self = track;
    view.IMG_Bg = track;
    view.LBL_Text = label;
    view._progressBar = &bar;
    return Element(view);
}

Element<Wexlon::Common::Legacy::ProgressView> LegacyBar(Node& parent, Tone tone, float height) {
    const auto [track, fill, label] = BuildBar(parent, tone, height);
    auto& bar = fill.Add<Wexlon::Common::Legacy::ProgressBar>();
    bar._imgBar = fill;

    auto& view = track.Add<Wexlon::Common::Legacy::ProgressView>();
    view._rtfSelf = track;
    view._imgBg = track;
    view._tmpText = label;
    view._progressBar = &bar;
    return Element(view);
}

Element<Image> Counter(Node& parent, std::string_view icon) {
    const auto pill =
        Picture(parent, skin::Capsule(), palette::Ink.WithAlpha(0.8f)).Named("Counter").Size(164.0f, 44.0f);
    // The icon is 10 taller than the capsule and starts 10 outside it, so it ends at 44, just
    // short of the value's left inset of 46.
    Icon(pill, icon, 54.0f).At(Align::Left, {-10.0f, 0.0f});
    Plain(pill, "0").Named("Value").Tinted(palette::White).Fill({46.0f, 0.0f, 16.0f, 0.0f}).Aligned(Align::Right);
    return pill;
}

Element<> Amount(Node& parent, std::string_view icon, std::string_view text, float fontSize) {
    const auto row = Row(parent, gap::Tight).Named("Amount").HugWidth();
    Icon(row, icon, fontSize * 1.5f);
    Label(row, text, fontSize).Named("Value");
    return row;
}

Element<Image> Badge(Node& parent, std::string_view text, Tone tone) {
    const auto badge = Picture(parent, skin::Badge(ColorOf(tone))).Named("Badge");
    // `AsRow` comes first: `Pad` throws without a layout, and the width is taken from lined-up
    // children. The height stays that of the sprite.
    badge.AsRow().Pad(Padding::Symmetric(13.0f, 0.0f)).HugWidth();
    Label(badge, text, font::Smallest).Named("Value");
    return badge;
}

Element<Image> RedDot(Node& parent) {
    // Reaches 9 beyond the corner both ways, which leaves 27 of its 36 over the parent.
    const auto dot = Icon(parent, "dot", 36.0f).Named("RedDot").At(Align::TopRight, {-9.0f, -9.0f});
    Pulse(dot);
    return dot;
}

}  // namespace Zentoria::Content::kit
