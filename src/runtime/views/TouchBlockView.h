#pragma once

#include "engine/ui/RectTransform.h"
#include "runtime/views/IViewBase.h"

namespace Zentoria::UI {

/// Swallows every touch while it is shown.
class TouchBlockView : public UIBase, public IViewBase {
public:
    void Init() override {
        _rectMain->SetOffsets({}, {});
        Hide();
    }
    void Release() override {}
    void Show(Callback<> /*onClose*/, ViewArgs /*datas*/) override { GetNode().SetActive(true); }
    void Hide() override { GetNode().SetActive(false); }

    // Set by the template.
    Ref<RectTransform> _rectMain;
};

}  // namespace Zentoria::UI
