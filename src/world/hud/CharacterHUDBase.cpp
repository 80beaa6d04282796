/*
 * Carries a pooled HUD from one owner to the next. While a part shows, the late update moves the
 * HUD to its owner's point on the screen and advances the timers of the bar and the label. Hiding
 * either part ends with a check whether both are gone, and then the HUD goes back to its pool,
 * which undoes the pairing with the owner. Init must come first, since it connects the timers.
 */
#include "world/hud/CharacterHUDBase.h"

#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "runtime/TimeManager.h"
#include "runtime/camera/CameraManager.h"
#include "world/hud/CharacterHUDManager.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

namespace {

constexpr float OffScreenX = 99999.0f;

// The earlier countdown stops first, so that a show without a limit also cancels the limit of the
// one before: 2 counts two seconds afresh, -1 leaves the timer stopped.
void LimitShowTime(GameTimer& timer, float duration) {
    timer.Stop();
    if (duration > 0.0f) {
        timer.StartTimer(duration);
    }
}

}  // namespace

void CharacterHUDBase::Init() {
    if (std::exchange(_isInit, true)) {
        return;
    }
    SetVisible(true);
    _showlevelTextTimer.AddAlarmListener({this, &CharacterHUDBase::HideLVText});
    _showHpBarTimer.AddAlarmListener({this, &CharacterHUDBase::HideHPBar});
    _Init();
    ResetProperties();
}

void CharacterHUDBase::SetOwner(IHUDOwner* owner) {
    if (owner == nullptr) {
        Log::Error("[CharacterHUDBase - SetOwner] owner 가 널입니다!");
        return;
    }
    _owner = owner;
    _ownerId = owner->GetGameObject().InstanceId();
}

void CharacterHUDBase::OnGet() {
    GetNode().SetActive(true);
    ResetProperties();
}

// Hides both parts directly, not through HideHPBar and HideLVText, which would find the HUD empty
// and return it to the pool while it is being lent.
void CharacterHUDBase::ResetProperties() {
    _showHpBarTimer.Stop();
    _hpBar->Hide();
    _showlevelTextTimer.Stop();
    _levelCanvas->SetAlpha(0.0f);
    Park();
    _ResetProperties();
}

void CharacterHUDBase::OnReturn() {
    // Works by the stored id because the owner may already be destroyed. While the pairing lasted,
    // the manager would keep finding this HUD for the old owner.
    CharacterHUDManager::ReleaseHud(std::exchange(_ownerId, 0));
    HideHPBar();
    HideLVText();
    _owner = nullptr;
    Park();
    _OnReturn();
}

void CharacterHUDBase::ReturnToPool() {
    if (IPoolBase* pool = OwnPool()) {
        pool->Return(this);
    }
}

void CharacterHUDBase::ReturnWhenEmpty() {
    if (!_hpBar->Visible() && _levelCanvas->Alpha() == 0.0f) {
        ReturnToPool();
    }
}

void CharacterHUDBase::LateUpdate() {
    if (!_isInit || !IsShow()) {
        return;
    }
    if (!_owner) {
        ReturnToPool();
        return;
    }
    FollowOwner();
    _showHpBarTimer.ElapsedTime(TimeManager::deltaTime());
    _showlevelTextTimer.ElapsedTime(TimeManager::deltaTime());
    _Update();
}

void CharacterHUDBase::FollowOwner() {
    if (_owner) {
        SetPosition_WorldPos(_owner->GetWorldPos_ForHUDShow());
    }
}

void CharacterHUDBase::SetPosition_WorldPos(Vec3 world) {
    const Vec3 viewport = CameraManager::MainCamera()->WorldToViewport(world);
    // Elites wear their labels all over the map: one behind the camera must not show mirrored, nor a far one be drawn.
    constexpr float margin = 0.25f;
    const Vec2 fromCenter = Vec2(viewport) - 0.5f;
    // The viewport runs from 0 to 1: x = 1.2 lies 0.7 from the centre and is kept, while 1.3 lies
    // 0.8 away, beyond the limit of 0.75, and is parked.
    if (viewport.z <= 0.0f || std::max(std::abs(fromCenter.x), std::abs(fromCenter.y)) > 0.5f + margin) {
        Park();
        return;
    }
    GetNode().SetLocalPosition(Vec3(fromCenter * CharacterHUDManager::Instance()->GetNode().GetRect()->Size(), 0.0f));
}

void CharacterHUDBase::Park() {
    if (GetNode().LocalPosition().x != OffScreenX) {
        GetNode().SetLocalPosition({OffScreenX, 0.0f, 0.0f});
    }
}

void CharacterHUDBase::ShowHPBar(float rate, bool skull, float duration) {
    FollowOwner();
    _hpBar->StartShow(rate, skull, duration, {this, &CharacterHUDBase::_HideHPBar});
    _ShowHPBar();
    LimitShowTime(_showHpBarTimer, duration);
}

// After ShowHPBar the hook _HideHPBar runs twice here, first as the bar's own hide callback, so an
// override must bear repetition.
void CharacterHUDBase::HideHPBar() {
    _showHpBarTimer.Stop();
    _hpBar->Hide();
    _HideHPBar();
    ReturnWhenEmpty();
}

void CharacterHUDBase::ShowLVText(int level, std::optional<Color> color, float duration) {
    FollowOwner();
    _levelText->SetText(fmt::format("Lv.{}", level));
    if (color) {
        _levelText->SetColor(*color);
    }
    _levelCanvas->SetAlpha(1.0f);
    LimitShowTime(_showlevelTextTimer, duration);
}

void CharacterHUDBase::HideLVText() {
    _showlevelTextTimer.Stop();
    _levelCanvas->SetAlpha(0.0f);
    _HideLVText();
    ReturnWhenEmpty();
}

bool CharacterHUDBase::IsShow() const {
    return _levelCanvas->Alpha() == 1.0f || _hpBar->Visible();
}

bool CharacterHUDBase::Visible() const {
    return _canvasGroup->Alpha() == 1.0f;
}

void CharacterHUDBase::SetVisible(bool visible) {
    _canvasGroup->SetAlpha(visible ? 1.0f : 0.0f);
}

}  // namespace Zentoria::ArcadeWorld::ForCharacter
