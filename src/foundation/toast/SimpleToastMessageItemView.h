#pragma once

#include "foundation/toast/SimpleToastMessageSettings.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Quillfen::Util::STM {

/// The toast itself: it slides up into view, stays and slides on. Between toasts it is transparent, not inactive.
class SimpleToastMessageItemView : public Component {
public:
    void Init(const SpritePtr& bgSprite, Color bgColor, std::shared_ptr<Font> fontAsset,
              const TextMaterial& fontMaterial);
    void SetFont(std::shared_ptr<Font> fontAsset, const TextMaterial& fontMaterial);
    void Show(std::string_view message, Callback<> doneCallback);

    // Set by the template.
    Ref<Image> _imageBg;
    Ref<Text> _tmpMessage;
    Ref<CanvasGroup> _canvasGroup;
    Curve _curve = Curve::EaseOut();  ///< The shape of both slides.
    Ref<RectTransform> _rtfSelf;

private:
    Routine Co_Show(Callback<> doneCallback);
    Routine Co_Slide(Vec2 begin, Vec2 end, float endAlpha);

    RoutineHandle _coShow;
};

}  // namespace Quillfen::Util::STM
