/*
 * Indexes the gacha rate and reward tables by group, draws rows from them by weight, and steps
 * through a chest spawner's order. The two PrepareDatas functions each fill their half of the
 * store behind Groups(), and must run before GetRandomRarity or GetRewardList can find a group.
 * Both draws use DrawByRate, and Grant turns a drawn reward row into an item. The indexes hold
 * pointers to table rows, so they must be rebuilt if the rows are replaced.
 */
#include <cmath>

#include "data/E_ItemType.h"
#include "data/statics/ChestSpawnerData.h"
#include "data/statics/EnumHelper.h"
#include "data/statics/GachaRateData.h"
#include "data/statics/RewardGroupData.h"
#include "data/statics/WeaponData.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "gear/weapons/WeaponManager.h"

namespace Quillfen::Statics {

using namespace Zentoria;

namespace {

using RewardRows = std::vector<const RewardGroupData*>;

struct GroupIndexes {
    OrderedMap<int, GachaRateData::GroupRates> _groupRateData;
    OrderedMap<int, OrderedMap<int, RewardRows>> _groupData;  ///< By group, then by bundle.
};

// Built on first use, so the two PrepareDatas functions may run in either order.
GroupIndexes& Groups() {
    static GroupIndexes indexes;
    return indexes;
}

std::vector<const GachaRateData*> RowsOf(const GachaRateData::GroupRates& group) {
    std::vector<const GachaRateData*> rows;
    for (const auto& entry : group) {
        rows.push_back(entry.second);
    }
    return rows;
}

template <class Row>
std::int64_t SumOfRates(const std::vector<const Row*>& rows) {
    // Summed in 64 bits so that many large int rates do not overflow.
    std::int64_t sum = 0;
    for (const Row* row : rows) {
        sum += row->Rate;
    }
    return sum;
}

/// Null when no row has any weight.
template <class Row>
const Row* DrawByRate(const std::vector<const Row*>& rows) {
    // With rates 50, 30 and 20 the draw is from 0 to 99. A draw of 65 falls to 15 after the first
    // row and to -15 after the second, which wins. A row of rate 0 cannot win, as it leaves the
    // rest unchanged.
    std::int64_t rest = Random().Range(std::int64_t{0}, std::max<std::int64_t>(SumOfRates(rows), 0));
    for (const Row* row : rows) {
        rest -= row->Rate;
        if (rest < 0) {
            return row;
        }
    }
    return nullptr;
}

void Grant(const RewardGroupData& row, std::vector<ItemFormFillInfo>& rewards) {
    // Raising the upper bound to at least the minimum keeps the range from being reversed.
    const int amount = Random().Range(row.RewardCount_Min, std::max(row.RewardCount_Min, row.RewardCount_Max));
    switch (static_cast<E_ItemType>(row.RewardType)) {
        case E_ItemType::StackableItem:
            rewards.push_back(ItemFormFillInfo::CreateFillInfo_StackableItem(
                static_cast<E_StackableItemType>(row.RewardParam), amount));
            break;
        case E_ItemType::Weapon:
            if (const WeaponData* weapon = WeaponData::Get(row.RewardParam)) {
                // The weapon is acquired here, before the caller sees the list, because the entry
                // needs its unique id. The drawn amount plays no part.
                const int uniqueId = Zentoria::WeaponManager::AcquireWeapon(weapon->id, true, true);
                rewards.push_back(
                    ItemFormFillInfo::CreateFillInfo_Weapon(uniqueId, weapon->id, weapon->Rarity_Enum, 0, false));
            }
            break;
        case E_ItemType::Exp: rewards.push_back(ItemFormFillInfo::CreateFillInfo_EXP(amount)); break;
        case E_ItemType::Weapon_Rarity:
            rewards.push_back(Zentoria::WeaponManager::AcquireRandomWeapon(row.RewardParam));
            break;
        default: break;
    }
}

}  // namespace

void GachaRateData::ParseJson() {
    EnumHelper::Check(*this, "Rarity", Rarity, Rarity_Enum);
}

void GachaRateData::PrepareDatas() {
    auto& groups = Groups()._groupRateData;
    groups.Clear();
    std::vector<GachaRateData*> filed;
    for (GachaRateData* row : DataBase::GetValuesToPrepare<GachaRateData>()) {
        // The first row for a rarity wins; a later one stays out of both the draw and the sum.
        if (groups[row->Group].TryAdd(row->Rarity_Enum, row)) {
            filed.push_back(row);
        } else {
            Log::Error("[GachaRateData] Row {} is ignored: group {} already has a row for {}.", row->id, row->Group,
                       row->Rarity_Enum);
        }
    }
    // A second pass, since a share needs the total of the finished group.
    for (GachaRateData* row : filed) {
        const auto sum = static_cast<float>(SumOfRates(RowsOf(groups.At(row->Group))));
        // Rounds down to two decimals: rate 1 of 3 gives 3333 / 100 = 33.33. The shares of a group
        // can therefore add up to slightly less than 100.
        row->SetRatePercent(sum != 0.0f ? std::floor(static_cast<float>(row->Rate) * 10000.0f / sum) / 100.0f : 0.0f);
    }
}

E_Rarity GachaRateData::GetRandomRarity(int gachaRateGroupId) {
    const GroupRates* group = GetGroupRateDatas(gachaRateGroupId);
    if (group == nullptr) {
        Log::Error("[GachaRateData]GroupId의 Data들이 없습니다!");
        return E_Rarity::Common;
    }
    const GachaRateData* drawn = DrawByRate(RowsOf(*group));
    // A drawn NONE counts as a failed draw, so callers never receive it.
    if (drawn == nullptr || drawn->Rarity_Enum == E_Rarity::NONE) {
        Log::Error("[GachaRateData]확률 내에 데이터가 없습니다!(로직 에러)");
        return E_Rarity::Common;
    }
    return drawn->Rarity_Enum;
}

const GachaRateData::GroupRates* GachaRateData::GetGroupRateDatas(int groupId) {
    return Groups()._groupRateData.Find(groupId);
}

// Appends to the list, so a second call on the same row would double the order.
void ChestSpawnerData::ParseJson() {
    for (const std::string_view piece : Strings::Split(ChestRespawnOrder, ',')) {
        // -1 marks a failed parse, so a listed -1 is refused as well.
        const int chestId = Strings::Parse<int>(piece).value_or(-1);
        if (chestId != -1) {
            ChestRespawnOrderList.push_back(chestId);
        } else {
            Log::Error(
                "[ChestSpawnerData.ParseJson] ChestRespawnOrder 에 int로 파싱할 수 없는 값이 있습니다 : id={}, "
                "문제값={}",
                id, piece);
        }
    }
}

// Returns -1 and leaves the index as it was for an unknown spawner or an empty order.
int ChestSpawnerData::GetNextChestID(int id, int nextChestIndex, int& nextChestIndex_AfterSpawn) {
    nextChestIndex_AfterSpawn = nextChestIndex;
    const auto* spawner = DataBase::Get<ChestSpawnerData>(id);
    if (spawner == nullptr) {
        Log::Error("[ChestSpawnerData.GetNextChestID] id에 해당하는 데이터가 없습니다! id={}", id);
        return -1;
    }
    const std::vector<int>& order = spawner->ChestRespawnOrderList;
    if (order.empty()) {
        return -1;
    }
    const int index = std::max(nextChestIndex, 0);
    // Wraps after the last entry. With three chests, index 2 returns the third and stores 0, while
    // index 5 returns the first and also stores 0.
    nextChestIndex_AfterSpawn = index < std::ssize(order) - 1 ? index + 1 : 0;
    return index < std::ssize(order) ? order[index] : order.front();
}

void RewardGroupData::PrepareDatas() {
    // Without this, a second run would list each row twice and skew the draws.
    Groups()._groupData.Clear();
    for (const RewardGroupData* row : GetAllData()) {
        Groups()._groupData[row->Group][row->BundleGroup].push_back(row);
    }
}

std::vector<ItemFormFillInfo> RewardGroupData::GetRewardList(int groupID) {
    std::vector<ItemFormFillInfo> rewards;
    const auto* bundles = Groups()._groupData.Find(groupID);
    if (bundles == nullptr) {
        Log::Error("[RewardGroupData]groupId가 없습니다.");
        return rewards;
    }
    for (const auto& bundle : *bundles) {
        // A bundle without any weight adds nothing and logs nothing, so there can be fewer rewards
        // than bundles.
        if (const RewardGroupData* drawn = DrawByRate(bundle.second)) {
            Grant(*drawn, rewards);
        }
    }
    return rewards;
}

}  // namespace Quillfen::Statics
