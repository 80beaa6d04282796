#pragma once

#include <memory>

#include "Zentoria.h"

namespace Zentoria::ForWeapon {
class WeaponStatus;
}
namespace Zentoria::ArcadeWorld::ForCharacter {
class Player;
}

namespace Zentoria::ArcadeWorld::Battle {

class Weapon;

/// Sits on the hunter and keeps one flying weapon for each filled sub slot, fanned out around him and bobbing in a
/// staggered rhythm.
class WeaponSlotManager : public Component {
public:
    static constexpr int LateUpdateOrder = 1;            ///< The fan needs the hunter's facing of this frame.
    static constexpr float C_IDLEANIM_DURATION = 0.75f;  ///< Seconds.
    static constexpr float C_IDLEANIM_INTERVAL = 0.1f;   ///< The step in phase from one slot to the next.

    // Set by the template.
    float _orderProp_Spread = 1.0f;  ///< The share of the full circle that the fan covers.
    float _orderProp_Radius = 1.0f;
    float _orderProp_OffsetZ = 0.0f;

    /// Makes the weapons of the slots that are filled, and follows the weapon registry from then on.
    void Init(Player& hostPlayer);
    Player* HostPlayer() const { return _hostPlayer; }
    /// By sub index.
    const OrderedMap<int, Ref<Weapon>>& Weapons() const { return _equipModelList; }

    void EquipWeapon(int slotIndex, int uniqueId);
    void EquipWeapon(int slotIndex, const std::shared_ptr<WeaponStatus>& status);
    void UnequipWeapon(int index, const std::shared_ptr<WeaponStatus>& status = nullptr);

    void UpdateWeaponsAnchorPos();
    /// After the hunter was moved far.
    void ResetWeaponPosImmediately();
    void SyncIdleAnimRate_AllWeapons();
    /// The phase, 0..1, that this weapon's idle clip should be at.
    float GetSubweaponIdleAnimRate(const Weapon& targetWeapon) const;

private:
    void LateUpdate() override;

    Ref<Player> _hostPlayer;
    OrderedMap<int, Ref<Weapon>> _equipModelList;
    float _idleAnimRate = 0.0f;
};

}  // namespace Zentoria::ArcadeWorld::Battle
