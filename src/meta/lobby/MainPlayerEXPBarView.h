#pragma once

#include <cstdint>

#include "engine/ui/Text.h"
#include "runtime/views/IViewBase.h"

namespace Zentoria::UserCurrency {

struct MainPlayerEXPBarViewContext {
    std::int64_t CurExp = 0;
    int CurLevel = 0;
};

/// Holds the `ExpHUD` of the main screen, which keeps itself up to date. It takes no `datas`.
class MainPlayerEXPBarView final : public UIBase, public IViewBase {
public:
    void Init() override { _rectMain->Stretch(); }
    void Release() override {}

    // Set by the template.
    Ref<RectTransform> _rectMain;
    Ref<Text> TMP_Level;
};

}  // namespace Zentoria::UserCurrency
