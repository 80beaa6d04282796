/*
 * Keeps the hit points of an object that is worked with a tool, and lets it grow back after a
 * wait. Start registers the object under its collider's id, which is how Identify finds it from a
 * touch. Blows arrive through TryHarvest; when enough have landed, a hit point goes, the skin
 * changes, items fly out and the wait starts afresh. SetHp is the way to change hit points, as it
 * keeps the skin, work area and obstacle in step.
 */
#include "economy/interaction/HarvestableObject.h"

#include <array>

#include "battle/BattleManager.h"
#include "economy/interaction/InteractionPlace.h"
#include "economy/stackables/StackableItemHelper.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "runtime/Exrensions.h"
#include "runtime/sound/SoundManager.h"

namespace Zentoria::ArcadeWorld::Interaction {

namespace {

constexpr int ANIM_HASH_TREMBLE = AnimationHash("Tremble");
/// Sinking the work area, rather than switching it off, makes the hunter leave it.
constexpr float SunkenPlaceHeight = -5.0f;

}  // namespace

OrderedMap<ObjectId, Ref<HarvestableObject>>& HarvestableObject::IdentifierDict() {
    static OrderedMap<ObjectId, Ref<HarvestableObject>> objects;
    return objects;
}

HarvestableObject* HarvestableObject::Identify(const Collider* collider) {
    // Gives null for a null collider as well as for one that was never registered.
    return collider != nullptr ? IdentifierDict().ValueOr(collider->InstanceId()).Get() : nullptr;
}

void HarvestableObject::Start() {
    IdentifierDict().Set(_col.Id(), this);
    _interactionPlace->SetInteractionType(_interactionType);
    _interactionPlace->SetIsSetLookingTarget(_setLookingTarget);
    _interactionPlace->Init();
    SetHp(_maxHp);
    _cur_DurationHP = _maxDurationPerHP;
    SetIsEnable(_isEnable);
}

// Before Start has registered the object, Identify does not find it, so no regrowth begins while
// the hit points are not yet set.
void HarvestableObject::OnEnable() {
    // Being switched off ended the wait for regrowth.
    if (_curHP < _maxHp && Identify(_col) == this) {
        RestartRefill();
    }
}

void HarvestableObject::OnDestroy() {
    IdentifierDict().Remove(_col.Id());
    _interactionPlace->Release();
}

void HarvestableObject::SetIsEnable(bool enable) {
    _isEnable = enable;
    _interactionPlace->SetIsEnable(enable);
}

void HarvestableObject::SetHp(int hp) {
    _curHP = std::max(hp, 0);
    UpdateSkin_Hp();
}

void HarvestableObject::UpdateSkin_Hp() {
    const int count = static_cast<int>(_fullToEmptySkin.size());
    // Skins run from full to empty. With four, 3 hit points show skin 0 and none show skin 3; more
    // than 3 still show skin 0.
    const int shown = std::max(count - 1 - _curHP, 0);
    for (int skin = 0; skin < count; ++skin) {
        _fullToEmptySkin[skin]->SetActive(skin == shown);
    }
    Exrensions::SetLocalY(_interactionPlace->GetNode(), _curHP > 0 ? 0.0f : SunkenPlaceHeight);
    if (_obstacle) {
        _obstacle->SetEnabled(_curHP > 0);
    }
}

bool HarvestableObject::TryDecreaseHp() {
    // Counts blows toward the next hit point. If _maxDurationPerHP is 3, two blows return false
    // and the third takes the point; at 1 or less, each blow takes one.
    if (--_cur_DurationHP > 0) {
        return false;
    }
    SetHp(_curHP - 1);
    _cur_DurationHP = _maxDurationPerHP;
    return true;
}

bool HarvestableObject::TryHarvest() {
    if (IsHarvestComplete()) {
        return false;
    }
    // Only a blow that costs a hit point yields items and restarts the wait. Lighter ones still
    // return true, so the tool's haptic answers them too.
    if (TryDecreaseHp()) {
        PlayHarvestAnim();
        PlayHarvestSound();
        RestartRefill();
        StackableItemHelper::SpitOutFromHarvestableObject(_stackableItemType, _increaseAmount_Per_EatSingleItem,
                                                          _rewardItemCount_Per_SingleHarvest, PivotPosition(), true);
    }
    return true;
}

// Counts as a blow but gives no items, sound or animation, and does not ask whether the harvest is
// complete; SetHp keeps the points from falling below zero.
void HarvestableObject::DecreaseHp() {
    if (TryDecreaseHp()) {
        RestartRefill();
    }
}

Vec3 HarvestableObject::PivotPosition() const {
    return (_harvestFXPivot ? *_harvestFXPivot : GetNode()).Position();
}

void HarvestableObject::PlayHarvestAnim() {
    if (_animator) {
        _animator->Play(ANIM_HASH_TREMBLE);
    }
    if (!_harvestFXKey.empty()) {
        BattleManager::CreateEffect(_harvestFXKey, PivotPosition(), Math::Forward);
    }
}

void HarvestableObject::PlayHarvestSound() const {
    // Two sounds are chosen between at random; the first may also stand alone.
    if (_harvestSound1 && _harvestSound2) {
        SoundManager::PlayRandomSfx(1.0f, 1.0f, SoundManager::DefaultLimit, std::array{_harvestSound1, _harvestSound2});
    } else if (_harvestSound1) {
        SoundManager::PlaySfx(_harvestSound1);
    }
}

void HarvestableObject::RestartRefill() {
    _refillCor.Stop();
    // On an inactive node no wait is started; OnEnable begins it anew, at its full length.
    if (GetNode().IsActiveInHierarchy()) {
        _refillCor = StartRoutine(Co_Refill());
    }
}

Routine HarvestableObject::Co_Refill() {
    co_await WaitSeconds(_refillDuration);
    RefillSingleHp();
}

// Restores all hit points in one step: an object at 1 of 3 goes straight to 3.
void HarvestableObject::RefillSingleHp() {
    if (_curHP < _maxHp) {
        SetHp(_maxHp);
    }
}

}  // namespace Zentoria::ArcadeWorld::Interaction
