/*
 * Builds panels, wells, cards and whole windows out of pictures, and animates a popup's entrance.
 * Surfaces leave a `Backdrop` on their node, and `Well`, `Slot` and `Divider` ask
 * `Backdrop::IsLightUnder` for their colours while they are being made, so a surface must exist
 * before what lies on it. Windows add the dimmer before the frame, as later siblings are drawn
 * over earlier ones. A popup's ribbon and close button are pinned once the frame is a column,
 * which takes them out of its flow.
 */
#include "content/kit/ui/Frames.h"

#include "content/kit/ui/Ui.h"
#include "engine/ui/RawImage.h"
#include "foundation/ui/ShowHideDirector.h"

namespace Zentoria::Content::kit {

namespace {

constexpr Vec2 DefaultPanelSize{400.0f, 140.0f};
constexpr Color LightWell = Color::Hex(0xf0dfbf);
constexpr Color DarkWell = Color::Hex(0x272d52);
constexpr Color DimmerColor = Color::Hex(0x11142b, 0.74f);

constexpr float PopupWidth = 660.0f;
// The order is left, bottom, right, top. The top is the largest because the ribbon hangs over that
// edge.
constexpr Padding PopupPadding{26.0f, 30.0f, 26.0f, 78.0f};
constexpr float ScreenWidth = 688.0f;
constexpr float HeaderHeight = 108.0f;
/// Enough to cover the widest and the tallest screen.
constexpr float WallpaperSide = 1920.0f;
// Ten repeats across 1920 units make each tile 192 units wide.
constexpr float WallpaperTiles = 10.0f;

/// Plays the node's director each time the node comes into view.
class Entrance final : public Component {
private:
    // `LateUpdate` does not run while the node is inactive, so it could not notice this
    // disappearance itself.
    void OnDisable() override { _wasShown = false; }

    // Late, so that a view that reads its widgets' positions as it opens finds them where they come to rest.
    void LateUpdate() override {
        const bool isShown = !IsFadedOut();
        if (isShown && !_wasShown) {
            auto& director = *GetNode().Get<ShowHideDirector>();
            director.Hide(nullptr, true);
            director.Show();
        }
        _wasShown = isShown;
    }

    // A single group at zero alpha, on the node or anywhere above it, hides the piece. The
    // slightest alpha counts as shown, so the entrance starts as a fade-in begins.
    bool IsFadedOut() const {
        for (const Node* node = &GetNode(); node != nullptr; node = node->Parent()) {
            const RectTransform* rect = node->GetRect();
            if (rect != nullptr && rect->GetParts().group && rect->GetParts().group->Alpha() <= 0.0f) {
                return true;
            }
        }
        return false;
    }

    bool _wasShown = false;
};

Element<Image> Plate(Node& parent, std::string_view name, SpritePtr sprite, bool isLight) {
    const auto plate = Picture(parent, std::move(sprite)).Named(name).Size(DefaultPanelSize.x, DefaultPanelSize.y);
    plate.Add<Backdrop>()._isLight = isLight;
    // In a column that does not hug its width, this gives up the default width of 400 for a share;
    // elsewhere that width stays until the caller sets another.
    placing::FillColumn(plate.GetRect());
    return plate;
}

void AddWallpaper(Node& parent, Tone tone) {
    Picture(parent, skin::Fade(), ColorOf(tone).WithAlpha(0.4f)).Fill().Turned(180.0f);
    const auto pattern =
        Make<RawImage>(parent, "Wallpaper").Size(WallpaperSide).Tinted(palette::White.WithAlpha(0.045f));
    pattern->SetTexture(skin::Wallpaper()->GetTexture());
    pattern->SetUvRect({Vec2(0.0f), Vec2(WallpaperTiles)});
}

}  // namespace

Element<Image> Panel(Node& parent) {
    return Plate(parent, "Panel", skin::Sheet(palette::Cream), true);
}

Element<Image> Panel(Node& parent, Tone tone) {
    return Plate(parent, "Panel", skin::Sheet(ColorOf(tone)), false);
}

Element<Image> Well(Node& parent) {
    // Passes its parent's lightness on, so that a well within a well keeps to the same family of
    // colours.
    const bool isLight = Backdrop::IsLightUnder(parent);
    return Plate(parent, "Well", skin::Well(isLight ? LightWell : DarkWell), isLight);
}

Element<Image> Shade(Node& parent) {
    // Counts as dark even on a cream panel, so that what is built on it picks colours for a dark
    // ground.
    return Plate(parent, "Shade", skin::Rounded(), false).Tinted(palette::Ink.WithAlpha(0.78f));
}

Element<Image> Divider(Node& parent) {
    const Color color = Backdrop::IsLightUnder(parent) ? Color::Hex(0xe4d0ab) : palette::White.WithAlpha(0.14f);
    return Picture(parent, skin::Capsule(), color).Named("Divider").Height(4.0f).Wide();
}

Element<Image> Ribbon(Node& parent, std::string_view title, Tone tone) {
    const auto ribbon = Picture(parent, skin::Ribbon(ColorOf(tone))).Named("Ribbon").Width(500.0f);
    // The bottom inset is 20 larger than the top one, which lifts the title 10 above the ribbon's
    // middle.
    Title(ribbon, title).Named("Title").Fill({58.0f, 24.0f, 58.0f, 4.0f});
    return ribbon;
}

Element<Image> Bubble(Node& parent) {
    // `Panel` may have taken a share of a column's width; `HugWidth` clears it again.
    const auto bubble = Panel(parent).Named("Bubble").AsColumn(gap::Tight).Pad(PanelPadding).HugWidth().HugHeight();
    Picture(bubble, skin::Tail(palette::Cream)).Named("Tail").At(Align::Bottom, {0.0f, -22.0f});
    return bubble;
}

Element<Image> Card(Node& parent, Tone tone, float size) {
    const auto card = Picture(parent, skin::Card()).Named("Card").Size(size).Tinted(tone);
    card.Add<Backdrop>();
    return card;
}

Element<Image> Slot(Node& parent, std::string_view icon, float size) {
    const bool isLight = Backdrop::IsLightUnder(parent);
    const auto slot = Picture(parent, skin::Well(isLight ? Color::Hex(0xe0caa2) : Color::Hex(0x1d2240)));
    if (!icon.empty()) {
        Icon(slot, icon, size * 0.45f).Tinted(palette::White.WithAlpha(0.45f));
    }
    return slot.Named("Slot").Size(size);
}

Element<Image> Highlight(Node& parent, Tone tone) {
    return Picture(parent, skin::Highlight(), ColorOf(tone)).Named("Highlight").Fill(-6.0f);
}

Element<Engine::Button> Dimmer(Node& parent, std::string_view name) {
    const auto dimmer = TapArea(parent, name).Tinted(DimmerColor);
    // The colour is the image's own, so white tints keep a press or a disabled state from changing
    // it.
    dimmer->_pressedTint = dimmer->_disabledTint = palette::White;
    return dimmer;
}

void PopIn(Node& piece) {
    // Added before `Entrance`, which looks it up on this node. The curve overshoots at 0.45 of the
    // duration of 0.22, so about 0.1 into the run.
    auto& director = piece.Add<ShowHideDirector>();
    director._transforms = {piece};
    director._duration = 0.22f;
    // It starts nearly at full size, so that an arrow aimed at one of its widgets meanwhile does not miss.
    director._curveForShow = Curve::Smooth({{0.0f, 0.88f}, {0.45f, 1.035f}, {1.0f, 1.0f}});
    piece.Add<Entrance>();
}

Window Popup(Node& root, std::string_view title, Tone tone) {
    Place(root).Fill();
    const auto dimmer = Dimmer(root);
    const auto frame = Panel(root).Named("Frame").Width(PopupWidth).Blocking();
    frame.AsColumn(gap::Loose).Pad(PopupPadding).HugHeight();
    PopIn(frame);

    const auto content = Column(frame).Named("Content");
    const auto footer = Row(frame, gap::Loose).Named("Footer");
    const auto ribbon = Ribbon(frame, title, tone).At(Align::Top, {0.0f, -38.0f});
    const auto close = CloseButton(frame).At(Align::TopRight, {-16.0f, -26.0f});
    return {dimmer, Place(frame), ribbon.Part<Text>("Title"), close, content, footer};
}

Window FullScreen(Node& root, std::string_view title, Tone tone) {
    Place(root).Fill();
    const auto dimmer = Dimmer(root, "Background").Tinted(Color::Hex(0x323a66));
    AddWallpaper(dimmer, tone);
    // The frame keeps taps from reaching the background, which stands for "close" in some views.
    const auto frame = SafeArea(root).Named("Frame").Blocking();
    frame.Add<Backdrop>();

    const auto page =
        Area(frame, "Page").Width(ScreenWidth).FillHeight(gap::Normal, HeaderHeight + gap::Normal).AsColumn();
    // The share of height makes the content take what the footer leaves, which keeps the footer at
    // the bottom.
    const auto content = Column(page).Named("Content").Tall().Aligned(Align::Top);
    const auto footer = Row(page, gap::Loose).Named("Footer");

    // The band reaches beyond three edges of the screen, so that only its lower edge shows, also under a notch.
    const auto header = Area(frame, "Header").Height(HeaderHeight).At(Align::Top).FillWidth();
    Picture(header, skin::Sheet(ColorOf(tone))).Fill({-40.0f, 0.0f, -40.0f, -240.0f});
    Picture(header, skin::Fade(), palette::Darker(ColorOf(tone), 0.5f).WithAlpha(0.28f))
        .Fill({0.0f, skin::Outline + skin::Lip, 0.0f, 0.0f});
    // Equal side insets of 110 keep the title centred and leave room for the close button. Raising
    // its lower edge by the lip lifts its middle by half the lip, and the close button is raised
    // by the same half.
    const auto heading = Title(header, title).Named("Title").Fill({110.0f, skin::Lip, 110.0f, 0.0f});
    const auto close = CloseButton(header).At(Align::Right, {gap::Normal, skin::Lip / 2.0f});
    return {dimmer, frame, heading, close, content, footer};
}

}  // namespace Zentoria::Content::kit
