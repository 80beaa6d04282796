#pragma once

#include <vector>

#include "battle/E_AbilityType.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "runtime/views/IViewBase.h"

namespace Zentoria::UI {

/// One line of the hunter's figures.
class StatInfoForm : public UIBase {
public:
    /// Takes its icon and label from the ability table.
    void Init();
    E_AbilityType AbilityType() const { return _abilityType; }
    void SetValue(std::string_view value) { _statValue->SetText(value); }

    // Set by the template.
    E_AbilityType _abilityType = E_AbilityType::Power;
    Ref<Image> IMG_Icon;
    Ref<Text> _statLabel;
    Ref<Text> _statValue;
};

/// The hunter's total power and his figures. `Show` takes nothing.
class PlayerInfoPopupView : public UIBase, public IViewBase {
public:
    void Init() override;
    void Release() override;
    void Show(Callback<> onClose, ViewArgs datas) override;
    void Hide() override { SetOpen(false); }

    // Set by the template.
    Ref<CanvasGroup> _canvasGroup;
    std::vector<Ref<StatInfoForm>> _statInfoForms;
    Ref<Text> _totalPowerTxt;
    Ref<Button> _closeBtn;
    Ref<Button> _dimmedBtn;

private:
    void SetOpen(bool open);
    void Refresh();
};

}  // namespace Zentoria::UI
