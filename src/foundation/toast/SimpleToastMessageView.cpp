/*
 * Places the toast on its canvas and passes its look on to the item.
 */
#include "foundation/toast/SimpleToastMessageView.h"

#include "engine/ui/Canvas.h"

namespace Quillfen::Util::STM {

void SimpleToastMessageView::Init(Vec2 posOffset, const SpritePtr& bgSprite, Color bgColor,
                                  std::shared_ptr<Font> fontAsset, const TextMaterial& fontMaterial) {
    // Stored on the first call only; otherwise calling twice with an offset of 10 would move the
    // toast by 20.
    if (!_orgAlignPos) {
        _orgAlignPos = _rtfAlign->AnchoredPosition();
    }
    _rtfAlign->SetAnchoredPosition(*_orgAlignPos + posOffset);
    _itemView->Init(bgSprite, bgColor, std::move(fontAsset), fontMaterial);
}

void SimpleToastMessageView::SetSortingOrder(int order) {
    if (auto* canvas = GetNode().Get<Canvas>()) {
        canvas->SetSortingOrder(order);
    }
}

}  // namespace Quillfen::Util::STM
