#pragma once

#include <boost/describe/enum.hpp>

namespace Zentoria::Tutorial {

/// Things that happen once in a saved game. Saves hold the numbers.
enum class E_OnboardingFlag {
    Unknown = -1,
    AppFirstStarted = 1,
    FirstChestAcquired = 2,
    FirstChestRewarded = 3,
    IsDaggerEat = 4,
    FirstGachaDone = 5,
    SecondGachaDone = 6,
    Built_BonFire = 101,
    Feature_ChestSpawn = 201,
    Feature_HomePortal = 202,
};
BOOST_DESCRIBE_ENUM(E_OnboardingFlag, Unknown, AppFirstStarted, FirstChestAcquired, FirstChestRewarded, IsDaggerEat,
                    FirstGachaDone, SecondGachaDone, Built_BonFire, Feature_ChestSpawn, Feature_HomePortal)

}  // namespace Zentoria::Tutorial
