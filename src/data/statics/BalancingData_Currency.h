#pragma once

#include "data/statics/DataBase.h"

namespace Quillfen::Statics {

/// What counts as an ordinary sum at each level. The id is the level; the gold of gaps is interpolated.
struct BalancingData_Currency : Data {
    static void PrepareDatas();
    static int MaxLevel();
    /// The level is held to 1 .. `MaxLevel`.
    static const BalancingData_Currency* Get(int level);

    int StandardGem = 0;
    std::int64_t StandardGold = 0;
};
BOOST_DESCRIBE_STRUCT(BalancingData_Currency, (Data), (StandardGem, StandardGold))

/// A gold standard per level, for a build that ships such a table; this one does not.
struct CurrencyBalancingData : Data {
    int PlayerLevel = 0;
    int StandardGold = 0;
};
BOOST_DESCRIBE_STRUCT(CurrencyBalancingData, (Data), (PlayerLevel, StandardGold))

}  // namespace Quillfen::Statics
