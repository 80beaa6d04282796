/*
 * Turns chest data into what is shown: an icon named by the chest's data row, the seconds left
 * until a moment in ticks, and a short text for them.
 */
#include "economy/chests/ChestTexts.h"

#include "Zentoria.h"
#include "data/statics/ChestData.h"

namespace Zentoria::Chest {

SpritePtr ChestIcon(int chestId) {
    const ChestData* kind = ChestData::Get(chestId);
    if (kind == nullptr) {
        return nullptr;
    }
    SpritePtr icon = Sprite::Load(std::string(PATH_CHEST_ICON) + kind->PrefabName);
    if (!icon) {
        Log::Error("경로에 파일이 없습니다! : UserCurrency/Icons/{}", kind->PrefabName);
    }
    return icon;
}

float SecondsUntil(std::int64_t ticks) {
    return static_cast<float>((DateTime{ticks} - DateTime::Now()).TotalSeconds());
}

// The fraction is cut off, not rounded: 59.9 reads "59s" and 61.9 reads "1m1s". Minutes run on
// past an hour, so 3600 reads "60m0s".
std::string RevealTimeText(float seconds) {
    const int whole = Math::Truncate(seconds);
    return whole >= 60 ? fmt::format("{0}m{1}s", whole / 60, whole % 60) : fmt::format("{0}s", whole);
}

}  // namespace Zentoria::Chest
