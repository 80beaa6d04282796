#pragma once

#include "economy/interaction/EdibleItemBase.h"

namespace Zentoria::ForWeapon {

/// A weapon that lies in the field until the hunter takes it.
class FieldWeapon final : public EdibleItemBase {
public:
    FieldWeapon() { _itemType = E_EdibleItemType::FieldWeapon; }

    std::unique_ptr<EdibleItemParam> ItemParam() override { return std::make_unique<FieldWeaponParam>(_weaponID); }

    // Set by the template.
    int _weaponID = -1;

private:
    void EatTask() override {}
    void AfterEatTask() override { GetNode().Destroy(); }
};

}  // namespace Zentoria::ForWeapon
