/*
 * Keeps the hunter's body in step with the weapon recorded in WeaponManager: models in his hands,
 * idle pose and attack range. Equipping and unequipping both finish by ending his current state. A
 * change of skin is built from the same two tasks, taking the weapon off the old skin and putting
 * it on the new one.
 */
#include "battle/weapons/Weapon.h"
#include "data/statics/WeaponData.h"
#include "engine/animation/Animator.h"
#include "foundation/objects/ObjectUtil.h"
#include "gear/weapons/WeaponManager.h"
#include "world/characters/player/Outfitting.h"
#include "world/characters/player/Player.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

void Player::EquipWeaponTask(const WeaponStatusPtr& weaponStatus) {
    // Skipped during a change of skin, where the field has already been emptied.
    if (_mainWeapon) {
        WeaponManager::UnEquipMainWeapon(false);
    }
    const WeaponData* data = WeaponManager::GetEquipingMainWeaponData();
    // Without weapon data it stops here, and his current state is not ended.
    if (data == nullptr) {
        return;
    }
    UpdateBattleIdleAnim(data);
    UpdateAtkRange(data);

    const Outfitting::HeldWeapon held = Outfitting::PutInHands(*data, *_skin, "Player");
    _mainWeapon = held.main;
    _mainWeapon_AltHand = held.altHand;
    if (_mainWeapon) {
        // Only the main hand is initialised, with him as its owner.
        _mainWeapon->Init(data->id, weaponStatus, this, false);
    }
    TerminateState();
}

void Player::UnEquipMainWeaponTask(const WeaponStatusPtr&) {
    // Null brings back the plain idle pose and the bare-handed range of 1.5.
    UpdateBattleIdleAnim(nullptr);
    UpdateAtkRange(nullptr);
    if (_mainWeapon) {
        _mainWeapon->Release();
    }
    // The fields are null before the models are destroyed, so MainWeapon() does not hand out a
    // dying weapon.
    ObjectUtil::SafeDestroy(std::exchange(_mainWeapon, nullptr));
    ObjectUtil::SafeDestroy(std::exchange(_mainWeapon_AltHand, nullptr));
    TerminateState();
}

bool Player::Visible_Weapon() const {
    return _mainWeapon && _mainWeapon->GetNode().IsActiveSelf();
}

void Player::SetVisible_Weapon(bool visible) {
    for (const Weapon* weapon : {_mainWeapon.Get(), _mainWeapon_AltHand.Get()}) {
        if (weapon != nullptr) {
            weapon->GetNode().SetActive(visible);
        }
    }
}

void Player::UpdateBattleIdleAnim(const WeaponData* data) {
    PlayAnim(data != nullptr ? WeaponManager::GetIdleAnimHash_ByWeaponCategory(data->Category_Enum) : ANIM_HASH_IDLE,
             ANIM_LAYER_IDLEPOSE);
    if (Engine::Animator* animator = Animator()) {
        // Despite its name, the flag tells whether he holds a weapon, not whether he is fighting.
        animator->SetBool("InBattle", data != nullptr);
    }
}

void Player::UpdateAtkRange(const WeaponData* data) {
    _basicCompos->SetAtkRange(data != nullptr ? data->AtkRange : MELEE_RANGE);
}

void Player::ChangeSkin(int costumeID) {
    // If no skin can be made, he keeps the one he wears.
    if (CharacterSkin* skin = Outfitting::CreateSkin(costumeID, GetNode(), "Player")) {
        ChangeSkin(skin);
    }
}

void Player::ChangeSkin(CharacterSkin* newSkin) {
    if (newSkin == nullptr) {
        Log::Error("[Player.ChangeSkin] 바꿀 Skin 이 Null 입니다.");
        return;
    }
    // Fetched first and put back below. The unequip task touches only his body, not the record in
    // WeaponManager, so EquipWeaponTask can still look the weapon up there.
    const WeaponStatusPtr weapon = WeaponManager::GetEquipingMainWeaponStatus();
    UnEquipMainWeaponTask(weapon);
    _skin->GetNode().SetActive(false);
    _skin->GetNode().Destroy();
    _skin = newSkin;
    _skin->Init(this);
    // Must follow the swap, since the weapon is placed in the hands of whatever _skin then refers
    // to.
    EquipWeaponTask(weapon);

    // The new animator starts at rest, and the portal's clip is the only way out of its state.
    _isMoving = false;
    if (CurrentStateKey() == E_UnitState::EnterHomePortal) {
        PlayAnim(ANIM_HASH_ENTERPORTAL, ANIM_LAYER_STATE);
    }
}

}  // namespace Zentoria::ArcadeWorld::ForCharacter
