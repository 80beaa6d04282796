#pragma once

#include "data/E_Rarity.h"
#include "data/statics/DataBase.h"

namespace Quillfen::Statics {

using Zentoria::Common::E_Rarity;

/// The weight of one rarity in a group of odds. The id is only a row number.
struct GachaRateData : Data {
    /// Null, with an error line, when there is no such row.
    static const GachaRateData* Get(int id) { return DataBase::Require<GachaRateData>(id); }
    static std::vector<const GachaRateData*> GetAllData() { return DataBase::GetValuesToList<GachaRateData>(); }

    using GroupRates = OrderedMap<E_Rarity, const GachaRateData*>;

    static void PrepareDatas();
    /// `Common`, with an error line, when the group has nothing to draw.
    static E_Rarity GetRandomRarity(int gachaRateGroupId);
    /// Null, silently, for an unknown group.
    static const GroupRates* GetGroupRateDatas(int groupId);

    /// The row's share of its group, rounded down to two decimals.
    float RatePercent() const { return _ratePercent; }
    void SetRatePercent(float percent) { _ratePercent = percent; }

    void ParseJson() override;

    int Group = 0;
    int Rarity = 0;
    int Rate = 0;

    // Derived from the columns.
    E_Rarity Rarity_Enum{};

private:
    float _ratePercent = 0;
};
BOOST_DESCRIBE_STRUCT(GachaRateData, (Data), (Group, Rarity, Rate))

}  // namespace Quillfen::Statics
