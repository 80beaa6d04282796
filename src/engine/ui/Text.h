#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace Engine {

class Font;
class TextLayout;

/// A label of UTF-8 text. It knows the markup `<color=#RRGGBB>`, `<#RRGGBB>` and `<size=N>`, closed by `</color>`
/// and `</size>`; anything else is shown as written. Its mesh has one quad for each visible character.
class Text : public Graphic {
public:
    Text();
    ~Text() override;

    const std::string& GetText() const { return _text; }
    /// Costs nothing when the text is the same, and does not allocate once it has held one as long.
    void SetText(std::string_view text);

    /// None, the default, is the game's typeface.
    void SetFont(std::shared_ptr<Font> font);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);

    /// One of `Align`; centred by default.
    Vec2 Alignment() const { return _alignment; }
    void SetAlignment(Vec2 alignment);
    /// Breaks lines at the rectangle's width: at blanks, and between Chinese characters. Off by default.
    bool Wraps() const { return _wraps; }
    void SetWraps(bool wraps);
    /// Lets the letters shrink, down to this size, until the text fits its rectangle. 0 (the default) never shrinks.
    void SetShrinkToFit(float minFontSize);
    /// Off shows markup as written, as text that a user typed must be.
    void SetUsesMarkup(bool uses);

    /// The width is a fraction of the font size, up to `Font::MaxOutline`; 0 is no outline.
    void SetOutline(Color color, float width);
    Color OutlineColor() const { return _outlineColor; }
    float OutlineWidth() const { return _outlineWidth; }
    /// Repeats the outline this far below, as a fraction of the font size.
    void SetShadowDrop(float drop) { _shadowDrop = drop; }
    float ShadowDrop() const { return _shadowDrop; }

    /// At the full font size: the width without wrapping, and the height at the present width.
    float PreferredWidth() { return PreferredSize(AxisX); }
    float PreferredHeight() { return PreferredSize(AxisY); }
    float PreferredSize(Axis axis) override;

    /// As it is drawn in the present rectangle.
    float DrawnFontSize();
    int LineCount();

    void Draw(DrawList& list, Color tint) override;

protected:
    void BuildMesh(GraphicMesh& mesh) override;

private:
    struct Fit {
        float scale;  ///< Of the letters.
        Vec2 size;    ///< Of all lines, as drawn.
    };

    void DrawLayer(DrawList& list, Color tint, bool isOutline, float drop);
    void OnLettersChanged();
    TextLayout& Shaped();
    /// Breaks the lines for the present rectangle.
    Fit FitLines();

    std::string _text;
    float _fontSize = 28.0f;
    float _minFontSize = 0.0f;
    Vec2 _alignment = Align::Center;
    Color _outlineColor = Color::Black();
    float _outlineWidth = 0.0f;
    float _shadowDrop = 0.0f;
    bool _wraps = false;
    bool _usesMarkup = true;
    bool _isShaped = false;
    std::unique_ptr<TextLayout> _layout;
    std::vector<const Texture*> _quadTextures;
};

/// Text that stands in the world by itself, facing along its node's -z and hidden by what is in front of it.
/// Its font size and rectangle are in the node's units, so scale the node (0.01 makes size 40 about 0.4 high).
class WorldText final : public Text {
public:
    WorldText();
};

/// Makes text that is drawn over everything else, from the upper left of the screen. It is a child of a new canvas
/// under `parent`, which goes with that parent.
Text& CreateOverlayText(std::string_view name, Node* parent);

}  // namespace Engine
