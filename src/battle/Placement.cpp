/*
 * Works out where a bullet or an effect starts and how large it is, from a host, a table row and
 * the caller's overrides. `FindStart` also hands back the node it used, so that the caller can
 * attach to it.
 */
#include "battle/Placement.h"

#include "world/characters/CharacterBase.h"

namespace Zentoria::ArcadeWorld::Battle::Placement {

namespace {

Node* AnchorOf(const CharacterBase& host, E_AnchorPoint anchorPoint) {
    switch (anchorPoint) {
        case E_AnchorPoint::OVERHEAD: return &host.Skin().TF_OverHead();
        case E_AnchorPoint::GUNFIRE: return &host.Skin().TF_GunFire();
        case E_AnchorPoint::HIP: return &host.Skin().TF_HipTransform();
        case E_AnchorPoint::CENTER: return &host.Skin().TF_Center();
        case E_AnchorPoint::TARGET_ROOT: {
            const IBattleTarget* target = host.BattleTarget();
            // Without a target there is no node to return; `FindStart` then uses the host's
            // position and offers nothing to attach to.
            return target != nullptr ? &target->Transform() : nullptr;
        }
        default: return &host.GetNode();
    }
}

}  // namespace

Start FindStart(const CharacterBase* host, E_AnchorPoint anchorPoint, Vec3 startPosOverride) {
    if (host == nullptr || !Math::IsZero(startPosOverride)) {
        return {startPosOverride};
    }
    Node* anchor = AnchorOf(*host, anchorPoint);
    return {anchor != nullptr ? anchor->Position() : host->Position(), anchor};
}

Vec3 Scale(const CharacterBase* host, bool inheritsScale, float rowMult, float scaleOverride) {
    const bool takesHostScale = scaleOverride == 1.0f && inheritsScale && host != nullptr;
    // Only x is read, as it carries the sign for mirroring. A host at x = -2 with a row multiplier
    // of 1.5 gives -3, and so a scale of (-3, 3, 3). With an override of 0.5 the host's size is
    // ignored.
    const float base = takesHostScale ? host->GetNode().LocalScale().x : scaleOverride;
    const float size = rowMult != 0.0f ? base * rowMult : base;
    return {size, std::abs(size), std::abs(size)};
}

}  // namespace Zentoria::ArcadeWorld::Battle::Placement
