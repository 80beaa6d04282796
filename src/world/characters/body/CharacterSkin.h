#pragma once

#include <span>
#include <vector>

#include "Zentoria.h"
#include "engine/render/Material.h"

namespace Engine {
class Animator;
class Renderer;
class RigidBody;
}  // namespace Engine

namespace Zentoria::ArcadeWorld::ForCharacter {

class CharacterBase;
class UnitAnimEventCatcher;

/// A unit's model: its animator, its renderers, the points that things attach to, and the flash of a hit.
class CharacterSkin : public BehaviourBase {
public:
    /// The host is null for a skin that is only shown. False, with an error line, without an event relay.
    bool Init(CharacterBase* hostUnit);

    Animator* Anim() const { return _anim; }
    UnitAnimEventCatcher* AnimEventCatcher() const { return _animEventCatcher; }
    Renderer* BodyRenderer() const { return _bodyRenderer; }
    const Material& OriginMaterials_Body() const { return _originMaterials_Body; }
    std::span<const Ref<RigidBody>> RagdollRigidbodys() const { return _ragdollRigidbodys; }

    Node& TF_HipTransform() const { return *_tf_HipTransform; }
    Node& TF_Center() const { return OrHip(_tf_Center); }
    Node& TF_OverHead() const { return OrHip(_tf_OverHead); }
    Node& TF_Carry() const { return OrHip(_tf_Carry); }
    Node& TF_GunFire() const { return _tf_GunFire ? *_tf_GunFire : GetNode(); }
    // Null on a skin without hands.
    Node* TF_WeaponAnchor() const { return _tf_WeaponAnchor; }
    Node* TF_WeaponAnchor_AltHand() const { return _tf_WeaponAnchor_AltHand; }

    void SetVisible(bool enable);
    bool WeaponVisible() const { return _tf_WeaponAnchor && _tf_WeaponAnchor->IsActiveSelf(); }
    void SetWeaponVisible(bool visible);

    /// Lights the unit in the configured hit colour for the configured time on the engine's clock; a hit during a
    /// flash starts that time again. Only while the skin is active.
    void StartHitMaterialFx();
    void EndHitMaterialFx() { ReSetEmissionColorDefault(); }

    // The defaults are the colours that `Init` found.
    void SetEmissionColorToAllRenderers(Color color);
    void ReSetEmissionColorDefault();
    void SetBaseColorToAllRenderers(Color color);
    void ReSetBaseColorDefault();
    void ResetAllMaterials();
    void ResetAll() { ResetAllMaterials(); }

    void SetMaterialToAllRenderers(const Material& mat);
    void SetBodyMaterial(const Material& mat);
    void ResetBodyMaterials() { SetBodyMaterial(_originMaterials_Body); }

    bool EnableRagdoll() const { return _enableRagdoll; }
    void SetEnableRagdoll(bool enable);
    void Ragdollify(Vec3 force);
    void AddForceToRagdoll(Vec3 force);
    void ResetRagdoll();

    // Set by the template.
    Ref<Animator> _anim;
    Ref<UnitAnimEventCatcher> _animEventCatcher;
    Ref<Renderer> _bodyRenderer;
    std::vector<Ref<Renderer>> _allRenderers;
    std::vector<Ref<Renderer>> _additionalRenderers;
    Ref<Node> _tf_HipTransform;  ///< The only anchor that every skin needs.
    Ref<Node> _tf_Center;
    Ref<Node> _tf_OverHead;
    Ref<Node> _tf_GunFire;
    Ref<Node> _tf_WeaponAnchor;
    Ref<Node> _tf_WeaponAnchor_AltHand;
    Ref<Node> _tf_Carry;
    std::vector<Ref<RigidBody>> _ragdollRigidbodys;
    Material _originMaterials_Body;

private:
    Node& OrHip(const Ref<Node>& anchor) const { return anchor ? *anchor : *_tf_HipTransform; }
    template <class Visit>
    void ForEachRenderer(Visit visit) const;
    void RecordColors(std::span<const Ref<Renderer>> renderers, std::string_view listName);
    Routine Co_HitMaterialFx();

    // By the id of the renderer.
    OrderedMap<ObjectId, Color> _emission_OriginColor_Dict;
    OrderedMap<ObjectId, Color> _base_OriginColor_Dict;

    RoutineHandle _hitFxCor;
    bool _enableRagdoll = false;
    bool _isChangedEmission = false;
};

}  // namespace Zentoria::ArcadeWorld::ForCharacter
