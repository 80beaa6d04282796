/*
 * Builds the kit's text pieces in layers. `Line` makes and sizes a single line; `Label` adds the
 * outline, while `Plain` and `Note` pick a tint by asking `Backdrop` whether the parent lies on a
 * light panel. `Wrap` turns either kind of finished line into a paragraph.
 */
#include "content/kit/ui/Labels.h"

namespace Zentoria::Content::kit {

namespace {

// Fractions of the font size.
constexpr float OutlineWidth = 0.115f;
constexpr float ShadowDrop = 0.07f;

constexpr float DefaultBodyWidth = 520.0f;

Element<Text> Line(Node& parent, std::string_view text, float size) {
    const auto line = Make<Text>(parent, "Text");
    line->SetText(text);
    line->SetFontSize(size);
    line->SetShrinkToFit(font::Smallest);
    line.GetRect().SetSize({line->PreferredWidth(), size * Font::Current().GetMetrics().LineHeight()});
    return line.HugWidth().HugHeight();
}

Element<Text> Wrap(Element<Text> line) {
    line->SetWraps(true);
    // The default width goes on first, so that a parent column can still replace it with its own.
    placing::FillColumn(line.Width(DefaultBodyWidth).GetRect());
    return line;
}

}  // namespace

Element<Text> Label(Node& parent, std::string_view text, float size) {
    const auto label = Line(parent, text, size);
    Outline(*label);
    return label;
}

Element<Text> Plain(Node& parent, std::string_view text, float size) {
    return Line(parent, text, size)
        .Tinted(Backdrop::IsLightUnder(parent) ? Color::Hex(0x3a3556) : Color::Hex(0xf0f3ff));
}

Element<Text> Note(Node& parent, std::string_view text) {
    return Line(parent, text, font::Small)
        .Tinted(Backdrop::IsLightUnder(parent) ? Color::Hex(0x8a7058) : Color::Hex(0xb0bce8));
}

Element<Text> Body(Node& parent, std::string_view text, float size) {
    return Wrap(Plain(parent, text, size));
}

Element<Text> OutlinedBody(Node& parent, std::string_view text, float size) {
    return Wrap(Label(parent, text, size));
}

void Outline(Text& text) {
    text.SetOutline(palette::Ink, OutlineWidth);
    // Reads the font size, so the size must be set before this call. Text of 23 gets no shadow;
    // text of 29 or more gets 0.07.
    text.SetShadowDrop(text.FontSize() >= font::Normal ? ShadowDrop : 0.0f);
}

bool Backdrop::IsLightUnder(const Node& node) {
    const Backdrop* backdrop = node.GetInParents<Backdrop>();
    return backdrop != nullptr && backdrop->_isLight;
}

}  // namespace Zentoria::Content::kit
