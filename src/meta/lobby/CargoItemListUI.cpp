/*
 * Matches a pool of rows to the cargo's entries in their order. Missing rows are instantiated
 * first, then rows are filled or hidden, and lastly the whole list is scaled to fit.
 */
#include "meta/lobby/CargoItemListUI.h"

#include "meta/lobby/CargoItemForm.h"

namespace Zentoria::ArcadeWorld::Battle {

void CargoItemListUI::UpdateCargoItemList(const ItemAmounts& cargoList) {
    while (std::ssize(_cargoItemFormUIList) < cargoList.Count()) {
        const TemplatePtr origin = Template::Load(FormPath);
        if (!origin) {
            Log::Error("프리펩이 없습니다. 경로:{}", FormPath);
            // Leaves the rows already made with their former contents.
            return;
        }
        _cargoItemFormUIList.emplace_back(origin->Instantiate<CargoItemForm>(&GetNode()));
    }

    auto entry = cargoList.begin();
    // Rows beyond the last entry are hidden, not destroyed, and serve again when the cargo grows.
    for (const Ref<CargoItemForm>& row : _cargoItemFormUIList) {
        row->SetVisible(entry != cargoList.end());
        if (entry != cargoList.end()) {
            row->SetForm(entry->first, entry->second);
            ++entry;
        }
    }
    // Up to seven entries keep scale 1 with the default setting; ten give 7 / 10 = 0.7.
    const int rows = std::max(cargoList.Count(), _rowsAtFullSize);
    GetNode().SetLocalScale(static_cast<float>(_rowsAtFullSize) / static_cast<float>(rows));
}

void CargoItemListUI::Clear() {
    for (const Ref<CargoItemForm>& row : _cargoItemFormUIList) {
        row->GetNode().SetActive(false);
    }
}

}  // namespace Zentoria::ArcadeWorld::Battle
