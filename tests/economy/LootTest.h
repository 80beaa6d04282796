#pragma once

#include "data/currency/UserCurrencyManager.h"
#include "economy/stackables/StackableItemHelper.h"
#include "economy/stackables/StackableItemPool.h"
#include "play/YardTest.h"

namespace Zentoria {

/// For things that are set down around the hunter where he starts.
class LootTest : public YardTest {
protected:
    using Kind = E_StackableItemType;
    using Wallet = UserCurrencyManager;

    static constexpr Kind Gold = Kind::Stackable_Gold;
    static constexpr Kind Gem = Kind::Stackable_Gem;
    static constexpr Kind Wood = Kind::Stackable_Wood;
    static constexpr Kind Stone = Kind::Stackable_Rock;
    /// From the hunter to where he touches nothing that is dropped.
    static constexpr Vec3 OutOfReach{0.0f, 0.0f, -9.0f};

    static std::int64_t Carried(Kind kind) { return Wallet::CargoItemList().ValueOr(kind); }
    static std::int64_t Owned(Kind kind) { return Wallet::GetStackableItemAmount(kind); }

    /// A new node where the hunter stands.
    static Node& Yard() {
        Node& yard = Node::Create("Yard");
        yard.SetPosition(Hunter().Position());
        return yard;
    }

    /// Those that lie about or fly, but not those on piles.
    static std::vector<StackableItem*> Loose() {
        return StackableItemPool::_Instance()->GetNode().GetAllInChildren<StackableItem>();
    }

    /// One piece for each unit, so close that he touches them all.
    static void DropAtHisFeet(Kind kind, int amount) {
        StackableItemHelper::SpitOutFromHarvestableObject(kind, amount, amount, Hunter().Position(), true, 0.3f);
    }
};

}  // namespace Zentoria
