/*
 * Keeps one display model of the hunter in step with his costume and main weapon.
 * CreateStaticInstance loads it once and Init subscribes it to the managers' events. From then on
 * a costume change swaps the skin and arms it again, and a weapon change swaps the held models and
 * the idle pose. Release takes back the subscriptions that Init made.
 */
#include "world/characters/player/PreviewPlayer.h"

#include "battle/weapons/Weapon.h"
#include "data/statics/WeaponData.h"
#include "engine/animation/Animator.h"
#include "engine/render/Texture.h"
#include "foundation/objects/ObjectUtil.h"
#include "gear/costumes/CostumeManager.h"
#include "gear/weapons/WeaponManager.h"
#include "world/characters/CharacterBase.h"
#include "world/characters/player/Outfitting.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

namespace {

constexpr Vec3 FarAway{10000.0f, 10000.0f, 10000.0f};
constexpr int PictureSide = 512;
constexpr int PoseLayer = CharacterBase::ANIM_LAYER_IDLEPOSE;

const WeaponData* RowOf(const WeaponStatus* status) {
    return status != nullptr ? WeaponData::Get(status->WeaponId()) : nullptr;
}

}  // namespace

PreviewPlayer* PreviewPlayer::CreateStaticInstance() {
    if (_instance) {
        return _instance;
    }
    // A failed load leaves _instance empty, so the next call tries again.
    _instance = ObjectUtil::LoadAndInstantiate<PreviewPlayer>(PATH_INSTANCE, nullptr, FarAway);
    if (!_instance) {
        Log::Error("[PlayerPreview - Instance] ({})에 원본 파일이 존재하지 않습니다.", PATH_INSTANCE);
        return nullptr;
    }
    // The model has to survive scene changes, as the static reference and the event handlers go on
    // using it.
    _instance->GetNode().KeepAcrossScenes();
    _instance->Init();
    return _instance;
}

TexturePtr PreviewPlayer::Picture() {
    // Made on the first call and then shared, so all screens show the same target.
    static const TexturePtr picture = Texture::MakeTarget(PictureSide, PictureSide);
    return picture;
}

void PreviewPlayer::Init() {
    CostumeManager::OnChangeCostume += {this, &PreviewPlayer::ChangeSkin};
    WeaponManager::OnEquipMainWeapon += {this, &PreviewPlayer::EquipMainWeapon};
    WeaponManager::OnUnequipMainWeapon += {this, &PreviewPlayer::UnEquipMainWeapon};
}

// Must mirror Init entry by entry; a handler left behind would still be called for this object.
void PreviewPlayer::Release() {
    CostumeManager::OnChangeCostume -= {this, &PreviewPlayer::ChangeSkin};
    WeaponManager::OnEquipMainWeapon -= {this, &PreviewPlayer::EquipMainWeapon};
    WeaponManager::OnUnequipMainWeapon -= {this, &PreviewPlayer::UnEquipMainWeapon};
}

void PreviewPlayer::ShowPreview() {
    // The node is switched on first, because PlayAnim skips a hidden one and the pose would be
    // lost.
    GetNode().SetActive(true);
    UpdateBattleIdleAnim(WeaponManager::GetEquipingMainWeaponStatus().get());
}

// The new skin is made before the old one goes, so a failed creation leaves the present model
// standing.
void PreviewPlayer::ChangeSkin(int costumeID) {
    CharacterSkin* skin = Outfitting::CreateSkin(costumeID, GetNode(), "PreviewPlayer");
    if (skin == nullptr) {
        return;
    }
    if (_skin) {
        _skin->GetNode().SetActive(false);
        _skin->GetNode().Destroy();
    }
    _skin = skin;
    _animator = skin->Anim();
    // The held models belonged to the old skin, so the weapon has to be put into the new hands.
    EquipMainWeapon(WeaponManager::GetEquipingMainWeaponStatus());
}

void PreviewPlayer::EquipMainWeapon(const WeaponStatusPtr& weaponStatus) {
    const WeaponData* data = RowOf(weaponStatus.get());
    // Checked before anything is destroyed: an empty status or an unknown weapon keeps the present
    // models. A weapon that arrives before there is a skin is picked up by ChangeSkin later.
    if (data == nullptr || !_skin) {
        return;
    }
    DestoryMainWeapon();
    UpdateBattleIdleAnim(weaponStatus.get());
    const Outfitting::HeldWeapon held = Outfitting::PutInHands(*data, *_skin, "PreviewPlayer");
    _mainWeapon = held.main;
    _mainWeaponAltHand = held.altHand;
}

void PreviewPlayer::UnEquipMainWeapon(const WeaponStatusPtr&) {
    DestoryMainWeapon();
    PlayAnim(CharacterBase::ANIM_HASH_IDLE, PoseLayer, 0.0f);
}

void PreviewPlayer::UpdateBattleIdleAnim(const WeaponStatus* status) {
    if (const WeaponData* data = RowOf(status)) {
        PlayAnim(WeaponManager::GetIdleAnimHash_ByWeaponCategory(data->Category_Enum), PoseLayer, 0.0f);
        if (_animator) {
            _animator->SetBool("InBattle", true);
        }
    }
}

void PreviewPlayer::DestoryMainWeapon() {
    // The field is emptied before its model is destroyed, so a repeated call finds null and no
    // dead weapon is kept.
    ObjectUtil::SafeDestroy(std::exchange(_mainWeapon, nullptr));
    ObjectUtil::SafeDestroy(std::exchange(_mainWeaponAltHand, nullptr));
}

// A missing animator is an error, while a hidden node is normal and passes silently. That is why
// ShowPreview asks for the pose again.
void PreviewPlayer::PlayAnim(int stateHashName, int layer, float normalizedTime) {
    if (!_animator) {
        Log::Error("Unit의 Animator 가 null 입니다! : {}", GetNode().Name());
    } else if (GetNode().IsActiveInHierarchy()) {
        _animator->Play(stateHashName, layer, normalizedTime);
    }
}

}  // namespace Zentoria::ArcadeWorld::ForCharacter
