#pragma once

#include <optional>

#include "data/statics/DataBase.h"
#include "economy/stackables/E_StackableItemType.h"

namespace Quillfen::Statics {

using Zentoria::ArcadeWorld::Stackable::E_StackableItemType;

/// A reward that the timed offer may propose. A row serves the players who have not yet reached its level and
/// percent; the furthest rows of a group also serve everybody beyond.
struct IngameRVData : Data {
    /// A point of the hunter's progress. (L, 100) and (L + 1, 0) are the same point.
    struct CombinedKey {
        int Level = 0;
        int ExpPercent = 0;

        std::int64_t Key() const { return std::int64_t{Level} * 100 + ExpPercent; }
        bool operator==(const CombinedKey& other) const { return Key() == other.Key(); }
        auto operator<=>(const CombinedKey& other) const { return Key() <=> other.Key(); }
    };
    using Rows = std::vector<const IngameRVData*>;

    /// The level's rows by percent, or null.
    static const OrderedMap<int, Rows>* GetDataList(int group, int level);
    /// The rows that serve this progress, or null.
    static const Rows* GetDataList(int group, int level, int curExpPercent);
    /// The group's first key beyond this progress, or else its last.
    static std::optional<CombinedKey> GetNearCombineKey(int group, int level, int curExpPercent);
    /// One of the rows that serve this progress, by weight, or null.
    static const IngameRVData* GetRandomData(int group, int level, int curExpPercent);

    E_StackableItemType Currency_Type_Enum() const { return _currencyType_Enum; }
    std::int64_t GetRandomAmount() const;

    void ParseJson() override;

    int Group = 0;
    int Level = 0;
    int Exp_Percent = 0;          ///< Progress within the level, 0 to 100.
    int Currency_Type = 0;        ///< -1 switches the row off.
    std::int64_t Amount_Min = 0;  ///< Included.
    std::int64_t Amount_Max = 0;  ///< Included.
    float Rand_Weight = 0;

private:
    /// Says what is wrong with a row that is not.
    bool IsValid() const;

    E_StackableItemType _currencyType_Enum = E_StackableItemType::Unknown;
    CombinedKey _combinedKey;
};
BOOST_DESCRIBE_STRUCT(IngameRVData, (Data),
                      (Group, Level, Exp_Percent, Currency_Type, Amount_Min, Amount_Max, Rand_Weight))

}  // namespace Quillfen::Statics
