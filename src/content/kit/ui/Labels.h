#pragma once

#include "content/kit/ui/Element.h"

namespace Zentoria::Content::kit {

/// One line, white with the dark outline: it reads on anything and in any colour that the view gives it. It is as
/// large as its text; given a size (`Width`, `Wide`, `Fill`), its letters shrink to fit that instead.
Element<Text> Label(Node& parent, std::string_view text = {}, float size = font::Normal);
inline Element<Text> Title(Node& parent, std::string_view text = {}) {
    return Label(parent, text, font::Title);
}

/// One line without an outline: dark on a light panel and pale on a dark one. Sized like a label.
Element<Text> Plain(Node& parent, std::string_view text = {}, float size = font::Normal);
/// Small, muted plain text.
Element<Text> Note(Node& parent, std::string_view text = {});

/// Plain text that wraps and is as tall as its lines. It fills a column; elsewhere give it a width.
Element<Text> Body(Node& parent, std::string_view text = {}, float size = font::Normal);
/// The same in the outlined style, for text with colour markup or over the world.
Element<Text> OutlinedBody(Node& parent, std::string_view text = {}, float size = font::Normal);

/// Gives any text the outlined style.
void Outline(Text& text);

/// Marks a panel as light or dark for the plain text and the wells on it. Whatever is on no panel is on dark.
class Backdrop final : public Component {
public:
    static bool IsLightUnder(const Node& node);

    // Set by the template.
    bool _isLight = false;
};

}  // namespace Zentoria::Content::kit
