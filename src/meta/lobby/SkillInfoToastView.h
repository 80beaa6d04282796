#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "runtime/views/IViewBase.h"

namespace Quillfen::Statics {
struct SkillData;
}

namespace Zentoria::UI {

/// Explains a skill beside the widget that was touched, until the next touch. `Show` takes that widget's position and
/// a `const SkillData*`.
class SkillInfoToastView : public UIBase, public IViewBase {
public:
    static constexpr float TOAST_MARGIN_PIXEL_X = 20.0f;
    static constexpr float TOAST_MARGIN_PIXEL_Y = 20.0f;

    void Init() override { Hide(); }
    void Release() override {}
    void Show(Callback<> onClose, ViewArgs datas) override;
    void Hide() override;

    void OnButtonEvent(Button& /*dimmed*/) override { Hide(); }

    // Set by the template.
    Ref<RectTransform> _rectMain;  ///< What the toast must stay inside.
    Ref<Button> BTN_Dimmed;
    Ref<RectTransform> RTF_Frame;
    Ref<Image> IMG_Icon;
    Ref<Text> TMP_SkillName;
    Ref<Text> TMP_SkillDesc;
    Ref<Image> IMG_BgArrow;

private:
    const SkillData* _skillData = nullptr;
};

}  // namespace Zentoria::UI
