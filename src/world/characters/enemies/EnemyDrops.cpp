/*
 * Turns a dead enemy's row into flying pickups. Gold is split into pieces of equal worth, some of
 * which go out as the T3 and T2 types and the rest as plain gold; up to two items follow, each
 * with its own piece count.
 */
#include "data/statics/EnemyData.h"
#include "economy/stackables/StackableItemHelper.h"
#include "engine/core/Random.h"
#include "world/characters/enemies/Enemy.h"
#include "world/characters/player/Player.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

namespace {

constexpr float SpreadRange = 80.0f;  // Degrees.

/// The whole part, and one more with the chance of the rest.
int RollCount(float expected) {
    const float whole = std::floor(expected);
    // An expected 2.3 gives 2, and 3 in about three rolls of ten.
    return Math::Truncate(whole) + (Random().Value() < expected - whole ? 1 : 0);
}

}  // namespace

void Enemy::SpitOutStackableItem() {
    using enum E_StackableItemType;

    const Player* hunter = Player::Instance();
    // A level direction away from the hunter, or zero when there is none.
    const Vec3 away = hunter != nullptr ? Math::Flat(Position() - hunter->Position()) : Math::Zero;
    const auto drop = [&](E_StackableItemType type, std::int64_t amount, int pieces) {
        StackableItemHelper::SpitOutFromHarvestableObject(type, amount, pieces, Position(), type == Stackable_Gold,
                                                          SpreadPower(), {}, away, SpreadRange);
    };

    if (std::int64_t gold = _data->DropGoldAmount; gold >= 1) {
        // The count divides the gold below, so 0 must not pass; the return skips the items too.
        if (_data->DropGoldPieceCount <= 0) {
            Log::Error(
                "[Enemy.SpitOutStackableItem] DropGoldAmount 가 1 이상일 때는 DropGoldPieceCount 가 0이면 안됩니다 : "
                "{}",
                Name());
            return;
        }
        // No more pieces than gold, so that each is worth at least 1.
        int pieces = static_cast<int>(std::min<std::int64_t>(gold, _data->DropGoldPieceCount));
        const std::int64_t perPiece = gold / pieces;
        const auto dropLarger = [&](E_StackableItemType type, float expectedCount) {
            // With 103 gold in 10 pieces, each is worth 10. One T3 and two T2 take 30 gold and 3
            // pieces, which leaves 73 gold for 7 plain pieces.
            if (const int count = std::min(pieces, RollCount(expectedCount)); count >= 1) {
                drop(type, perPiece * count, count);
                gold -= perPiece * count;
                pieces -= count;
            }
        };
        dropLarger(Stackable_Gold_T3, _data->DropGoldT3_Count);
        dropLarger(Stackable_Gold_T2, _data->DropGoldT2_Count);
        if (pieces >= 1) {
            drop(Stackable_Gold, gold, pieces);
        }
    }

    if (_data->DropItemType_Enum != Unknown) {
        drop(_data->DropItemType_Enum, _data->DropItemAmount, _data->DropItemPieceCount);
    }
    if (_data->DropItemType2_Enum != Unknown) {
        drop(_data->DropItemType2_Enum, _data->DropItemAmount2, _data->DropItemPieceCount2);
    }
}

}  // namespace Zentoria::ArcadeWorld::ForCharacter
