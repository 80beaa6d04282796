#pragma once

#include <vector>

#include "economy/stackables/E_StackableItemType.h"
#include "runtime/views/IViewBase.h"

namespace Engine {
class ScrollView;
class Text;
}  // namespace Engine
namespace Zentoria::ArcadeWorld::Stackable {
class StackableItemHud;
}

namespace Zentoria::ArcadeWorld::Battle {

class AbilityListElement;

/// The screen on which the hunter trains. `Show` takes nothing.
class AbilityPopupView : public UIBase, public IViewBase {
public:
    void Init() override;
    void Release() override;
    void Show(Callback<> onClose, ViewArgs datas) override;
    void Hide() override;

    void RefreshAllUI();

    void OnButtonEvent(Button& button) override;

    // Set by the template.
    Ref<Button> BTN_BgBlack;
    Ref<Button> BTN_Close;
    Ref<Text> TMP_Title;
    Ref<ScrollView> _scrollRect;
    Ref<Node> _abilityListElementContainer;
    std::vector<Ref<AbilityListElement>> _abilityListElements;
    Ref<Node> GO_StackableHudGroup;
    std::vector<Ref<StackableItemHud>> _stackableItemHuds;  ///< One for each of `_hudTypes`.
    std::vector<E_StackableItemType> _hudTypes{
        E_StackableItemType::Stackable_Gold,       E_StackableItemType::Stackable_SoulStone,
        E_StackableItemType::Stackable_SoulStone2, E_StackableItemType::Stackable_SoulStone3,
        E_StackableItemType::Stackable_SoulStone4, E_StackableItemType::Stackable_SoulStone5};

private:
    /// A kind that the player has never held stays a secret.
    void RefreshCounters();

    Event<> OnClose;
};

}  // namespace Zentoria::ArcadeWorld::Battle
