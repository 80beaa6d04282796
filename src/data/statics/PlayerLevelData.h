#pragma once

#include "data/statics/DataBase.h"

namespace Quillfen::Statics {

/// The hunter's base stats. The id is the level; gaps are interpolated.
struct PlayerLevelData : Data {
    static void PrepareDatas();
    static int MaxLevel();
    /// The listed or interpolated row; a level above the last reads as the last. Null, with an error line, below the
    /// first.
    static const PlayerLevelData* Get(int level);

    std::int64_t Attack = 0;
    std::int64_t Hp = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerLevelData, (Data), (Attack, Hp))

}  // namespace Quillfen::Statics
