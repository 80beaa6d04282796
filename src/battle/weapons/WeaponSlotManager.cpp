/*
 * Holds the flying weapons in a map by sub slot and keeps it in step with the weapon registry,
 * first by a pass over the filled slots, then through its equip and unequip events. Each late
 * update advances one shared idle phase, lays the anchors out anew from the hunter's position and
 * facing, and draws the idle weapons towards them. Weapons in another state are left to their own
 * state machine.
 */
#include "battle/weapons/WeaponSlotManager.h"

#include "battle/weapons/Weapon.h"
#include "data/statics/WeaponData.h"
#include "gear/weapons/WeaponManager.h"
#include "runtime/TimeManager.h"
#include "world/characters/player/Player.h"

namespace Zentoria::ArcadeWorld::Battle {

namespace {

// Passed as the speed factor while idle, so a weapon trails behind its anchor; the attack and
// return moves use the full speed.
constexpr float IdleFollowSpeedMult = 0.3f;

/// Into 0..1, keeping 1 itself.
float WrapPhase(float phase) {
    // For example 2.3 loses ceil(1.3) = 2 and gives 0.3, while 2.0 loses only 1 and gives 1.0.
    return phase > 1.0f ? phase - std::ceil(phase - 1.0f) : phase;
}

}  // namespace

void WeaponSlotManager::Init(Player& hostPlayer) {
    _hostPlayer = hostPlayer;
    for (const auto& [slot, uniqueId] : WeaponManager::EquipingWeaponId_SubList()) {
        EquipWeapon(slot, uniqueId);
    }
    SyncIdleAnimRate_AllWeapons();

    using SlotListener = void (WeaponSlotManager::*)(int, const WeaponStatusPtr&);
    // `EquipWeapon` is overloaded, so the cast has to pick the version that takes a status.
    WeaponManager::OnEquipSubWeapon += {this, static_cast<SlotListener>(&WeaponSlotManager::EquipWeapon)};
    WeaponManager::OnUnequipSubWeapon += {this, &WeaponSlotManager::UnequipWeapon};
}

void WeaponSlotManager::EquipWeapon(int slotIndex, int uniqueId) {
    EquipWeapon(slotIndex, WeaponManager::GetWeaponStatus(uniqueId));
}

void WeaponSlotManager::EquipWeapon(int slotIndex, const WeaponStatusPtr& status) {
    if (!status) {
        return;
    }
    // The slot is emptied before the row is looked up, so an id without a row leaves it empty,
    // whereas a null status leaves the old weapon in place.
    UnequipWeapon(slotIndex);
    const WeaponData* row = WeaponData::Get(status->WeaponId());
    if (row == nullptr) {
        return;
    }
    const std::string path = std::string(Weapon::TemplateFolder) + row->Prefab;
    const TemplatePtr origin = Template::Load(path);
    Weapon* weapon = origin ? origin->Instantiate<Weapon>() : nullptr;
    if (weapon == nullptr) {
        Log::Error("무기 프리펩이 없습니다. 경로:{}", path);
        return;
    }
    // The hunter is set up before the first stage is loaded, and his weapons must come along.
    weapon->GetNode().KeepAcrossScenes();
    weapon->Init(status->WeaponId(), status, _hostPlayer, true);
    _equipModelList.Set(slotIndex, weapon);

    // One more weapon shifts the angles of the whole fan. The anchors must be set before the new
    // weapon jumps to its own; the others glide to theirs.
    UpdateWeaponsAnchorPos();
    weapon->MoveAndRotationAnchorImmediately();
    SyncIdleAnimRate_AllWeapons();
}

void WeaponSlotManager::UnequipWeapon(int index, const WeaponStatusPtr& /*status*/) {
    if (Weapon* weapon = _equipModelList.ValueOr(index)) {
        // The weapon gives its skills back while its node still exists. The gap in the fan closes
        // at the next late update.
        weapon->Release();
        weapon->GetNode().Destroy();
    }
    _equipModelList.Remove(index);
}

void WeaponSlotManager::UpdateWeaponsAnchorPos() {
    // Also keeps the division by the count below from meeting zero.
    if (_equipModelList.IsEmpty()) {
        return;
    }
    const Vec3 forward = _hostPlayer->GetNode().Forward();
    const Vec3 center =
        _hostPlayer->Position() + Math::Flat(forward) * _orderProp_OffsetZ + Math::Up * Weapon::WEAPON_HEIGHT;
    const Quat facing = Math::LookRotation(forward);
    const auto count = static_cast<float>(_equipModelList.Count());
    const float step = _orderProp_Spread * 360.0f / count;

    // Centres the fan on 180 degrees, straight behind the hunter. Three weapons with a spread of
    // 0.5 are 60 degrees apart and stand at 120, 180 and 240; a single one stands at 180.
    float angle = 180.0f - (count - 1.0f) * 0.5f * step;
    for (const auto& [slot, weapon] : _equipModelList) {
        weapon->SetAnchorPos(center + Math::Flat(Math::AngleAxis(angle, Math::Up) * forward) * _orderProp_Radius);
        weapon->SetAnchorQuaternion(facing);
        angle += step;
    }
}

void WeaponSlotManager::ResetWeaponPosImmediately() {
    UpdateWeaponsAnchorPos();
    for (const auto& [slot, weapon] : _equipModelList) {
        weapon->MoveAndRotationAnchorImmediately();
    }
}

void WeaponSlotManager::SyncIdleAnimRate_AllWeapons() {
    for (const auto& [slot, weapon] : _equipModelList) {
        weapon->SyncIdleAnimRate(false);
    }
}

float WeaponSlotManager::GetSubweaponIdleAnimRate(const Weapon& targetWeapon) const {
    constexpr std::string_view Complaint =
        "[WeaponSlotManager.GetCurIdleAnimRate] 장착되지 않은 서브무기의 CurAnimRate를 찾으려 합니다.";
    for (const auto& [slot, weapon] : _equipModelList) {
        if (weapon == &targetWeapon) {
            // With three weapons, slot 1 is two steps ahead of the shared phase: at 0.9 it gets
            // 0.9 + 0.2 = 1.1, wrapped to 0.1.
            const auto slotsBehind = static_cast<float>(std::abs(_equipModelList.Count() - slot));
            return WrapPhase(slotsBehind * C_IDLEANIM_INTERVAL + _idleAnimRate);
        }
    }
    if (_equipModelList.IsEmpty()) {
        Log::Error("{} (서브무기가 하나도 장착되지 않은 상태임)", Complaint);
    } else {
        Log::Error("{} : weaponID={}", Complaint, targetWeapon.Data() != nullptr ? targetWeapon.Data()->id : 0);
    }
    return 0.0f;
}

void WeaponSlotManager::LateUpdate() {
    // A frame of 0.015 seconds adds 0.02, so a full cycle takes `C_IDLEANIM_DURATION`.
    _idleAnimRate = WrapPhase(_idleAnimRate + TimeManager::deltaTime() / C_IDLEANIM_DURATION);
    UpdateWeaponsAnchorPos();
    for (const auto& [slot, weapon] : _equipModelList) {
        if (weapon->CurrentStateKey() == E_WeaponState::Idle) {
            weapon->MoveWithMoveSpeed(weapon->AnchorPos(), IdleFollowSpeedMult);
        }
    }
}

}  // namespace Zentoria::ArcadeWorld::Battle
