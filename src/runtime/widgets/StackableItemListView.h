#pragma once

#include <span>
#include <utility>
#include <vector>

#include "economy/stackables/E_StackableItemType.h"
#include "engine/ui/CanvasGroup.h"
#include "runtime/widgets/UIFragments.h"

namespace Zentoria::UI {

class StackableItemListElement : public UIBase {
public:
    void SetStackableItem(E_StackableItemType type, std::int64_t amount);

    // Set by the template.
    Ref<Image> IMG_Icon;
    Ref<Text> TMP_Amount;
};

/// A short row of items with their amounts, such as what an enemy drops.
class StackableItemListView : public UIBase {
public:
    using Entry = std::pair<E_StackableItemType, std::int64_t>;

    void Init() { Hide(); }
    /// Entry i goes to element i. An entry without a kind or an amount hides its element.
    void Show(std::span<const Entry> items);
    void Hide() { SetVisible(false); }

    bool Visible() const { return _canvasGroup->Alpha() == 1.0f; }
    void SetVisible(bool visible) { _canvasGroup->SetAlpha(visible ? 1.0f : 0.0f); }

    // Set by the template.
    std::vector<Ref<StackableItemListElement>> _elementList;
    Ref<CanvasGroup> _canvasGroup;
};

}  // namespace Zentoria::UI
