/*
 * Offers one rarity as a button and keeps its selected state in the `GO_Select` node, with no
 * separate flag. A tap does not change that state; it only passes the form to the subscribed
 * callbacks.
 */
#pragma once

#include "runtime/widgets/UIFragments.h"

namespace Zentoria::ForWeapon {

/// Selects all weapons of one rarity for recycling.
class WeaponRaritySelectForm : public UIBase {
public:
    void Init() {
        // `_rarity` must be set before this, as the frame is chosen here.
        _rarityFrame->SetFrame(_rarity);
        ChangeSelect(false);
    }

    E_Rarity Rarity() const { return _rarity; }
    bool IsSelect() const { return GO_Select->IsActiveSelf(); }
    void ChangeSelect(bool isSelect) { GO_Select->SetActive(isSelect); }

    void AddClickEvent(Callback<WeaponRaritySelectForm&> action) { _onClick += std::move(action); }
    void RemoveClickEvents() { _onClick.Clear(); }
    void OnButtonEvent(Button& /*button*/) override { _onClick(*this); }

    // Set by the template.
    E_Rarity _rarity = E_Rarity::NONE;
    Ref<UIFrag_RarityFrame> _rarityFrame;
    Ref<Node> GO_Select;

private:
    Event<WeaponRaritySelectForm&> _onClick;
};

}  // namespace Zentoria::ForWeapon
