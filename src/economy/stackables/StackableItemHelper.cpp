/*
 * Answers per-kind questions about pickups, throws pieces from the pool into the world, and routes
 * calls to the on-screen counter of a kind. A drop or a delivery takes its item from
 * `StackableItemPool`, sets the amount and then starts the motion. The counters sit in one
 * registry that the registration, lookup, spread point and absorb flag functions share. Pickup and
 * counting sounds both read and feed the combo count kept by `UserCurrencyManager`, so one kind of
 * feedback affects the pitch of the other.
 */
#include "economy/stackables/StackableItemHelper.h"

#include <array>

#include "data/currency/UserCurrencyManager.h"
#include "data/statics/SoundData.h"
#include "economy/stackables/StackableItemHud.h"
#include "economy/stackables/StackableItemPool.h"
#include "engine/core/Random.h"
#include "runtime/CacheResourceManager.h"
#include "runtime/Exrensions.h"
#include "runtime/sound/HapticUtil.h"
#include "runtime/sound/SoundManager.h"

namespace Zentoria::ArcadeWorld::Stackable {

namespace {

using enum E_StackableItemType;

constexpr float CoinVolume = 0.1f;
constexpr float PickupPitchStep = 0.05f;
constexpr float CountingPitchStep = 0.08f;
constexpr float PickupRepeatBlock = 0.2f;  ///< Seconds.

// A piece that is thrown further also flies higher and longer.
constexpr float MinSpreadDistance = 0.3f;
constexpr float SpreadPerPower = 1.4f;
constexpr float DropHeight = 1.0f;
constexpr float DropHeightPerUnit = 0.2f;
constexpr float DropSeconds = 0.2f;
constexpr float DropSecondsPerUnit = 0.1f;
constexpr float LiftWithoutGround = 0.1f;

bool IsGold(E_StackableItemType type) {
    return type == Stackable_Gold || type == Stackable_Gold_T2 || type == Stackable_Gold_T3;
}

// With a step of 0.05 and a combo value of 4 the pitch is 1 + 0.05 * 4 = 1.2; a value of 0 plays
// the clip at its own pitch.
float ComboPitch(float step) {
    return 1.0f + step * static_cast<float>(UserCurrencyManager::Combo_Pitch());
}

// `onFinish` is moved into the item only when there is one. Otherwise it is dropped uncalled, and
// the false result is all the caller hears.
bool Deliver(E_StackableItemType type, std::int64_t amount, const ArcFlight& flight, Callback<std::int64_t> onFinish) {
    StackableItem* item = StackableItemPool::Get(type);
    if (item != nullptr) {
        item->SetAmount(amount);
        item->StartDelivery(flight, std::move(onFinish));
    }
    return item != nullptr;
}

// Built at the first call, so it exists whenever a counter registers. Each list is in order of
// registration and is never left empty, which `GetItemHud` relies on.
OrderedMap<E_StackableItemType, std::vector<Ref<StackableItemHud>>>& ItemHudDict() {
    static OrderedMap<E_StackableItemType, std::vector<Ref<StackableItemHud>>> huds;
    return huds;
}

}  // namespace

int StackableItemHelper::GetItemTier(E_StackableItemType type) {
    if (IsGold(type) || type == Stackable_Exp || type == Stackable_Wood || type == Stackable_Rock) {
        return 1;
    }
    // Both tests are ranges over the enum, so the soul stones and the scrolls must each stay
    // together and in order there. A kind inserted inside either range becomes tier 2 as well.
    if ((type >= Stackable_SoulStone && type <= Stackable_SoulStone5) ||
        (type >= Stackable_WeaponScroll_Common && type <= Stackable_WeaponScroll_Epic)) {
        return 2;
    }
    if (type == Stackable_Gem) {
        return 3;
    }
    Log::Error("[StackableItemHelper.GetItemTier] 티어가 정의되지 않은 StackableItem 입니다 typ={}", Enum::Name(type));
    // -1 fails the `> 1` test in `IsPreciousItem`, so an undefined kind is handled as a common
    // one.
    return -1;
}

float StackableItemHelper::GetLifeTime(E_StackableItemType type) {
    return IsGold(type) || type == Stackable_Gem ? ITEM_LIFETIME : ITEM_LIFETIME_LONG;
}

float StackableItemHelper::GetDelayTime(E_StackableItemType type) {
    if (IsGold(type)) {
        return GOLD_DELAY_TIME;
    }
    return type == Stackable_Gem ? GEM_DELAY_TIME : ITEM_DELAY_TIME;
}

SpritePtr StackableItemHelper::GetItemIcon(E_StackableItemType type) {
    return CacheResourceManager::Instance().GetCurrencyIcon(type);
}

SpritePtr StackableItemHelper::GetItemPackageIcon(E_StackableItemType type) {
    return CacheResourceManager::Instance().GetCurrencyPackageIcon(type);
}

StackableItemHelper::AbsorbSound StackableItemHelper::GetAbsorbSound(E_StackableItemType type) {
    if (type == Stackable_Gold) {
        constexpr std::array clinks{SoundData::CoinGet1, SoundData::CoinGet2, SoundData::CoinGet3};
        return {clinks[Random().Range(0, static_cast<int>(clinks.size()))], CoinVolume};
    }
    // Plain gold has returned above, so of the gold kinds just T2 and T3 get here.
    if (IsGold(type)) {
        return {SoundData::CoinGet_Many, 1.0f};
    }
    return {IsPreciousItem(type) ? SoundData::ItemGet_Epic : SoundData::AbsorbItem, 1.0f};
}

void StackableItemHelper::PlayAbsorbSound(E_StackableItemType type) {
    const auto [clip, volume] = GetAbsorbSound(type);
    if (IsPreciousItem(type)) {
        SoundManager::PlaySfx(clip, volume);
    } else {
        SoundManager::PlaySfx(clip, volume, ComboPitch(PickupPitchStep), PickupRepeatBlock);
    }
    // Counted after the clip has started, so the pitch of this sound reflects the ones before it.
    // Precious kinds play without a pitch change but still add to the combo.
    UserCurrencyManager::AddSFXCombo();
}

void StackableItemHelper::PlayCountingFeedback() {
    SoundManager::PlaySfx(SoundData::AbsorbItem, 1.0f, ComboPitch(CountingPitchStep));
    UserCurrencyManager::AddSFXCombo();
    HapticUtil::Haptic();
}

void StackableItemHelper::SpitOutFromHarvestableObject(E_StackableItemType type, std::int64_t amount, int pieceCount,
                                                       Vec3 startPos, bool isInitialRandomRot, float randomPowerAmount,
                                                       const Callback<>& doneCallback, Vec3 spreadDirectionVector,
                                                       float spreadRange) {
    if (type == Unknown) {
        return;
    }
    if (amount <= 0) {
        Log::Error("[SpitOutFromHarvestableObject] 드롭 amount 가 0 이하 입니다. amount={}, pieceCount={}", amount,
                   pieceCount);
        return;
    }

    // Never more pieces than units, so each carries at least 1. An amount of 10 in 4 pieces gives
    // 10 / 4 = 2 each, and the first also takes the remainder 2: 4, 2, 2, 2. An amount of 3 with a
    // `pieceCount` of 5 gives three pieces of 1. With a `pieceCount` of 0 or less the loop does
    // not run, so nothing is divided by zero.
    const std::int64_t pieces = std::min<std::int64_t>(amount, pieceCount);
    // Looked up once, from the start point, so all pieces of a drop land at the same height
    // wherever they spread.
    const float ground = StackableItemBase::TryGetDropHeight(startPos).value_or(startPos.y + LiftWithoutGround);
    for (std::int64_t piece = 0; piece < pieces; ++piece) {
        StackableItem* item = StackableItemPool::Get(type);
        if (item == nullptr) {
            return;
        }
        item->SetAmount(amount / pieces + (piece == 0 ? amount % pieces : 0));
        item->StartLifeTimer();
        item->StartLoopRotate();
        item->StartEatDelayTimer();

        // One random number sets distance, height and duration together. At power 1 it lies
        // between 0 and 1.4; a value of 1.0 gives a distance of 1.3, a height of 1.2 and 0.3
        // seconds.
        const float extra = Random().Range(0.0f, SpreadPerPower * randomPowerAmount);
        const Vec3 offset = GetRandomDropPosition(spreadDirectionVector, spreadRange, MinSpreadDistance + extra);
        item->StartArcTween({.startPos = startPos,
                             .destPos = {startPos.x + offset.x, ground, startPos.z + offset.z},
                             .height = DropHeight + DropHeightPerUnit * extra,
                             .duration = DropSeconds + DropSecondsPerUnit * extra},
                            doneCallback);
        if (isInitialRandomRot) {
            item->StartRandomRotaterTween();
        }
    }
}

Vec3 StackableItemHelper::GetRandomDropPosition(Vec3 spreadDirectionVector, float spreadRange, float randDist) {
    // Without a direction there is nothing to normalize, so the angle is drawn from the full
    // circle and `spreadRange` is ignored.
    if (Math::IsZero(spreadDirectionVector)) {
        return Exrensions::RotateYAxis(Math::Right, Random().Range(0.0f, 360.0f)) * randDist;
    }
    const Vec3 direction = Math::Normalize(Math::Flat(spreadDirectionVector));
    // The range counts to both sides: 30 gives a fan of 60 degrees centred on the direction.
    return Exrensions::RotateYAxis(direction, Random().Range(-spreadRange, spreadRange)) * randDist;
}

bool StackableItemHelper::CreateAndArcTween(E_StackableItemType type, std::int64_t amount, Vec3 startPos, Vec3 destPos,
                                            Callback<std::int64_t> onFinish) {
    return Deliver(type, amount, {.startPos = startPos, .destPos = destPos}, std::move(onFinish));
}

// Differs from `CreateAndArcTween` in giving the flight two nodes instead of two fixed points.
bool StackableItemHelper::InsertIntoPurchasePlace(E_StackableItemType type, std::int64_t amount, Node& playerTF,
                                                  Node& purchasePlaceTF, Callback<std::int64_t> onFinish) {
    return Deliver(type, amount, {.startTF = playerTF, .destTF = purchasePlaceTF}, std::move(onFinish));
}

void StackableItemHelper::RegistItemHud(E_StackableItemType type, StackableItemHud& hud) {
    // `Unknown` never gets an entry, so looking it up gives null and the calls that go through
    // `GetItemHud` do nothing.
    if (type != Unknown) {
        ItemHudDict()[type].emplace_back(hud);
    }
}

void StackableItemHelper::UnRegistItemHud(E_StackableItemType type, StackableItemHud& hud) {
    if (auto* huds = ItemHudDict().Find(type)) {
        // Removes every entry of this counter, and does nothing if it was not registered. When the
        // newest counter leaves, the one registered before it becomes the one that is found.
        std::erase(*huds, &hud);
        // An empty list must not stay behind, because `GetItemHud` calls `back()` on whatever list
        // it finds.
        if (huds->empty()) {
            ItemHudDict().Remove(type);
        }
    }
}

StackableItemHud* StackableItemHelper::GetItemHud(E_StackableItemType type) {
    const auto* huds = ItemHudDict().Find(type);
    return huds != nullptr ? huds->back().Get() : nullptr;
}

void StackableItemHelper::SetSpreadPoint_WorldPos(E_StackableItemType type, Vec3 worldPos) {
    if (StackableItemHud* hud = GetItemHud(type)) {
        hud->SetSpreadPoint_WorldPos(worldPos);
    }
}

void StackableItemHelper::SetSpreadPoint_WorldPos(const ItemAmounts& items, Vec3 worldPos) {
    // The kinds alone matter here; the amounts are not used.
    for (const auto& [type, amount] : items) {
        SetSpreadPoint_WorldPos(type, worldPos);
    }
}

void StackableItemHelper::SetSpreadPoint_FromUI(E_StackableItemType type, Vec3 uiPos) {
    if (StackableItemHud* hud = GetItemHud(type)) {
        hud->SetSpreadPoint_FromUI(uiPos);
    }
}

void StackableItemHelper::SetSpreadPoint_FromUI(const ItemAmounts& items, Vec3 uiPos) {
    for (const auto& [type, amount] : items) {
        SetSpreadPoint_FromUI(type, uiPos);
    }
}

bool StackableItemHelper::Get_UseAbsorbFx(E_StackableItemType type) {
    const StackableItemHud* hud = GetItemHud(type);
    // A kind without a counter reads as false, and setting its flag has no effect, so saving and
    // restoring the flag needs no check for a counter.
    return hud != nullptr && hud->UseAbsorbFx();
}

void StackableItemHelper::Set_UseAbsorbFx(E_StackableItemType type, bool enable) {
    if (StackableItemHud* hud = GetItemHud(type)) {
        hud->SetUseAbsorbFx(enable);
    }
}

}  // namespace Zentoria::ArcadeWorld::Stackable
