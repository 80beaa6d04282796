/*
 * Turns a string into a mesh of letter quads and draws it in up to three layers. Setters that
 * alter the letters mark them stale, and Shaped renews them when they are next needed. FitLines
 * then breaks them for the rectangle and finds the scale, from which BuildMesh places the quads.
 * Measuring and drawing share one layout, whose lines are those of the last break, so code that
 * needs the drawn lines calls FitLines first.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextLayout.h"

namespace Engine {

namespace {

// As a line width it leaves only the line feeds in the text to end a line.
constexpr float Unlimited = std::numeric_limits<float>::max();
/// Wrapped text shrinks by this factor at a time.
constexpr float ShrinkStep = 0.95f;

}  // namespace

Text::Text() : _layout(std::make_unique<TextLayout>()) {}

// Defined here because destroying the layout needs its complete type, which the header only
// declares.
Text::~Text() = default;

void Text::SetText(std::string_view text) {
    if (text != _text) {
        _text = text;
        OnLettersChanged();
    }
}

void Text::SetFont(std::shared_ptr<Font> font) {
    _layout->SetFont(std::move(font));
    OnLettersChanged();
}

void Text::SetFontSize(float size) {
    if (Change(_fontSize, size)) {
        OnLettersChanged();
    }
}

void Text::SetAlignment(Vec2 alignment) {
    // Alignment moves the letters but leaves their shapes and measures alone, so nothing is shaped
    // again.
    Change(_alignment, alignment);
}

void Text::SetWraps(bool wraps) {
    if (Change(_wraps, wraps)) {
        OnLettersChanged();
    }
}

void Text::SetShrinkToFit(float minFontSize) {
    Change(_minFontSize, minFontSize);
}

void Text::SetUsesMarkup(bool uses) {
    if (Change(_usesMarkup, uses)) {
        OnLettersChanged();
    }
}

// The mesh holds no trace of the outline, which is applied at each draw, so it stays valid.
void Text::SetOutline(Color color, float width) {
    _outlineColor = color;
    _outlineWidth = Math::Clamp(width, 0.0f, Font::MaxOutline);
}

float Text::PreferredSize(Axis axis) {
    // Only the height of wrapped text depends on the present width. This leaves the layout broken
    // for measuring, not for drawing.
    return Shaped().Break(axis == AxisY && _wraps ? GetRect().Width() : Unlimited)[axis];
}

float Text::DrawnFontSize() {
    return _fontSize * FitLines().scale;
}

int Text::LineCount() {
    FitLines();
    return static_cast<int>(_layout->Lines().size());
}

void Text::Draw(DrawList& list, Color tint) {
    // The shadow is a lowered copy of the outline, so there is none without an outline. Layers go
    // from back to front: shadow, outline, letters.
    if (_outlineWidth > 0.0f && _outlineColor.a > 0.0f) {
        if (_shadowDrop > 0.0f) {
            DrawLayer(list, tint, true, _shadowDrop * _fontSize);
        }
        DrawLayer(list, tint, true, 0.0f);
    }
    DrawLayer(list, tint, false, 0.0f);
}

void Text::DrawLayer(DrawList& list, Color tint, bool isOutline, float drop) {
    const std::vector<GraphicMesh::Vertex>& vertices = GetMesh().vertices;
    // Each texture belongs to four corners in a row. Taking the smaller count keeps the two lists
    // in step.
    const std::span letters = std::span(vertices).first(std::min(_quadTextures.size(), vertices.size() / 4) * 4);
    DrawList::Paint paint{.isGlyph = true};
    // Plain letters go out straight from the mesh, without a copy.
    if (!isOutline && tint == Color::White() && drop == 0.0f) {
        list.AddLetters(letters, _quadTextures, paint);
        return;
    }
    // Shared by all texts to keep its memory between draws, so drawing has to stay on one thread.
    static std::vector<GraphicMesh::Vertex> corners;
    corners.assign(letters.begin(), letters.end());
    if (isOutline) {
        // The outline's opacity travels in the corner colours instead, where letters at half alpha
        // leave it a quarter.
        paint.outlineColor = _outlineColor.WithAlpha(1.0f);
        paint.outlineWidth = _outlineWidth;
        for (GraphicMesh::Vertex& corner : corners) {
            // Outlines overlap and lie under the letters, so they fade sooner, or a fading text would darken.
            const float alpha = corner.color.a * tint.a;
            corner.color = _outlineColor.WithAlpha(_outlineColor.a * alpha * alpha);
        }
    } else if (tint != Color::White()) {
        for (GraphicMesh::Vertex& corner : corners) {
            corner.color = corner.color * tint;
        }
    }
    if (drop != 0.0f) {
        for (GraphicMesh::Vertex& corner : corners) {
            corner.position.y -= drop;
        }
    }
    list.AddLetters(corners, _quadTextures, paint);
}

void Text::BuildMesh(GraphicMesh& mesh) {
    _quadTextures.clear();
    const auto [scale, size] = FitLines();
    const Rect area = GetRect().LocalRect();
    const Font::Metrics& metrics = _layout->GetFont().GetMetrics();

    // An alignment of 1 is the top. Text 40 high in an area of 100, centred, starts 30 below the
    // upper edge.
    float top = area.max.y - (area.Height() - size.y) * (1.0f - _alignment.y);
    for (const TextLayout::Line& line : _layout->Lines()) {
        Vec2 pen(area.min.x + (area.Width() - line.width * scale) * _alignment.x,
                 top - line.fontSize * scale * metrics.ascent);
        for (const TextLayout::Letter& letter : line.letters) {
            // The kerning of a line's first letter refers to a letter on the line before.
            // TextLayout::AddLine leaves it out of the width too.
            if (&letter != line.letters.data()) {
                pen.x += letter.kerning * scale;
            }
            // A glyph without a texture adds no quad but still moves the pen.
            if (const Glyph& glyph = *letter.glyph; glyph.texture) {
                const float em = letter.size * scale;
                // Coloured letters take on the label's alpha, so they fade along with the rest.
                const Color color = letter.color ? letter.color->WithAlpha(letter.color->a * GetColor().a) : GetColor();
                mesh.AddQuad({pen + glyph.quad.min * em, pen + glyph.quad.max * em}, {Vec2(0.0f), Vec2(1.0f)}, color);
                _quadTextures.push_back(glyph.texture.get());
            }
            pen.x += letter.Advance() * scale;
        }
        top -= line.fontSize * scale * metrics.LineHeight();
    }
}

void Text::OnLettersChanged() {
    _isShaped = false;
    MarkMeshDirty();
    // Other rectangles keep their size whatever the text, so they need no new layout.
    if (GetRect().GetParts().sizeToContent) {
        Layout::MarkDirty(GetRect());
    }
}

TextLayout& Text::Shaped() {
    if (!_isShaped) {
        _layout->Shape(_text, _fontSize, _usesMarkup);
        _isShaped = true;
    }
    return *_layout;
}

Text::Fit Text::FitLines() {
    TextLayout& layout = Shaped();
    const Vec2 room = GetRect().Size();
    // A minimum of 14 for a font size of 28 gives 0.5. A minimum of 0, or one not below the font
    // size, gives 1 and so no shrinking.
    const float minScale = _minFontSize > 0.0f && _minFontSize < _fontSize ? _minFontSize / _fontSize : 1.0f;

    if (!_wraps) {
        const Vec2 size = layout.Break(Unlimited);
        // The lower bound avoids dividing by zero for an empty text.
        const Vec2 fits = room / glm::max(size, Vec2(1e-3f));
        const float scale = Math::Clamp(std::min(fits.x, fits.y), minScale, 1.0f);
        return {scale, size * scale};
    }
    // Every scale can move the line breaks, so sizes are tried in turn. The loop ends at the
    // smallest scale at the latest, even if the text still overflows there.
    for (float scale = 1.0f;; scale = std::max(scale * ShrinkStep, minScale)) {
        // The layout measures at full size, so the room is widened instead: 200 at a scale of 0.95
        // becomes about 210.5.
        const Vec2 size = layout.Break(room.x / scale) * scale;
        if (scale <= minScale || (size.y <= room.y + 0.01f && !layout.SplitsWord())) {
            return {scale, size};
        }
    }
}

WorldText::WorldText() {
    // Under an existing canvas the text uses that one.
    if (Canvas::Of(GetNode()) == nullptr) {
        GetNode().Add<Canvas>(Canvas::Space::World).SetDepthTested(true);
    }
}

Text& CreateOverlayText(std::string_view name, Node* parent) {
    Node& root = Node::Create(name, parent);
    Canvas& canvas = root.Add<Canvas>();
    canvas.SetOverridesSorting(true);
    canvas.SetSortingOrder(std::numeric_limits<int>::max());

    Text& text = root.AddChild("Text").Add<Text>();
    text.GetRect().Stretch();
    text.SetAlignment(Align::TopLeft);
    return text;
}

}  // namespace Engine
