#pragma once

#include <boost/describe/enum.hpp>

namespace Zentoria::ForQuest {

/// The chain that a quest belongs to.
enum class E_QuestType {
    Unknown = 0,
    Main = 1,
    Sub = 2,
    MagicStone = 3,
};
BOOST_DESCRIBE_ENUM(E_QuestType, Unknown, Main, Sub, MagicStone)

}  // namespace Zentoria::ForQuest
