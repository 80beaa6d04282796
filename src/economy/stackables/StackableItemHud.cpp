/*
 * Shows how much of one kind the player owns and keeps that number current. Changes arrive through
 * the `UserCurrencyManager` event, pass the filter in `UpdateUI` and end in the base's `Refresh`.
 * Enabling and disabling put the counter into the helper's registry and take it out again, under
 * the kind held in `_targetItemType`.
 */
#include "economy/stackables/StackableItemHud.h"

#include "data/currency/CurrencyHelper.h"
#include "data/currency/UserCurrencyManager.h"
#include "economy/stackables/StackableItemHelper.h"
#include "runtime/camera/CameraManager.h"
#include "runtime/sound/HapticUtil.h"
#include "runtime/views/UIGroupManager.h"

namespace Zentoria::ArcadeWorld::Stackable {

void StackableItemHud::SetTargetItemType(E_StackableItemType type) {
    // Must come before the assignment, since the registry is searched by the old kind.
    StackableItemHelper::UnRegistItemHud(_targetItemType, *this);
    _targetItemType = type;
    SetIcon(StackableItemHelper::GetItemIcon(type));
    // A disabled counter stays out of the registry; `_AfterEnable` adds it later under the new
    // kind.
    if (IsActiveAndEnabled()) {
        StackableItemHelper::RegistItemHud(type, *this);
    }
}

RectTransform& StackableItemHud::CanvasRect() {
    return UIGroupManager::Instance().GetLayerTransform(UILayerType::RTF_LobbyMain);
}

void StackableItemHud::SetSpreadPoint_WorldPos(Vec3 worldPos) {
    const Camera* camera = CameraManager::MainCamera();
    if (camera == nullptr) {
        Log::Error(
            "[StackableItemHud.SepSpreadPoint_WorldPos] CanvasRect 가 지정되지 않았습니다! "
            "(StackableItemHelper.Regist 를 했는지 확인하세요)");
        return;
    }
    SetSpreadPoint_FromWorld(worldPos, *camera, CanvasRect());
}

void StackableItemHud::UpdateUI(E_StackableItemType type, std::int64_t value) {
    // The event reports changes of every kind. The kind is compared at each call, so a new target
    // needs no new subscription.
    if (type == _targetItemType) {
        Refresh(value, false);
    }
}

void StackableItemHud::_AfterEnable() {
    StackableItemHelper::RegistItemHud(_targetItemType, *this);
}

void StackableItemHud::_BeforeDisable() {
    StackableItemHelper::UnRegistItemHud(_targetItemType, *this);
}

void StackableItemHud::_OnAbsorbParticle() {
    StackableItemHelper::PlayCountingFeedback();
}

void StackableItemHud::PlayHaptic() {
    HapticUtil::Haptic();
}

// The base's callback would give one kind's amount to the counters of every kind.
void StackableItemHud::RegistEvent(const ChangeCallback& /*callback*/) {
    UserCurrencyManager::OnChangeStackableItem += {this, &StackableItemHud::UpdateUI};
    // The event tells only of later changes, so the present amount has to be fetched here.
    Refresh(false);
}

void StackableItemHud::UnregistEvent(const ChangeCallback& /*callback*/) {
    UserCurrencyManager::OnChangeStackableItem -= {this, &StackableItemHud::UpdateUI};
}

std::int64_t StackableItemHud::GetCurrencyValue_FromUserData() const {
    return UserCurrencyManager::GetStackableItemAmount(_targetItemType);
}

std::string StackableItemHud::ValueToString(std::int64_t value) const {
    return CurrencyHelper::ToCurrencyStr(value);
}

}  // namespace Zentoria::ArcadeWorld::Stackable
