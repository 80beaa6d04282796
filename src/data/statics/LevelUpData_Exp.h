#pragma once

#include "data/statics/DataBase.h"

namespace Quillfen::Statics {

/// The experience at which each of the hunter's levels starts. The id is the level; gaps are interpolated.
struct LevelUpData_Exp : Data {
    static std::vector<const LevelUpData_Exp*> GetAllData() { return DataBase::GetValuesToList<LevelUpData_Exp>(); }

    /// Stands in for an amount that cannot be reached.
    static constexpr std::int64_t INIT_PLAYER_MAXEXP_ACC = 999999;

    static void PrepareDatas();
    static int MaxLevel();
    /// The listed or interpolated row; a level above the last reads as the last. Null, with an error line, below the
    /// first.
    static const LevelUpData_Exp* Get(int level);
    /// The experience at which the last level starts.
    static std::int64_t PlayerMaxExp_Acc();
    static std::int64_t GetTotalRequireExp_Acc(int targetLevel);
    /// The experience from the start of this level to the start of the next.
    static std::int64_t GetTotalRequireExp_CurLevel(int curLevel);

    std::int64_t RequireExp_Acc = 0;  ///< Counted from the start of the game.
};
BOOST_DESCRIBE_STRUCT(LevelUpData_Exp, (Data), (RequireExp_Acc))

}  // namespace Quillfen::Statics
