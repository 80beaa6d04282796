/*
 * Runs one floating number from its start to its return to the pool. `Show` resets the clock,
 * text, anchor and offsets, then `LateUpdate` places the number again in each frame until
 * `_hideTime` has passed.
 */
#include "battle/numbers/DmgFont.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "runtime/NumberFormat.h"
#include "runtime/camera/CameraManager.h"
#include "runtime/views/UIGroupManager.h"
#include "world/characters/player/Player.h"

namespace Zentoria::ArcadeWorld::Battle {

namespace {

// Canvas units.
constexpr float Lift = 10.0f;
constexpr float LiftOnHunter = -11.0f;
constexpr float LiftOfCritical = 20.0f;
constexpr float SideScatter = 10.0f;

}  // namespace

const int DmgFont::ANIM_HASH_LEFT = AnimationHash("Left");
const int DmgFont::ANIM_HASH_RIGHT = AnimationHash("Right");

void DmgFont::SetIsVisible(bool isVisible) {
    _canvasGroup->SetAlpha(isVisible ? 1.0f : 0.0f);
    _isVisible = isVisible;
}

void DmgFont::OnGet() {
    GetNode().SetActive(true);
    SetIsVisible(true);
}

void DmgFont::PlayAnim(int hash) {
    _anim->Play(hash);
}

void DmgFont::Show(CharacterBase& hitUnit, std::int64_t dmgAmount, bool isCrit) {
    // The newest number of its style draws over the older ones, which its chip then hides.
    GetNode().SetAsLastSibling();
    SetIsVisible(true);
    _pastTime = 0.0f;
    _anim->Rebind();
    _TXT_Dmg->SetText(Exrensions::To1000KFormat(dmgAmount));
    // Kept as the anchor for numbers that do not follow, and as the fallback when the followed
    // unit is gone.
    _createdPos = hitUnit.Skin().TF_OverHead().Position();
    _targetUnit = hitUnit;
    // Must run before `UpdatePosition`, which reads the offsets chosen here. Placing the number at
    // once keeps a reused one from standing where its last use ended.
    ShowTask(hitUnit, isCrit);
    UpdatePosition();
}

void DmgFont::ShowTask(const CharacterBase& hitUnit, bool isCrit) {
    GetNode().SetLocalScale(1.0f);
    // The parts add up: a critical hit on the hunter gives 10 - 11 + 20 = 19, a plain one -1, and
    // a critical hit on another unit 30.
    _offsetY = Lift + (&hitUnit == Player::Existing() ? LiftOnHunter : 0.0f) + (isCrit ? LiftOfCritical : 0.0f);
    _offsetX = Random().Range(-SideScatter, SideScatter);
}

void DmgFont::UpdatePosition() {
    const Camera& camera = *CameraManager::MainCamera();
    const Vec3 world = _isFollowTarget && _targetUnit ? _targetUnit->TF_Center().Position() : _createdPos;
    const Vec2 onScreen = Vec2(camera.WorldToScreen(world)) / Vec2(camera.PixelSize());
    const Vec2 canvas = UIGroupManager::Instance().GetLayerTransform(UILayerType::RTF_LobbyMain).Size();
    // Subtracting 0.5 moves the origin to the middle of the canvas: at 0.75 of the screen's width,
    // a canvas 1000 wide gives 250, plus `_offsetX`.
    GetNode().SetLocalPosition({Vec2(_offsetX, _offsetY) + (onScreen - 0.5f) * canvas, 0.0f});
}

void DmgFont::LateUpdate() {
    // Waiting numbers stay active, so this runs for them too. Without the check they would be
    // returned to the pool again and again.
    if (!_isVisible) {
        return;
    }
    _pastTime += Time::Delta();
    if (_pastTime <= _hideTime) {
        UpdatePosition();
    } else if (IPoolBase* pool = OwnPool()) {
        pool->Return(this);
    }
}

}  // namespace Zentoria::ArcadeWorld::Battle
