#pragma once

#include "engine/ui/Text.h"
#include "runtime/GameTimer.h"
#include "runtime/views/IViewBase.h"

namespace Zentoria::UI {

/// Runs the damage meter, and shows its two totals in a developer build. It takes no `datas`.
class DPSView final : public UIBase, public IViewBase {
public:
    void Init() override;
    void Release() override;
    void Show(Callback<> onClose, ViewArgs datas) override;
    void Hide() override { GetNode().SetActive(false); }

    // Set by the template.
    Ref<Text> TMP_Title_Sec;
    Ref<Text> TMP_TotalDPS_Sec;
    Ref<Text> TMP_Title_TenSec;
    Ref<Text> TMP_TotalDPS_TenSec;

private:
    void Update() override;
    void UpdateDPSList();

    GameTimer _updateTimer;
};

}  // namespace Zentoria::UI
