#pragma once

#include "data/statics/DataBase.h"

namespace Quillfen::Statics {

/// The damage a second of a weapon before its rarity counts. The id is the level; gaps are interpolated.
struct WeaponLevelDPSData : Data {
    static void PrepareDatas();
    static int MaxLevel();
    static void SetMaxLevel(int level);
    /// The listed or interpolated row; a level above the last reads as the last. Null, with an error line, below the
    /// first.
    static const WeaponLevelDPSData* Get(int level);

    std::int64_t DPS = 0;
};
BOOST_DESCRIBE_STRUCT(WeaponLevelDPSData, (Data), (DPS))

}  // namespace Quillfen::Statics
