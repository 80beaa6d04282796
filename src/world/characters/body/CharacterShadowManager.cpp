/*
 * Keeps a unit's shadow on the ground by casting a ray down through the unit when its centre has
 * moved, and picks which partner ring is lit. `LateUpdate` does nothing until `Init` has bound the
 * host.
 */
#include "world/characters/body/CharacterShadowManager.h"

#include "engine/physics/Physics.h"
#include "world/characters/CharacterBase.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

namespace {

// The ray starts 2 above the host's position and is 20 long, so it finds ground from 2 above that
// position to 18 below it.
constexpr float GroundRayHeight = 2.0f;
constexpr float GroundRayLength = 20.0f;

}  // namespace

void CharacterShadowManager::Init(CharacterBase& host) {
    // `std::exchange` sets the flag and returns its old value, so only the first call takes
    // effect; a later one does not change the host.
    if (std::exchange(_isInit, true)) {
        return;
    }
    _hostCharacter = host;
    HidePartnerRing();
    _tf_anchor->SetLocalPosition(Math::Up * _height_Shadow);
    SetVisible_Shadow(true);
}

void CharacterShadowManager::Start() {
    if (!_shadow) {
        Log::Error("BattleShadowManager : 그림자 오브젝트 연결이 안되있습니다!!");
    }
    HasAnchorOrReport();
}

void CharacterShadowManager::LateUpdate() {
    if (!_isInit) {
        return;
    }
    const Vec3 center = _hostCharacter->TF_Center().Position();
    if (Math::Equal(center, _lastHostPos)) {
        return;
    }
    // Stored before the ray is cast, so after a miss the shadow stays where it is and the next try
    // waits until the centre moves again.
    _lastHostPos = center;
    if (const auto hit = Physics::Raycast(_hostCharacter->Position() + Math::Up * GroundRayHeight, Math::Down,
                                          GroundRayLength, Layers::Mask(CharacterBase::HASH_GroundLayer))) {
        ForceUpdateShadowPos(hit->point);
    }
}

void CharacterShadowManager::ForceUpdateShadowPos(Vec3 worldPos) {
    _tf_anchor->SetPosition(worldPos + Math::Up * _height_Shadow);
}

float CharacterShadowManager::Size_Shadow() const {
    return HasAnchorOrReport() ? _tf_anchor->LocalScale().x : -1.0f;
}

void CharacterShadowManager::SetSize_Shadow(float size) {
    if (HasAnchorOrReport()) {
        // Only the extent along the ground changes; the height scale stays 1. `Size_Shadow` reads
        // the x scale back.
        _tf_anchor->SetLocalScale({size, 1.0f, size});
    }
}

void CharacterShadowManager::ShowPartnerRing(E_UnitSize unitSize) {
    // `ShowOnlyRing` takes `Unknown` as the order to hide the rings, so it is refused here: a bad
    // size leaves them as they are.
    if (unitSize == E_UnitSize::Unknown || !Enum::IsDefined(unitSize)) {
        Log::Warning("[{} - {}] 지원하지 않는 UnitSize입니다! {}", "CharacterShadowManager", "ShowPartnerRing",
                     unitSize);
        return;
    }
    ShowOnlyRing(unitSize);
}

void CharacterShadowManager::ShowOnlyRing(E_UnitSize unitSize) {
    // Each ring is on only if its size is the one asked for. Medium thus turns the small and large
    // rings off, and `Unknown` matches none.
    const auto show = [unitSize](Node* ring, E_UnitSize size) {
        if (ring != nullptr) {
            ring->SetActive(size == unitSize);
        }
    };
    show(_tf_partnerRing_S, E_UnitSize::Small);
    show(_tf_partnerRing_M, E_UnitSize::Medium);
    show(_tf_partnerRing_L, E_UnitSize::Large);
}

bool CharacterShadowManager::HasAnchorOrReport() const {
    if (!_tf_anchor) {
        Log::Error("BattleShadowManager : (_tf_anchor) 그림자 오브젝트 연결이 안되있습니다!!");
    }
    return _tf_anchor != nullptr;
}

}  // namespace Zentoria::ArcadeWorld::ForCharacter
