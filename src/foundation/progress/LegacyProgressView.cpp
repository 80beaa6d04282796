/*
 * Reaches the background image and the label, while calls for the bar are forwarded in the header.
 * The label is checked before use; the background must be set.
 */
#include "foundation/progress/LegacyProgressView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Wexlon::Common::Legacy {

const SpritePtr& ProgressView::BG() const {
    return _imgBg->GetSprite();
}

void ProgressView::SetBG(SpritePtr sprite) {
    _imgBg->SetSprite(std::move(sprite));
}

std::string_view ProgressView::GetText() const {
    // The result owns no characters, so copy it to keep it.
    return _tmpText ? _tmpText->GetText() : std::string_view();
}

void ProgressView::SetText(std::string_view text) {
    if (_tmpText) {
        _tmpText->SetText(text);
    }
}

void ProgressView::SetTextActive(bool isActive) {
    if (_tmpText) {
        _tmpText->GetNode().SetActive(isActive);
    }
}

}  // namespace Wexlon::Common::Legacy
