#pragma once

#include <cstdint>

#include "economy/stackables/E_StackableItemType.h"
#include "runtime/views/IViewBase.h"

namespace Zentoria::ArcadeWorld::Stackable {
class StackableItemHud;
}

namespace Zentoria::UserCurrency {

/// The column of counters: one for each kind that the player has owned, but for scrolls and experience.
/// It takes no `datas`.
class StackableItemHudManager final : public UIBase, public IViewBase {
public:
    static constexpr std::string_view PATH_HUD = "ArcadeWorld/UI/StackableItemHUD";

    void Init() override;
    void Release() override;

    /// Adds the kind's counter, unless it has one, and counts it up from nothing.
    void ShowHud(E_StackableItemType type);
    /// The counter stays and shows 0: rewards need it to aim their icons at.
    void HideHud(E_StackableItemType /*type*/) {}
    void OnChangeStackableItem(E_StackableItemType type, std::int64_t value);

    // Set by the template.
    Ref<RectTransform> _rectMain;
    Ref<Node> _containerTF;  ///< With a layout.

private:
    OrderedMap<E_StackableItemType, Ref<StackableItemHud>> _hudList;
    TemplatePtr _originHudPrefab;
};

}  // namespace Zentoria::UserCurrency
