/*
 * Stores the wallet, the levels and the items. Cargo has two parts in memory,
 * `StackableItemsCargo` and the loads in `CargoInTransit`, but only their sum is written. Loading
 * and restoring defaults therefore finish by emptying the loads in transit.
 */
#include "data/save/records/SaveData_UserCurrency.h"

#include <algorithm>

#include "data/save/SaveReader.h"
#include "data/save/SaveWriter.h"
#include "engine/core/Saturating.h"

namespace Zentoria::SaveData {

void SaveData_UserCurrency::OnSave(SaveWriter& node) const {
    node.Add(KEY_GOLD, Gold);
    node.Add(KEY_GEM, Gem);
    node.Add(KEY_LEVEL, Level);
    node.Add(KEY_EXP_ACC, ExpAcc);
    node.AddCollection(KEY_STACKABLES, StackableItems);
    node.Add(KEY_MAXCARGO, MaxCargo);
    // The merged copy is made only when something is in transit.
    if (CargoInTransit.empty()) {
        node.AddCollection(KEY_STACKABLES_CARGO, StackableItemsCargo);
    } else {
        node.AddCollection(KEY_STACKABLES_CARGO, CargoAndTransit());
    }
    node.Add(KEY_SMITHY_LEVEL, SmithyLevel);
    node.Add(KEY_SMITHY_EXP_ACC, SmithyExpAcc);
    node.Add(KEY_LAST_ENTER_PORTAL, LastEnterPortalTimeTick);
}

void SaveData_UserCurrency::OnLoad(const SaveReader& node) {
    Gold = node.Long(KEY_GOLD);
    Gem = node.Long(KEY_GEM);
    // Levels start at 1, so a stored 0 or -3 becomes 1; experience is likewise kept from going
    // below 0.
    Level = std::max(node.Int(KEY_LEVEL), 1);
    ExpAcc = std::max<std::int64_t>(node.Long(KEY_EXP_ACC), 0);
    node.ReadRequired(KEY_STACKABLES, StackableItems);
    MaxCargo = node.Long(KEY_MAXCARGO, INIT_MAXCARGO);
    node.ReadIfPresent(KEY_STACKABLES_CARGO, StackableItemsCargo);
    SmithyLevel = std::max(node.Int(KEY_SMITHY_LEVEL), 1);
    SmithyExpAcc = std::max(node.Int(KEY_SMITHY_EXP_ACC), 0);
    LastEnterPortalTimeTick = node.Long(KEY_LAST_ENTER_PORTAL);

    // Done after both reads, which would otherwise bring such entries back.
    StackableItems.Remove(E_StackableItemType::Unknown);
    StackableItemsCargo.Remove(E_StackableItemType::Unknown);
    // What was in transit at saving is already part of the cargo just read. With 5 in the cargo
    // and 3 in transit, 8 was saved; a load that kept its 3 could be credited on top.
    DropTransit();
}

void SaveData_UserCurrency::RestoreDefaults() {
    Gold = 0;
    Gem = 0;
    Level = 1;
    ExpAcc = 0;
    StackableItems.Clear();
    MaxCargo = INIT_MAXCARGO;
    StackableItemsCargo.Clear();
    SmithyLevel = 1;
    SmithyExpAcc = 0;
    LastEnterPortalTimeTick = 0;
    DropTransit();
}

ItemAmounts SaveData_UserCurrency::CargoAndTransit() const {
    // A copy, so that saving leaves the record as it is.
    ItemAmounts all = StackableItemsCargo;
    for (const auto& load : CargoInTransit) {
        for (const auto& [type, amount] : *load) {
            // A sum that is too large stops at the limit of its type instead of wrapping round.
            all.Set(type, Saturating::Add(all.ValueOr(type), amount));
        }
    }
    return all;
}

void SaveData_UserCurrency::DropTransit() {
    // Whoever waits to credit a load still holds it, and must find it empty.
    for (const auto& load : std::exchange(CargoInTransit, {})) {
        load->Clear();
    }
}

}  // namespace Zentoria::SaveData
