/*
 * Passes the hunter's health and level to the display above his head, and runs the level-up show.
 * Damage and healing both refresh the bar through UpdateHPBar, which obeys the visibility flag. A
 * level-up holds the camera from the start of its effect until the routine finishes, while the new
 * stats and the full heal apply at once.
 */
#include "battle/numbers/DmgFontManager.h"
#include "data/currency/UserCurrencyManager.h"
#include "data/statics/SoundData.h"
#include "engine/particles/ParticleSystem.h"
#include "meta/quests/MainQuestView.h"
#include "runtime/SO_ConfigData.h"
#include "runtime/camera/CameraManager.h"
#include "runtime/sound/SoundManager.h"
#include "runtime/views/ViewManager.h"
#include "world/characters/player/Player.h"
#include "world/hud/CharacterHUDManager.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

namespace {

constexpr float FullBarSeconds = 2.5f;
// For the level text; the health bar uses Forever instead.
constexpr float NoTimeLimit = -1.0f;

}  // namespace

void Player::ShowHPBar(float turnOffTime) {
    CharacterHUDManager::ShowHPBar(*this, HpRate(), false, turnOffTime);
}

void Player::HideHPBar() {
    CharacterHUDManager::HideHPBar(*this);
}

void Player::UpdateHPBar() {
    // While the bar is switched off, neither damage nor healing brings it back. ShowHPBar itself
    // does not ask the flag.
    if (_visible_HPBar) {
        ShowHPBar(_hp == MaxHp() ? FullBarSeconds : Forever);
    }
}

void Player::ShowLvText(bool showFX) {
    CharacterHUDManager::ShowLVText(*this, UserCurrencyManager::Level(), NoTimeLimit);
    if (showFX) {
        CharacterHUDManager::ShowPlayerLevelUpFX(*this);
    }
}

void Player::HideLvText() {
    CharacterHUDManager::HideLVText(*this);
}

void Player::ShowPlayerHud(float turnOffTime) {
    CharacterHUDManager::ShowPlayerHud(*this, HpRate(), false, UserCurrencyManager::Level(), turnOffTime);
}

void Player::DeleteHUD() {
    CharacterHUDManager::DeleteHUD(*this);
}

void Player::SetVisible_HPBar(bool visible) {
    _visible_HPBar = visible;
    // Shown without a limit even at full health; the next UpdateHPBar then sets 2.5 seconds if he
    // is whole.
    visible ? ShowHPBar(Forever) : HideHPBar();
}

void Player::SetVisible_LVText(bool visible) {
    _visible_LVText = visible;
    visible ? ShowLvText(false) : HideLvText();
}

void Player::_OnDamaged(std::int64_t amount, CharacterBase*, bool isCrit, bool, bool isSubWeaponAttack) {
    UpdateHPBar();
    DmgFontManager::CreateDmgFont(*this, amount, isCrit, isSubWeaponAttack);
    CreateEffect(SO_ConfigData::Instance().Player_HitFx_Key);
}

void Player::_OnHealed(std::int64_t amount, bool showFont) {
    UpdateHPBar();
    if (showFont) {
        DmgFontManager::CreateHealFont(*this, amount);
    }
}

void Player::ChangeLevel(int levelValue) {
    PlayLevelUpFx(levelValue);
    // Before the heal, so that he is filled up to the recalculated maximum. The level text reads
    // UserCurrencyManager, which must therefore already hold the new level.
    RecalculateOriginStat();
    HealFullHp();
}

void Player::PlayLevelUpFx(int /*level*/) {
    // An earlier show still running would otherwise release the camera in the middle of this one.
    _animLevelUp.Stop();
    CameraManager::SetIsWaitMove(true);
    _animLevelUp = StartRoutine(Co_LevelUp());
}

Routine Player::Co_LevelUp() {
    if (_levelUpFX) {
        _levelUpFX->GetNode().SetActive(true);
        _levelUpFX->Play();
    }
    ShowLvText(true);
    SoundManager::PlaySfx(SoundData::LevelUp);

    co_await NextFrame();
    // Ends with the HUD effect or the particles, whichever finishes first. Without particles it
    // ends after the single frame above.
    while (!CharacterHUDManager::FinishPlayerLevelUp(*this) && _levelUpFX && _levelUpFX->IsAlive()) {
        co_await NextFrame();
    }
    // A boss's death brings both a level and this popup, behind which the next gate must not open unseen.
    if (!ViewManager::GetView<MainQuestView>()->GetNode().IsActiveSelf()) {
        // Skipped while the popup is open, so the hold on the camera then outlasts this routine.
        CameraManager::SetIsWaitMove(false);
    }
}

}  // namespace Zentoria::ArcadeWorld::ForCharacter
