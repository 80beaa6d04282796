#pragma once

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "runtime/views/IViewBase.h"

namespace Engine {
class Animator;
}

namespace Zentoria::UI {

/// A line of text that appears for a moment at a widget. `Show` takes a `std::string` and the widget's position.
class InfoToastView : public UIBase, public IViewBase {
public:
    static constexpr float SHOW_TIME = 0.8f;
    static constexpr float TOAST_MARGIN_PIXEL_X = 20.0f;
    static constexpr float TOAST_MARGIN_PIXEL_Y = 20.0f;

    /// Shows the registered one.
    static void Pop(std::string_view text, Vec3 position);

    void Init() override { Hide(); }
    void Release() override {}
    void Show(Callback<> onClose, ViewArgs datas) override;
    void Hide() override;

    // Set by the template.
    Ref<RectTransform> _rectMain;  ///< What the toast must stay inside.
    Ref<CanvasGroup> _canvasGroup;
    Ref<Animator> _animator;
    Ref<RectTransform> RTF_Frame;
    Ref<Text> TMP_Info;

private:
    void LateUpdate() override;

    float _hideTimer = 0.0f;
};

}  // namespace Zentoria::UI
