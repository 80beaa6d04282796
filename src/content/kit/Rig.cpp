/*
 * Lays out the joint tree that the shared clips address by name, and finds its anchors again once
 * it is built. Joints are added from the root outward, as `Joint` throws for a parent that does
 * not exist yet. Renaming one here also means changing the clips and `RigAnchors`.
 */
#include "content/kit/Rig.h"

namespace Zentoria::Content::kit {
namespace {

constexpr float OverHeadGap = 0.2f;

Vec3 Left(Vec3 right) {
    return {-right.x, right.y, right.z};
}

}  // namespace

Model Rigged(const Skeleton& skeleton, const Material& material) {
    const Vec3 top = Math::Up * skeleton.height;
    // Long legs push the centre up to the hip: at height 1.6 with the hip at 1, it is at 1 and not
    // at 0.8.
    const Vec3 center = Math::Up * std::max(skeleton.height * 0.5f, skeleton.hip.y);

    // A flinch has a joint of its own, so that it adds to whatever else the body is doing.
    Model model(material);
    model.Joint("Rig", {}).Joint("Flinch", {}, "Rig").Joint("Body", {}, "Flinch");
    model.Joint("LegR", skeleton.leg, "Body").Joint("LegL", Left(skeleton.leg), "Body");
    model.Joint("Hip", skeleton.hip, "Body").Joint("Head", skeleton.neck, "Hip").Joint("Tail", skeleton.tail, "Hip");
    model.Joint("ArmR", skeleton.shoulder, "Hip").Joint("HandR", skeleton.hand, "ArmR");
    model.Joint("ArmL", Left(skeleton.shoulder), "Hip").Joint("HandL", Left(skeleton.hand), "ArmL");

    // These hang on "Rig", beside "Flinch", so neither poses nor flinches move them, while
    // resizing the rig still does.
    model.Joint("Center", center, "Rig").Joint("OverHead", top + Math::Up * OverHeadGap, "Rig");
    model.Joint("GunFire", skeleton.muzzle.value_or(center + Math::Forward * skeleton.height * 0.4f), "Rig");
    model.Joint("Carry", top, "Body");
    // The anchors share the pivots of the hands, so they sit at the hand's own origin and follow
    // its turns.
    model.Joint("WeaponAnchor", skeleton.hand, "HandR").Joint("WeaponAnchor_AltHand", Left(skeleton.hand), "HandL");
    return model;
}

// These point into the tree below `node` and are good only as long as its nodes are.
RigAnchors::RigAnchors(const Node& node)
    : hip(node.FindDescendant("Hip")),
      center(node.FindDescendant("Center")),
      overHead(node.FindDescendant("OverHead")),
      gunFire(node.FindDescendant("GunFire")),
      carry(node.FindDescendant("Carry")),
      weapon(node.FindDescendant("WeaponAnchor")),
      weaponAltHand(node.FindDescendant("WeaponAnchor_AltHand")) {}

}  // namespace Zentoria::Content::kit
