/*
 * Changes the colours and materials of a unit's renderers and switches its bodies between
 * animation and ragdoll. `Init` records the emission and base colour of each renderer by its id,
 * and the resets read these records back, so it has to run before a colour is first changed. A hit
 * sets the emission and starts a routine that restores it later.
 */
#include "world/characters/body/CharacterSkin.h"

#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "foundation/flow/CoroutineUtil.h"
#include "runtime/SO_ConfigData.h"
#include "world/characters/body/UnitAnimEventCatcher.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

template <class Visit>
void CharacterSkin::ForEachRenderer(Visit visit) const {
    // Both lists are walked in turn and empty slots are skipped, so visitors need no null check.
    for (const auto* renderers : {&_allRenderers, &_additionalRenderers}) {
        for (Renderer* renderer : *renderers) {
            if (renderer != nullptr) {
                visit(*renderer);
            }
        }
    }
}

bool CharacterSkin::Init(CharacterBase* hostUnit) {
    // The check comes before the recording: a skin that fails here has no stored colours, and its
    // resets use their fallbacks.
    if (!_animEventCatcher) {
        Log::Error("[CharacterSkin] AnimEventCatcher 가 Null 입니다! : gameObject={}", GetNode().Name());
        return false;
    }
    _animEventCatcher->SetHostUnit(hostUnit);
    RecordColors(_allRenderers, "_allRenderers");
    RecordColors(_additionalRenderers, "_additionalRenderers");
    return true;
}

void CharacterSkin::RecordColors(std::span<const Ref<Renderer>> renderers, std::string_view listName) {
    for (const Renderer* renderer : renderers) {
        if (renderer == nullptr) {
            Log::Error("CharacterSkin에 {} 에 null 이 있습니다!! : {}", listName, GetNode().Name());
            continue;
        }
        _emission_OriginColor_Dict.TryAdd(renderer->InstanceId(), renderer->Emission());
        _base_OriginColor_Dict.TryAdd(renderer->InstanceId(), renderer->GetColor());
    }
}

void CharacterSkin::SetVisible(bool enable) {
    GetNode().SetActive(enable);
    if (!enable) {
        _hitFxCor.Stop();
        // The stopped routine can no longer restore the emission, so it is done here; otherwise
        // the skin would come back still lit.
        if (_isChangedEmission) {
            ReSetEmissionColorDefault();
        }
    }
}

void CharacterSkin::SetWeaponVisible(bool visible) {
    if (_tf_WeaponAnchor) {
        _tf_WeaponAnchor->SetActive(visible);
    }
}

void CharacterSkin::StartHitMaterialFx() {
    if (!GetNode().IsActiveInHierarchy()) {
        return;
    }
    // The old wait must end first, or it would cut the new flash short. With a duration of 0.2
    // seconds and a second hit at 0.1, the light goes out at 0.3, not at 0.2.
    _hitFxCor.Stop();
    SetEmissionColorToAllRenderers(SO_ConfigData::Instance().Enemy_Hit_Material_Color);
    _hitFxCor = StartRoutine(Co_HitMaterialFx());
}

Routine CharacterSkin::Co_HitMaterialFx() {
    co_await CoroutineUtil::WaitForSeconds(SO_ConfigData::Instance().Enemy_Hit_FX_DurationTime);
    ReSetEmissionColorDefault();
}

void CharacterSkin::SetEmissionColorToAllRenderers(Color color) {
    // Set for a colour given from outside as well as for a hit, so hiding the skin undoes both.
    _isChangedEmission = true;
    ForEachRenderer([color](Renderer& renderer) { renderer.SetEmission(color); });
}

void CharacterSkin::ReSetEmissionColorDefault() {
    _isChangedEmission = false;
    ForEachRenderer([this](Renderer& renderer) {
        // A renderer without a record falls back to black, which means no glow.
        renderer.SetEmission(_emission_OriginColor_Dict.ValueOr(renderer.InstanceId(), Color::Black()));
    });
}

void CharacterSkin::SetBaseColorToAllRenderers(Color color) {
    ForEachRenderer([color](Renderer& renderer) { renderer.SetColor(color); });
}

void CharacterSkin::ReSetBaseColorDefault() {
    ForEachRenderer([this](Renderer& renderer) {
        renderer.SetColor(_base_OriginColor_Dict.ValueOr(renderer.InstanceId(), Color::White()));
    });
}

void CharacterSkin::ResetAllMaterials() {
    ReSetEmissionColorDefault();
    ReSetBaseColorDefault();
}

void CharacterSkin::SetMaterialToAllRenderers(const Material& mat) {
    ForEachRenderer([&mat](Renderer& renderer) { renderer.SetMaterial(mat); });
}

void CharacterSkin::SetBodyMaterial(const Material& mat) {
    if (_bodyRenderer) {
        _bodyRenderer->SetMaterial(mat);
    } else {
        Log::Error("[CharacterSkin.SetBodyColor] Body 렌더러를 찾을 수 없습니다.");
    }
}

void CharacterSkin::SetEnableRagdoll(bool enable) {
    // The flag starts false, so disabling a ragdoll that was never enabled returns here and leaves
    // the bodies as the template set them.
    if (std::exchange(_enableRagdoll, enable) == enable) {
        return;
    }
    for (RigidBody* body : _ragdollRigidbodys) {
        if (body == nullptr) {
            continue;
        }
        // Motion is cleared while the body is still dynamic, so no speed from this fall is left
        // over for the next one.
        if (!enable) {
            body->SetVelocity(Math::Zero);
            body->SetAngularVelocity(Math::Zero);
        }
        body->SetKinematic(!enable);
        body->SetUseGravity(enable);
    }
}

void CharacterSkin::Ragdollify(Vec3 force) {
    // The animator has to let go of the pose before physics moves the bodies; `ResetRagdoll` turns
    // it on again.
    _anim->SetEnabled(false);
    SetEnableRagdoll(true);
    for (RigidBody* body : _ragdollRigidbodys) {
        if (body != nullptr) {
            // Each body gets the full impulse, not a share of it: ten bodies receive ten times
            // `force` in total.
            body->AddImpulse(force);
        }
    }
}

void CharacterSkin::AddForceToRagdoll(Vec3 force) {
    // Only the hip is pushed, and only while the ragdoll is on.
    if (auto* body = _tf_HipTransform->Get<RigidBody>(); _enableRagdoll && body != nullptr) {
        body->AddImpulse(force);
    }
}

void CharacterSkin::ResetRagdoll() {
    _anim->SetEnabled(true);
    SetEnableRagdoll(false);
}

}  // namespace Zentoria::ArcadeWorld::ForCharacter
