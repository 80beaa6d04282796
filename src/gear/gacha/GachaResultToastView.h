#pragma once

#include <span>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "gear/inventory/WeaponOwnForm.h"
#include "runtime/GameTimer.h"

namespace Zentoria::ForWeapon {

/// A row of the weapons that a draw gave, which goes away by itself after `SHOW_TIME`. It is not a registered view:
/// whoever wants it makes it from `PATH`.
class GachaResultToastView : public UIBase {
public:
    static constexpr std::string_view PATH = "Weapon/Views/GachaResultToastView";
    static constexpr float SHOW_TIME = 3.0f;

    /// One card per entry, as far as the cards go; the cards left over are hidden.
    void Show(std::span<const ItemFormFillInfo> fillInfoList);
    void Hide();
    bool Visible() const { return _canvasGroup->Alpha() == 1.0f; }

    // Set by the template.
    Ref<CanvasGroup> _canvasGroup;
    Ref<Node> _weaponFormContainer;
    std::vector<Ref<WeaponOwnForm>> _weaponFormUIList;

private:
    void Start() override;
    void Update() override { _offTimer.ElapsedTime(Time::Delta()); }

    Common::GameTimer _offTimer;
};

}  // namespace Zentoria::ForWeapon
