/*
 * Plays a toast as one routine: slide in while fading in, hold, slide on while fading out, then
 * call back. Show sets the text and restarts that routine, so a new message takes over the same
 * label. Init and SetFont only dress the background and the label.
 */
#include "foundation/toast/SimpleToastMessageItemView.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quillfen::Util::STM {

namespace {

constexpr Vec2 EntryPoint{0.0f, 0.0f};
constexpr Vec2 RestPoint{0.0f, 50.0f};
constexpr Vec2 ExitPoint{0.0f, 120.0f};
constexpr float SlideSeconds = 0.25f;
constexpr float HoldSeconds = 2.0f;

}  // namespace

void SimpleToastMessageItemView::Init(const SpritePtr& bgSprite, Color bgColor, std::shared_ptr<Font> fontAsset,
                                      const TextMaterial& fontMaterial) {
    if (bgSprite) {
        _imageBg->SetSprite(bgSprite);
    }
    _imageBg->SetColor(bgColor);
    SetFont(std::move(fontAsset), fontMaterial);
}

void SimpleToastMessageItemView::SetFont(std::shared_ptr<Font> fontAsset, const TextMaterial& fontMaterial) {
    _tmpMessage->SetFont(std::move(fontAsset));
    _tmpMessage->SetOutline(fontMaterial.outlineColor, fontMaterial.outlineWidth);
    _tmpMessage->SetShadowDrop(fontMaterial.shadowDrop);
}

void SimpleToastMessageItemView::Show(std::string_view message, Callback<> doneCallback) {
    _tmpMessage->SetText(message);
    // Two routines would both write the position and alpha each frame, so the old one ends first.
    _coShow.Stop();
    _coShow = StartRoutine(Co_Show(std::move(doneCallback)));
}

Routine SimpleToastMessageItemView::Co_Show(Callback<> doneCallback) {
    co_await Co_Slide(EntryPoint, RestPoint, 1.0f);
    co_await WaitSeconds(HoldSeconds);
    co_await Co_Slide(RestPoint, ExitPoint, 0.0f);
    doneCallback();
}

Routine SimpleToastMessageItemView::Co_Slide(Vec2 begin, Vec2 end, float endAlpha) {
    for (float timer = 0.0f; timer < SlideSeconds; timer += Time::Delta()) {
        const float t = timer / SlideSeconds;
        _rtfSelf->SetAnchoredPosition(Math::Lerp(begin, end, _curve.Evaluate(t)));
        // The fade starts from the opposite of its end: a quarter of the way, alpha is 0.25 when
        // fading in and 0.75 when fading out. It is linear; only the position follows the curve.
        _canvasGroup->SetAlpha(Math::Lerp(1.0f - endAlpha, endAlpha, t));
        co_await NextFrame();
    }
    // The loop stops before t reaches 1, so the exact end is set here.
    _rtfSelf->SetAnchoredPosition(end);
    _canvasGroup->SetAlpha(endAlpha);
}

}  // namespace Quillfen::Util::STM
