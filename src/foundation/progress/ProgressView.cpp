/*
 * Passes the background sprite and the label text to the view's parts; unlike the label, the
 * background must be set.
 */
#include "foundation/progress/ProgressView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Wexlon::Common::UI {

void ProgressView::SetBGSprite(SpritePtr sprite) {
    IMG_Bg->SetSprite(std::move(sprite));
}

void ProgressView::SetText(std::string_view text) {
    if (LBL_Text) {
        LBL_Text->SetText(text);
    }
}

}  // namespace Wexlon::Common::UI
