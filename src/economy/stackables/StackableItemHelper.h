#pragma once

#include <cstdint>
#include <string_view>

#include "data/currency/ItemAmounts.h"
#include "engine/render/Sprite.h"

namespace Zentoria::ArcadeWorld::Stackable {

class StackableItemHud;

/// The rules of each kind of pickup, the ways to put pickups into the world, and the way to their counters.
/// Nothing here allocates once it is warm, as long as the callbacks are methods or are made once and kept.
class StackableItemHelper {
public:
    // Seconds on the game's clock.
    static constexpr float ITEM_LIFETIME = 40.0f;
    static constexpr float ITEM_LIFETIME_LONG = 70.0f;
    static constexpr float GOLD_DELAY_TIME = 0.4f;
    static constexpr float GEM_DELAY_TIME = 0.8f;
    static constexpr float ITEM_DELAY_TIME = 0.9f;

    struct AbsorbSound {
        std::string_view clip;
        float volume;
    };

    // The kinds

    /// 1 to 3; -1, with an error line, for what is no kind.
    static int GetItemTier(E_StackableItemType type);
    /// Precious things are taken even when the cargo is full.
    static bool IsPreciousItem(E_StackableItemType type) { return GetItemTier(type) > 1; }
    static float GetLifeTime(E_StackableItemType type);
    /// From the drop until it can be taken.
    static float GetDelayTime(E_StackableItemType type);
    static SpritePtr GetItemIcon(E_StackableItemType type);
    static SpritePtr GetItemPackageIcon(E_StackableItemType type);
    static AbsorbSound GetAbsorbSound(E_StackableItemType type);
    /// Common things rise in pitch when they come in quick succession.
    static void PlayAbsorbSound(E_StackableItemType type);
    /// The rising tick and the haptic pulse of one piece that is paid or counted.
    static void PlayCountingFeedback();

    // Drops and flights

    /// Throws out up to `pieceCount` pieces that add up to `amount`. `doneCallback` runs as each one lands. They
    /// spread over `spreadRange` degrees to either side of the direction, or all round when that is zero.
    static void SpitOutFromHarvestableObject(E_StackableItemType type, std::int64_t amount, int pieceCount,
                                             Vec3 startPos, bool isInitialRandomRot = false,
                                             float randomPowerAmount = 1.0f, const Callback<>& doneCallback = {},
                                             Vec3 spreadDirectionVector = {}, float spreadRange = 0.0f);
    /// A level offset of length `randDist`.
    static Vec3 GetRandomDropPosition(Vec3 spreadDirectionVector, float spreadRange, float randDist);

    // One piece flies and hands its amount to `onFinish`; the flight itself credits nothing.
    // False, with no callback to come, when the kind has no pickups.
    static bool CreateAndArcTween(E_StackableItemType type, std::int64_t amount, Vec3 startPos, Vec3 destPos,
                                  Callback<std::int64_t> onFinish = {});
    static bool InsertIntoPurchasePlace(E_StackableItemType type, std::int64_t amount, Node& playerTF,
                                        Node& purchasePlaceTF, Callback<std::int64_t> onFinish = {});

    // The counters. Of those that show one kind, the one registered last is meant; without any, nothing happens.

    static void RegistItemHud(E_StackableItemType type, StackableItemHud& hud);
    static void UnRegistItemHud(E_StackableItemType type, StackableItemHud& hud);
    static StackableItemHud* GetItemHud(E_StackableItemType type);

    // Where the icons of the next gains spring from.
    static void SetSpreadPoint_WorldPos(E_StackableItemType type, Vec3 worldPos);
    static void SetSpreadPoint_WorldPos(const ItemAmounts& items, Vec3 worldPos);
    static void SetSpreadPoint_FromUI(E_StackableItemType type, Vec3 uiPos);
    static void SetSpreadPoint_FromUI(const ItemAmounts& items, Vec3 uiPos);

    /// A reward that is shown elsewhere reads the flag, switches it off while it credits, and puts it back.
    static bool Get_UseAbsorbFx(E_StackableItemType type);
    static void Set_UseAbsorbFx(E_StackableItemType type, bool enable);
};

}  // namespace Zentoria::ArcadeWorld::Stackable
