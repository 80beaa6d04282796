#pragma once

#include "content/kit/Model.h"

namespace Zentoria::Content::kit {

/// The ways in which creatures move. All rigs have the same joints, and differ in what hangs on them:
///
/// | rig        | "Hip"  | "Head"          | "ArmR", "ArmL" | "LegR", "LegL"              | "Tail"  |
/// |------------|--------|-----------------|----------------|-----------------------------|---------|
/// | Biped      | torso  | head            | hanging arms   | legs                        | cape    |
/// | Blob       | all    | what is on top  | nubs           | feet                        |         |
/// | FourLegged | trunk  | head            | forelegs       | hind legs                   | tail    |
/// | Flier      | trunk  | head            | spread wings   | claws                       | tail    |
/// | Spider     | thorax | head            | front pair     | the other legs of each side | abdomen |
/// | Plant      | stalk  | cap or bloom    | leaves         | roots                       |         |
///
/// Joints without shapes cost next to nothing.
enum class Rig { Biped, Blob, FourLegged, Flier, Spider, Plant };

/// Where a creature's joints are, in the model's space. Pairs are given by their right one (+x).
struct Skeleton {
    float height = 1.0f;
    Vec3 hip;
    Vec3 neck;
    Vec3 shoulder;
    Vec3 hand;
    Vec3 leg;  ///< Its top.
    Vec3 tail;
    /// Where shots come from; by default in front of the centre.
    std::optional<Vec3> muzzle;
};

/// A model with the joints of the table above, "HandR" and "HandL", and all anchors, ready for shapes. The shared clips
/// suit one that is 1 to 2 tall: build an elite at that size too, and `Resize("Rig", 2)`.
Model Rigged(const Skeleton& skeleton, const Material& material = finish::Creature);

/// The named points of a rigged model that has been built on `node`.
struct RigAnchors {
    explicit RigAnchors(const Node& node);

    Node* hip;
    Node* center;    ///< Stands still while the body moves.
    Node* overHead;  ///< Likewise.
    Node* gunFire;
    Node* carry;   ///< On top of the head.
    Node* weapon;  ///< In the right fist. A weapon has its grip at the origin and points along +z.
    Node* weaponAltHand;
};

}  // namespace Zentoria::Content::kit
