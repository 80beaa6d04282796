/*
 * Shows a short text at a given position and lets it vanish by itself. `Pop` packs the text and
 * position, `Show` unpacks and places them, and `LateUpdate` adds up frame time until `SHOW_TIME`
 * is reached. The canvas group's alpha doubles as the record of whether a toast is on display.
 */
#include "meta/lobby/InfoToastView.h"

#include "engine/animation/Animator.h"
#include "runtime/Exrensions.h"
#include "runtime/views/ViewManager.h"

namespace Zentoria::UI {

void InfoToastView::Pop(std::string_view text, Vec3 position) {
    ViewManager::ShowView<InfoToastView>({}, std::string(text), position);
}

void InfoToastView::Show(Callback<> /*onClose*/, ViewArgs datas) {
    const auto* text = datas.Get<std::string>(0);
    const auto* position = datas.Get<Vec3>(1);
    if (datas.Count() != 2 || text == nullptr || position == nullptr) {
        return;
    }
    _canvasGroup->SetAlpha(1.0f);
    _hideTimer = 0.0f;
    TMP_Info->SetText(*text);
    // The frame is sized from the text just set, and the clamp below needs both that size and the
    // new position.
    RTF_Frame->SetSize({TMP_Info->PreferredWidth(), TMP_Info->PreferredHeight()});
    RTF_Frame->GetNode().SetPosition(*position);
    Exrensions::LimitPosition_RectInCanvas(*RTF_Frame, *_rectMain, TOAST_MARGIN_PIXEL_X, TOAST_MARGIN_PIXEL_Y);
    _animator->Rebind();
}

void InfoToastView::Hide() {
    _canvasGroup->SetAlpha(0.0f);
    _hideTimer = 0.0f;
}

void InfoToastView::LateUpdate() {
    if (_hideTimer >= SHOW_TIME) {
        Hide();
    } else if (_canvasGroup->Alpha() != 0.0f) {
        _hideTimer += Time::Delta();
    }
}

}  // namespace Zentoria::UI
