#pragma once

#include <vector>

#include "data/currency/ItemAmounts.h"
#include "foundation/ui/UIBase.h"

namespace Zentoria::ArcadeWorld::Battle {

class CargoItemForm;

/// Lines up one row for each entry of the cargo. Rows are made as needed and kept.
class CargoItemListUI final : public UIBase {
public:
    static constexpr std::string_view FormPath = "ArcadeWorld/UI/CargoItemForm";

    void Init(const ItemAmounts& cargoDict) { UpdateCargoItemList(cargoDict); }
    /// Forgets the rows without destroying them.
    void Release() { _cargoItemFormUIList.clear(); }

    void UpdateCargoItemList(const ItemAmounts& cargoList);
    /// Deactivates every row.
    void Clear();

    // Set by the template.
    int _rowsAtFullSize = 7;  ///< With more than that, the list shrinks to stay as wide.

private:
    std::vector<Ref<CargoItemForm>> _cargoItemFormUIList;
};

}  // namespace Zentoria::ArcadeWorld::Battle
