#pragma once

#include "Zentoria.h"

namespace Zentoria::ArcadeWorld::Interaction {

class EdibleItemBase;

enum class E_EdibleItemType { None = -1, FieldWeapon = 1, FieldChest = 2 };
BOOST_DESCRIBE_ENUM(E_EdibleItemType, None, FieldWeapon, FieldChest)

/// What a field object hands to whoever takes it.
struct EdibleItemParam {
    virtual ~EdibleItemParam() = default;
};

struct FieldWeaponParam final : EdibleItemParam {
    explicit FieldWeaponParam(int weaponID) : WeaponID(weaponID) {}

    int WeaponID;
};

struct FieldChestParam final : EdibleItemParam {
    FieldChestParam(int chestID, Ref<EdibleItemBase> chest) : ChestID(chestID), EdibleItemMono(chest) {}

    int ChestID;
    Ref<EdibleItemBase> EdibleItemMono;
};

/// Whoever takes the weapons and chests that lie in the field.
class IEdibleItemCollector {
public:
    virtual ~IEdibleItemCollector() = default;

    /// The body that they react to.
    virtual Engine::Collider* Collider() const = 0;
    /// The parameter may be null, and lives only for the call.
    virtual void EatItem(E_EdibleItemType itemType, const EdibleItemParam* param) = 0;
};

}  // namespace Zentoria::ArcadeWorld::Interaction
