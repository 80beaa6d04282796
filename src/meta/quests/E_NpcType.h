#pragma once

#include <boost/describe/enum.hpp>

namespace Zentoria::ForQuest {

/// The people who hand out quests. The number is the id of the `NpcData` row.
enum class E_NpcType {
    Unknown = 0,
    Kein = 1,
    Smith = 2,
    Soldier = 3,
    Kein_Main = 4,
};
BOOST_DESCRIBE_ENUM(E_NpcType, Unknown, Kein, Smith, Soldier, Kein_Main)

}  // namespace Zentoria::ForQuest
