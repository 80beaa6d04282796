#pragma once

#include <optional>

#include "foundation/toast/SimpleToastMessageItemView.h"

namespace Quillfen::Util::STM {

/// The toast's own canvas, with the one item on it.
class SimpleToastMessageView : public Component {
public:
    static constexpr std::string_view ResourcePath = "SimpleToastMessageView";

    /// The offset counts from the template's position, however often this is called.
    void Init(Vec2 posOffset, const SpritePtr& bgSprite, Color bgColor, std::shared_ptr<Font> fontAsset,
              const TextMaterial& fontMaterial);
    void SetSortingOrder(int order);

    void SetFont(std::shared_ptr<Font> fontAsset, const TextMaterial& fontMaterial) {
        _itemView->SetFont(std::move(fontAsset), fontMaterial);
    }
    void Show(std::string_view message, Callback<> doneCallback) { _itemView->Show(message, std::move(doneCallback)); }

    // Set by the template.
    Ref<RectTransform> _rtfAlign;  ///< Carries the item.
    Ref<SimpleToastMessageItemView> _itemView;

private:
    std::optional<Vec2> _orgAlignPos;
};

}  // namespace Quillfen::Util::STM
