#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Sprite.h"
#include "foundation/Quillfen.h"

namespace Engine {
class Font;
}

namespace Quillfen::Util::STM {

/// How a label's letters are drawn. The lengths are fractions of the font size.
struct TextMaterial {
    Color outlineColor = Color::Black();
    float outlineWidth = 0.0f;
    float shadowDrop = 0.0f;
};

/// The look and the place of the toast.
class SimpleToastMessageSettings {
public:
    static constexpr std::string_view ResourcePath = "Quillfen/SimpleToastMessageSettings";

    const SpritePtr& BgSprite() const { return _bgSprite; }
    Color BgColor() const { return _bgColor; }
    Vec2 PositionOffset() const { return _posOffset; }
    const std::shared_ptr<Font>& FontAsset() const { return _fontAsset; }
    const TextMaterial& FontMaterial() const { return _fontMaterial; }
    int SortingOrder() const { return _sortingOrder; }

    // Set by the resource.
    SpritePtr _bgSprite;  ///< None keeps the template's.
    Color _bgColor = Color::Black().WithAlpha(0.5f);
    Vec2 _posOffset;
    std::shared_ptr<Font> _fontAsset;  ///< None is the game's typeface.
    TextMaterial _fontMaterial;
    int _sortingOrder = 20;
};

}  // namespace Quillfen::Util::STM
