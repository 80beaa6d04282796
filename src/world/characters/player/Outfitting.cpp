/*
 * Loads weapon and skin templates by the names in their data rows and hangs the new objects on the
 * anchors or the wearer given. A failed load is logged under the caller's name and comes back as
 * null, so callers must check before use.
 */
#include "world/characters/player/Outfitting.h"

#include "battle/weapons/Weapon.h"
#include "data/statics/CostumeData.h"
#include "data/statics/WeaponData.h"
#include "foundation/objects/ObjectUtil.h"
#include "world/characters/player/Player.h"

namespace Zentoria::ArcadeWorld::ForCharacter::Outfitting {

namespace {

Weapon* PutInHand(std::string_view prefab, Node* hand, std::string_view caller, std::string_view handLabel) {
    const std::string path = fmt::format("Weapon/WeaponObjects/{}", prefab);
    auto* weapon = ObjectUtil::LoadAndInstantiate<Weapon>(path, hand);
    if (weapon == nullptr) {
        Log::Error("[{}.EquipWeaponTask] {}무기 프리펩이 존재하지 않습니다 : path={}", caller, handLabel, path);
    }
    return weapon;
}

}  // namespace

HeldWeapon PutInHands(const WeaponData& weapon, const CharacterSkin& skin, std::string_view caller) {
    HeldWeapon held{.main = PutInHand(weapon.Prefab, skin.TF_WeaponAnchor(), caller, "")};
    // An empty second name means a one-handed weapon and is no error. With the first model
    // missing, the second is not tried, so nobody ends up holding just the off-hand half.
    if (held.main != nullptr && !weapon.Prefab_AltHand.empty()) {
        held.altHand = PutInHand(weapon.Prefab_AltHand, skin.TF_WeaponAnchor_AltHand(), caller, "AltHand ");
    }
    return held;
}

CharacterSkin* CreateSkin(int costumeID, Node& wearer, std::string_view caller) {
    const CostumeData* costume = CostumeData::Get(costumeID);
    // Without a row there is no prefab name to build the path from.
    if (costume == nullptr) {
        return nullptr;
    }
    const std::string path = fmt::format("{}/{}", Player::PATH_COSTUME_SKIN, costume->Prefab);
    auto* skin = ObjectUtil::LoadAndInstantiate<CharacterSkin>(path, &wearer);
    if (skin == nullptr) {
        Log::Error("[{}.ChangeSkin] 찾으려는 스킨이 없습니다! : Path={}", caller, path);
    }
    return skin;
}

}  // namespace Zentoria::ArcadeWorld::ForCharacter::Outfitting
