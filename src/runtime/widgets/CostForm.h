#pragma once

#include "economy/stackables/E_StackableItemType.h"
#include "runtime/widgets/UIFragments.h"

namespace Zentoria::UI {

/// An amount of one stackable item, as a price or a refund.
class CostForm : public UIFragment {
public:
    /// Gold turns the frame golden; other kinds leave its colour as it is.
    void SetForm(E_StackableItemType type, std::int64_t value, bool useOutline = false);
    void Hide() { HideFrame(); }

    // Set by the template.
    Ref<Node> GO_Outline;
    Ref<Image> IMG_Frame;
    Ref<Image> IMG_Icon;
    Ref<Text> TMP_ScrollCount;
};

}  // namespace Zentoria::UI
