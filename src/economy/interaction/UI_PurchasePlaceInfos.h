#pragma once

#include <cstdint>

#include "Zentoria.h"
#include "economy/stackables/E_StackableItemType.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Zentoria::ArcadeWorld::Interaction {

/// One price on a purchase pad: the kind's icon, and what is still due or a tick.
class UI_PurchasePlaceInfos final : public BehaviourBase {
public:
    void Init(std::int64_t paidAmount, std::int64_t totalAmount, E_StackableItemType type);
    void Release() {}
    void UpdatePaidUI(float fillRate, std::int64_t remainCost);

    // Set by the template.
    Ref<Image> _costIcon;
    Ref<Text> _remainingCost;
    Ref<Image> _completeCheckIcon;
};

}  // namespace Zentoria::ArcadeWorld::Interaction
