#pragma once

#include "Zentoria.h"
#include "runtime/LateOrder.h"
#include "world/characters/E_UnitSize.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

class CharacterBase;

/// The blob that stays on the ground under a unit, and the rings that mark a partner.
class CharacterShadowManager : public Component {
public:
    static constexpr int LateUpdateOrder = LateOrder::Shadows;

    void Init(CharacterBase& host);

    /// -1, with an error line, without an anchor.
    float Size_Shadow() const;
    void SetSize_Shadow(float size);
    bool Visible_Shadow() const { return _shadow->IsActiveSelf(); }
    void SetVisible_Shadow(bool visible) { _shadow->SetActive(visible); }

    void ShowPartnerRing(E_UnitSize unitSize);
    void HidePartnerRing() { ShowOnlyRing(E_UnitSize::Unknown); }
    void ForceUpdateShadowPos(Vec3 worldPos);

    // Set by the template.
    float _height_Shadow = 0.02f;  ///< Above the ground.
    Ref<Node> _tf_anchor;
    Ref<Node> _tf_partnerRing_S;  ///< The rings are optional.
    Ref<Node> _tf_partnerRing_M;
    Ref<Node> _tf_partnerRing_L;
    Ref<Node> _shadow;

private:
    void Start() override;
    void LateUpdate() override;
    bool HasAnchorOrReport() const;
    void ShowOnlyRing(E_UnitSize unitSize);

    Ref<CharacterBase> _hostCharacter;
    Vec3 _lastHostPos;  ///< The host's centre at the last look for the ground.
    bool _isInit = false;
};

}  // namespace Zentoria::ArcadeWorld::ForCharacter
