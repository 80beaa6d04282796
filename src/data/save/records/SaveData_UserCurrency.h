#pragma once

#include <cstdint>
#include <vector>

#include "data/currency/ItemAmounts.h"
#include "data/save/SaveDataBase.h"

namespace Zentoria::SaveData {

/// The wallet, the cargo and the levels of the player and the smithy; see `UserCurrencyManager`.
class SaveData_UserCurrency final : public SaveDataBase {
public:
    static constexpr std::string_view KEY_GOLD = "gold";
    static constexpr std::string_view KEY_GEM = "gem";
    static constexpr std::string_view KEY_LEVEL = "lv";
    static constexpr std::string_view KEY_EXP_ACC = "exp";
    static constexpr std::string_view KEY_STACKABLES = "stack";
    static constexpr std::string_view KEY_MAXCARGO = "max";
    static constexpr std::string_view KEY_STACKABLES_CARGO = "stack_c";
    static constexpr std::string_view KEY_SMITHY_LEVEL = "s_lv";
    static constexpr std::string_view KEY_SMITHY_EXP_ACC = "s_exp";
    static constexpr std::string_view KEY_LAST_ENTER_PORTAL = "pot";
    static constexpr std::int64_t INIT_MAXCARGO = 15;

    std::int64_t Gold = 0;
    std::int64_t Gem = 0;
    int Level = 1;
    std::int64_t ExpAcc = 0;
    ItemAmounts StackableItems;  ///< Everything but gold and gems.
    std::int64_t MaxCargo = INIT_MAXCARGO;
    ItemAmounts StackableItemsCargo;
    int SmithyLevel = 1;
    int SmithyExpAcc = 0;
    std::int64_t LastEnterPortalTimeTick = 0;  ///< Local `DateTime` ticks.

    /// Loads that have left the cargo and have not reached the inventory yet. They are written as cargo, so that an
    /// app that ends in between loses nothing. A load or a reset of the record empties them.
    std::vector<std::shared_ptr<ItemAmounts>> CargoInTransit;

private:
    std::string_view Filename() const override { return "save_currency"; }
    void OnSave(SaveWriter& node) const override;
    void OnLoad(const SaveReader& node) override;
    void RestoreDefaults() override;

    ItemAmounts CargoAndTransit() const;
    void DropTransit();
};

}  // namespace Zentoria::SaveData
