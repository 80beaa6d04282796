#pragma once

#include "Zentoria.h"
#include "foundation/ui/UIBase.h"
#include "meta/tutorial/E_TutoProgress.h"

namespace Engine {
class Canvas;
}

namespace Zentoria::ForBuilding {

/// The upgrade button that floats over a building while the hunter is near.
class BuildingInteractionForm : public UIBase {
public:
    /// During that tutorial step the guide arrow points at the button.
    void Init(Callback<> onClick, E_TutoProgress tutorialProgressUpgrade);
    void Show();
    void Hide();

    void OnButtonEvent(Button& button) override;

    // Set by the template.
    Ref<Button> BTN_Interaction;
    Ref<Canvas> _canvas;

private:
    bool IsBeingTaught() const;

    Callback<> _onClick;
    E_TutoProgress _tutorialProgressUpgrade = E_TutoProgress::None;
};

}  // namespace Zentoria::ForBuilding
