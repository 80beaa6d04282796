#pragma once

#include <vector>

#include "economy/buildings/BuildingUpgradeViewHelper.h"
#include "gear/gacha/RarityRateForm.h"

namespace Zentoria::ForWeapon {

/// Shows the odds of a draw and sells the smithy's next level, which takes both materials and a number of draws.
/// `Show` takes the smithy's building id.
class SmithyUpgradePopup : public UIBase, public IViewBase {
public:
    void Init() override;
    void Release() override {}
    void Show(Callback<> onClose, ViewArgs datas) override;
    void Hide() override;

    /// After a level-up the rates change one after another.
    void RefreshUI(bool isLevelUp);

    void OnButtonEvent(Button& button) override;

    // Set by the template.
    Ref<Button> BTN_Close;
    Ref<Button> BTN_BgBlack;
    Ref<Button> BTN_LevelUp;
    Ref<Image> IMG_Frame_On;
    Ref<Image> IMG_Frame_Off;
    Ref<Text> TMP_BuildingName;
    Ref<Text> TMP_BuildingLevel;
    Ref<Text> TMP_CurLevel;
    Ref<Text> TMP_NextLevel;
    std::vector<Ref<RarityRateForm>> _rarityRateForms;  ///< From `Common` upward.
    Ref<Wexlon::Common::UI::ProgressView> _progressView;
    Ref<Node> GO_ExpWarning;
    Ref<Node> GO_LevelUpFx;
    Ref<Node> GO_Upgrade;
    Ref<Node> GO_MaxLevel;
    TemplatePtr _costRowOrigin;  ///< With an `InfoPanel` on its root.
    Ref<Node> _costRowParent;    ///< Below `GO_Upgrade`.

private:
    void RefreshExperience();
    void RefreshCosts();
    void RefreshButton();
    Routine Co_RefreshRates(bool isLevelUp);
    void ShowOnboarding();

    BuildingUpgradeViewHelper _helper;
    std::vector<Ref<Node>> _costRows;
    RoutineHandle _refresh;
    Callback<> _onClose;
};

}  // namespace Zentoria::ForWeapon
