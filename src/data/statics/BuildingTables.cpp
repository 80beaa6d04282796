/*
 * Turns the comma-separated cost texts of buildings and of their levels into typed prices, pairing
 * kinds and amounts by position. Both parsers read the item kind in the same way but differ on
 * uneven lists: a building keeps the pairs that work, while a level whose lists differ in length
 * gets no cost at all. Results are added to what the row already holds.
 */
#include "data/statics/BuildingData.h"
#include "data/statics/BuildingLevelData.h"
#include "data/statics/TableText.h"
#include "engine/core/Strings.h"

namespace Quillfen::Statics {

namespace {

/// A member's name, or any number.
std::optional<E_StackableItemType> ParseItemType(std::string_view text) {
    // A number is tried first and is not compared with the members, so "7" becomes code 7 whether
    // or not a member has it.
    if (const std::optional<int> code = Strings::Parse<int>(text)) {
        return static_cast<E_StackableItemType>(*code);
    }
    return Enum::Parse<E_StackableItemType>(Strings::Trim(text));
}

}  // namespace

void BuildingData::ParseJson() {
    const std::vector<std::string_view> types = Strings::Split(BuildCostType, ',');
    const std::vector<std::string_view> amounts = Strings::Split(BuildCostAmount, ',');
    // Types "3,4" with amounts "100" store 100 for kind 3 and log an error for kind 4. An
    // unreadable amount counts as 0, and a repeated kind keeps its first amount.
    for (std::size_t i = 0; i < types.size(); ++i) {
        const std::optional<E_StackableItemType> type = ParseItemType(types[i]);
        if (!type) {
            Log::Error("[BuildingData.ParseJson] Enum 파싱 실패! E_StackableItemType");
        } else if (i >= amounts.size()) {
            Log::Error("[BuildingData.ParseJson] The cost of building {} has no amount for {}.", id, *type);
        } else if (!CostValues.TryAdd(*type, Strings::Parse<std::int64_t>(amounts[i]).value_or(0))) {
            Log::Error("[BuildingData.ParseJson] The cost of building {} names {} twice.", id, *type);
        }
    }
}

void BuildingLevelData::ParseJson() {
    const std::vector<std::string_view> types = Strings::Split(UpgradeCostTypes, ',');
    const std::vector<std::string_view> amounts = Strings::Split(UpgradeCostAmounts, ',');
    if (types.size() != amounts.size()) {
        // The type is taken from the object at run time, so the message names the table of the
        // building concerned and not this shared base.
        Log::Error("[{}]id({})재화 타입, 수량의 길이가 다릅니다.", DottedTypeName(typeid(*this)), id);
        return;
    }
    for (std::size_t i = 0; i < types.size(); ++i) {
        const std::optional<E_StackableItemType> type = ParseItemType(types[i]);
        if (!type) {
            Log::Error("[{}]id({})StackableType이 아닙니다 value({})", DottedTypeName(typeid(*this)), id, types[i]);
        } else if (const std::optional<int> amount = Strings::Parse<int>(amounts[i])) {
            // A kind that is named twice gives two entries here.
            _currencyInfos.push_back({*type, *amount});
        }
    }
}

}  // namespace Quillfen::Statics
