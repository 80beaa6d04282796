/*
 * Plays the animated parts of the draw result screen: the card's appearance, the swap into a slot,
 * the drain of level costs and the flight into storage. The sequences are coroutines that wait on
 * animator states or on a flag set by OnAbsorbParticle, and the appearance and the swap end in
 * RefreshUI, which replaces the temporary texts. StopEffects and FinishEquipFx cut sequences
 * short.
 */
#include <map>

#include "data/statics/SoundData.h"
#include "economy/stackables/StackableItemHelper.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Sprite.h"
#include "foundation/currency/CurrencyEffector.h"
#include "gear/result/WeaponEquipmentView.h"
#include "gear/weapons/WeaponManager.h"
#include "runtime/sound/SoundManager.h"

namespace Zentoria::ForWeapon {

namespace {

constexpr std::int64_t MostParticlesOfAKind = 10;
constexpr float StoreVolume = 0.6f;

}  // namespace

// No rarity just hides them all. The list is indexed by the rarity's number, so its order must
// follow the enum.
void WeaponEquipmentView::ShowAppearEffect(std::optional<E_Rarity> rarity) {
    for (Node* effect : _appearEffects) {
        effect->SetActive(false);
    }
    if (rarity) {
        _appearEffects.at(Enum::ToInt(*rarity))->SetActive(true);
    }
}

void WeaponEquipmentView::StopEffects() {
    StopAllRoutines();
    _inputTimer.RemoveAllAlarmListener();
    _effector->HideAllParticle();
    _pulse->Stop();
    _animator->SetEnabled(false);
    _storeAnimator->Play("Idle");
    _storeWeaponForm->SetVisible(false);
}

void WeaponEquipmentView::OnAbsorbParticle() {
    _hasParticleArrived = true;
    // The flag above is set by every arrival, but the pulse starts again only once the interval
    // has run out.
    if (_pulseTimer.TimeOver()) {
        _pulseTimer.StartTimer(_intervalCostDrainTime);
        _pulse->Play();
    }
}

Routine WeaponEquipmentView::Co_Appear() {
    _animator->SetEnabled(true);
    _animator->Play("WeaponGacha");
    _animator->Advance(0.0f);
    co_await WaitUntil([this] { return _animator->NormalizedTime() >= 1.0f; });
    _animator->Play("WeaponGacha_Default");
    _animator->SetEnabled(false);
    RefreshUI();
}

// The new weapon lands in the slot at level 1, and then is seen to take over the old one's levels.
Routine WeaponEquipmentView::EquipFx() {
    const WeaponStatusPtr weapon = SlotWeapon();
    _currentForm->SetTextLevel(1);
    _currentForm->SetTextDPS(weapon->OriginDPS());
    _animator->SetEnabled(true);
    _animator->Play("WeaponGacha_Swap");
    co_await WaitUntil([this] { return _animator->HasFinished("WeaponGacha_Swap"); });
    _animator->SetEnabled(false);

    // The gained record keeps the level from the draw. If the slot's weapon now has that same
    // level, there is nothing to count up and the card is refreshed directly.
    if (weapon->Level() != _gainWeaponInfo.Level()) {
        co_await ExchangeWeaponLevelFx(weapon->Level());
        co_await ChangeDpsFx();
    }
    RefreshUI();
}

// The exchange writes into the current card, which another slot's weapon is about to take over.
void WeaponEquipmentView::FinishEquipFx() {
    if (!_equipCor.IsRunning()) {
        return;
    }
    _equipCor.Stop();
    _effector->HideAllParticle();
    _pulse->Stop();
    _animator->SetEnabled(true);
    // Starts the clip at its end, and the zero advance applies that pose before the animator is
    // switched off, so the card is not left halfway through the swap.
    _animator->Play("WeaponGacha_Swap", -1, 1.0f);
    _animator->Advance(0.0f);
    _animator->SetEnabled(false);
}

Routine WeaponEquipmentView::ExchangeWeaponLevelFx(int curLevel) {
    _effector->HideAllParticle();
    std::map<E_StackableItemType, int> particles;  // Gold first, then the scrolls upward.
    for (const auto& [type, amount] : WeaponManager::GetRequireTotalLevelCosts(curLevel)) {
        if (amount > 0) {
            // The minimum is taken before the cast, so a huge price still fits an int. Costs of 3
            // and 5000 give 3 and 10 particles.
            particles[type] = static_cast<int>(std::min(amount, MostParticlesOfAKind));
        }
    }
    for (const auto& [type, count] : particles) {
        const SpritePtr icon = StackableItemHelper::GetItemIcon(type);
        _effector->Play(icon, icon ? icon->NativeSize() : Vec2(), count, {});
    }
    // With no costs no particle would ever arrive, so the wait must be already satisfied.
    // Otherwise the first arrival ends it, not the last.
    _hasParticleArrived = particles.empty();
    co_await WaitUntil([this] { return _hasParticleArrived; });
}

Routine WeaponEquipmentView::ChangeDpsFx() {
    // The fraction stays below 1, so the final values are left to the RefreshUI that follows in
    // EquipFx. Halfway through, level 9 reads 4.
    for (float elapsed = 0.0f; elapsed < _dpsAnimTime; elapsed += Time::Delta()) {
        const float t = elapsed / _dpsAnimTime;
        _currentForm->SetTextLevel(Math::Truncate(t * static_cast<float>(_currentForm->Level())));
        _currentForm->SetTextDPS(Math::Truncate<std::int64_t>(t * static_cast<float>(_currentForm->DPS())));
        co_await NextFrame();
    }
}

Routine WeaponEquipmentView::Co_Store() {
    SoundManager::PlaySfx(SoundData::UI_ThrowAndGet, StoreVolume);
    GO_Popup->SetActive(false);
    _storeAnimator->Play("Get");
    // The lobby buttons work again while the storing animation still plays; the view hides itself
    // after that.
    WeaponEquipmentViewController::LobbyButtonsEnable(true);
    co_await WaitUntil([this] { return !_storeAnimator->IsInState("Get"); });
    Hide();
}

}  // namespace Zentoria::ForWeapon
