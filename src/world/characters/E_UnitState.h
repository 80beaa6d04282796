/*
 * Gives each unit state a fixed number and lists the same names for Boost.Describe, so that
 * generic code can walk the states or turn them into text.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace Zentoria::ArcadeWorld::ForCharacter {

/// The keys of the states of all units. Each kind of unit registers only some of them.
enum class E_UnitState {
    None = 0,
    Idle = 1,
    Attack = 2,
    Wandering = 3,
    Retreat = 4,
    Carry = 5,
    Die = 6,
    AttackReady = 7,
    Ally_ReGroup = 8,
    PathFlying = 9,
    StandUp = 41,
    ItemGet = 42,
    EnterHomePortal = 43,
    ExitPortal = 44,
    Attack_Sword = 51,
    Attack_CrossBow = 52,
    Attack_Dagger = 53,
    Attack_Morningstar = 54,
    Attack_Gun = 55,
    Attack_Wand = 56,
    HandCrafting = 101,
    Negotiating = 102,
    AxeChopping = 202,
    PickPicking = 203,
    Mowing = 204,
};
// The macro cannot see the enum's body, so a state added above has to be added here too; left out,
// it still compiles but is missing from the described members.
BOOST_DESCRIBE_ENUM(E_UnitState, None, Idle, Attack, Wandering, Retreat, Carry, Die, AttackReady, Ally_ReGroup,
                    PathFlying, StandUp, ItemGet, EnterHomePortal, ExitPortal, Attack_Sword, Attack_CrossBow,
                    Attack_Dagger, Attack_Morningstar, Attack_Gun, Attack_Wand, HandCrafting, Negotiating, AxeChopping,
                    PickPicking, Mowing)

}  // namespace Zentoria::ArcadeWorld::ForCharacter
