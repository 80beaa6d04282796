#pragma once

#include <typeinfo>
#include <vector>

#include "economy/stackables/StackableItem.h"
#include "engine/render/Sprite.h"

namespace Zentoria::ArcadeWorld::Stackable {

class StackableItemList;

/// Where every pickup comes from: one list for each kind. An item is out until its own `Return`.
class StackableItemPool final : public BehaviourBase {
public:
    static constexpr std::string_view SUB_PATH = "ArcadeWorld/Stackable";
    static constexpr std::string_view ICON_PATH = "UserCurrency/Icons";

    static void Init();
    static void Release();
    /// Made on first use; null when its template is missing.
    static StackableItemPool* _Instance();

    /// Null for a kind that has no list. Throws `std::bad_cast` when the kind's items are not `T`.
    template <std::derived_from<StackableItemBase> T = StackableItem>
    static T* Get(E_StackableItemType type) {
        StackableItemPool* pool = _Instance();
        StackableItemBase* item = pool != nullptr ? pool->OnGet(type) : nullptr;
        return item != nullptr ? &dynamic_cast<T&>(*item) : nullptr;
    }

    // Set by the template.
    std::vector<E_StackableItemType> _defaultList;  ///< No other kind ever gets a list.

private:
    void OnDestroy() override;

    void OnInit();
    StackableItemList* CreateList(E_StackableItemType type);
    StackableItemBase* OnGet(E_StackableItemType type);

    static inline Ref<StackableItemPool> _instance;

    OrderedMap<E_StackableItemType, Ref<StackableItemList>> _dict;
    OrderedMap<E_StackableItemType, SpritePtr> _stackableIcons;  ///< Keeps them loaded.
};

}  // namespace Zentoria::ArcadeWorld::Stackable
