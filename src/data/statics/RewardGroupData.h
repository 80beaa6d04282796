#pragma once

#include "data/currency/ItemFormFillInfo.h"
#include "data/statics/DataBase.h"

namespace Quillfen::Statics {

using Zentoria::Common::ItemFormFillInfo;

/// One candidate of a reward. A group pays one row of each of its bundles, drawn by weight.
struct RewardGroupData : Data {
    static std::vector<const RewardGroupData*> GetAllData() { return DataBase::GetValuesToList<RewardGroupData>(); }

    static void PrepareDatas();
    /// Draws the group's rewards. Weapons are in the inventory when this returns; the caller pays out the rest.
    /// Empty, with an error line, for an unknown group.
    static std::vector<ItemFormFillInfo> GetRewardList(int groupID);

    int Group = 0;
    int BundleGroup = 0;
    int Rate = 0;        ///< The weight within the bundle.
    int RewardType = 0;  ///< An `E_ItemType`.
    int RewardParam = 0;
    int RewardCount_Min = 0;
    int RewardCount_Max = 0;  ///< Not included.
};
BOOST_DESCRIBE_STRUCT(RewardGroupData, (Data),
                      (Group, BundleGroup, Rate, RewardType, RewardParam, RewardCount_Min, RewardCount_Max))

}  // namespace Quillfen::Statics
