#pragma once

#include "Zentoria.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/ui/UIBase.h"

namespace Zentoria::UI {

enum class E_LobbySideMenuButtonType { Ability, Weapon, Gacha, Costume, Temp_1 };

/// One place of the main menu: a button, or its locked twin until the story opens the feature.
class UIMenuButton : public UIBase {
public:
    /// Starts locked. `onClick` gets whichever of the two buttons was pressed.
    void Init(Callback<Button&> onClick) {
        SetIsNew(false);
        SetIsLock(true);
        _onClick = std::move(onClick);
    }

    bool IsLock() const { return BTN_Lock->GetNode().IsActiveSelf(); }
    void SetIsLock(bool isLock) {
        BTN_Lock->GetNode().SetActive(isLock);
        BTN_Click->GetNode().SetActive(!isLock);
    }
    /// The red dot.
    void SetIsNew(bool isNew) { GO_New->SetActive(isNew); }
    void SetIsEnableClick(bool enable) { BTN_Click->SetEnabled(enable); }

    E_LobbySideMenuButtonType GetMenuType() const { return _buttontype; }
    Image& GetIconSprite() const { return *_icon; }
    Button& GetButton() const { return *BTN_Click; }
    Button& GetLockButton() const { return *BTN_Lock; }
    Vec3 GetLockToastPos() const { return GO_LockToastPos->Position(); }

    void OnButtonEvent(Button& button) override { _onClick(button); }

    // Set by the template.
    E_LobbySideMenuButtonType _buttontype = E_LobbySideMenuButtonType::Ability;
    Ref<Image> _icon;
    Ref<Button> BTN_Click;
    Ref<Button> BTN_Lock;
    Ref<Node> GO_New;
    Ref<Node> GO_LockToastPos;

private:
    Callback<Button&> _onClick;
};

}  // namespace Zentoria::UI
