#pragma once

#include <vector>

#include "gear/costumes/CostumeForm.h"
#include "runtime/views/IViewBase.h"

namespace Zentoria::Costume {

/// The wardrobe: every costume, beside the hunter who wears the chosen one. `Show` takes nothing.
class CostumeManagementView : public UIBase, public IViewBase {
public:
    void Init() override;
    void Release() override {}
    void Show(Callback<> onClose, ViewArgs datas) override;
    void Hide() override;

    void OnChangeCostume(int costumeID);
    void OnPurchseCostume(int costumeID);

    /// Each of its own buttons closes it.
    void OnButtonEvent(Button& /*button*/) override { Hide(); }

    // Set by the template.
    Ref<Node> _costumeFormUIContainer;
    std::vector<Ref<CostumeForm>> _costumeFormUIList;  ///< One for each row of the costume table.
    Ref<Button> BTN_Close;
    Ref<Button> BTN_BgBlack;
    Ref<Text> TMP_Title;

private:
    CostumeForm* FormOf(int costumeID) const;
    void RefreshForms();
    void StopListening();

    Ref<CostumeForm> _selectedCostumeForm;
    Event<> OnClose;
};

}  // namespace Zentoria::Costume
