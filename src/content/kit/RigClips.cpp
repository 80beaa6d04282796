/*
 * Makes the clips that creatures share, by choosing key poses for the rig and passing them to
 * `Perform`, `Sway` or `Gait`. An attack is timed around its blow: the wind-up comes before it,
 * the impact falls on it, and the body is back at rest `Recovery` seconds later. Fliers get their
 * wing beat from `Hover`, and the attack poses leave their arms at rest, so that no attack keys
 * the wings. `Hit` moves only "Flinch", a joint that the poses never touch.
 */
#include "content/kit/RigClips.h"

namespace Zentoria::Content::kit::clips {
namespace {

/// Seconds from the end of the wind-up to the blow.
constexpr float Snap = 0.09f;

/// A hovering loop with that many wing beats.
AnimationClip Hover(float seconds, int beats, float lean) {
    // These poses leave the arms at rest, so `Perform` makes no tracks for them and the wing keys
    // below are the only ones.
    AnimationClip clip = Sway(seconds, {.move = {0, -0.05f, 0}, .hip = {lean, 0, 0}, .tail = {-12, 0, 0}},
                              {.move = {0, 0.08f, 0}, .hip = {lean + 6, 0, 0}, .head = {-5, 0, 0}, .tail = {14, 0, 0}});
    Keys<Vec3> right;
    Keys<Vec3> left;
    // Two keys a beat and one to close the loop: 3 beats in 1.2 seconds give 7 keys, 0.2 apart.
    // The first and last are both even and so both raised. `beats` has to be at least 1, as the
    // time is divided by it.
    for (int key = 0; key <= beats * 2; ++key) {
        const float time = seconds * static_cast<float>(key) / static_cast<float>(beats * 2);
        const float lift = key % 2 == 0 ? 42.0f : -32.0f;
        right.push_back({time, {0, 0, lift}});
        // Reversed by hand, because these keys go straight to the clip and miss the mirroring in
        // `Perform`.
        left.push_back({time, {0, 0, -lift}});
    }
    return clip.Turn("ArmR", right).Turn("ArmL", left);
}

struct Blow {
    Pose windUp;
    Pose impact;
};

Blow StrikeOf(Rig rig) {
    switch (rig) {
        // The torso winds up to the right and swings through to the left, while the left leg steps
        // forward and the right one stays behind.
        case Rig::Biped:
            return {{.move = {0, 0, -0.1f},
                     .squash = 1.06f,
                     .hip = {-14, 35, 0},
                     .armR = {-160, 20, 15},
                     .armL = {-35, 0, 20}},
                    {.move = {0, 0, 0.35f},
                     .squash = 0.92f,
                     .hip = {22, -30, 0},
                     .armR = {-50, -15, 0},
                     .handR = {55, 0, 0},
                     .armL = {35, 0, 20},
                     .legR = {25, 0, 0},
                     .legL = {-25, 0, 0}}};
        // With no limbs to swing, the blow is all in the body: it flattens to 0.66 of its height
        // and grows about 1.23 times as wide, then stretches to 1.28 as it lunges.
        case Rig::Blob:
            return {{.move = {0, 0, -0.18f}, .body = {-14, 0, 0}, .squash = 0.66f, .head = {-18, 0, 0}},
                    {.move = {0, 0.2f, 0.6f}, .body = {28, 0, 0}, .squash = 1.28f, .head = {-25, 0, 0}}};
        case Rig::FourLegged:
            return {{.move = {0, 0, -0.22f},
                     .squash = 0.86f,
                     .hip = {8, 0, 0},
                     .head = {14, 0, 0},
                     .armR = {-30, 0, 0},
                     .armL = {-30, 0, 0},
                     .tail = {35, 0, 0}},
                    {.move = {0, 0.14f, 0.55f},
                     .hip = {-14, 0, 0},
                     .head = {-16, 0, 0},
                     .armR = {-60, 0, 0},
                     .armL = {-60, 0, 0},
                     .legR = {45, 0, 0},
                     .legL = {45, 0, 0},
                     .tail = {-20, 0, 0}}};
        // Only the trunk is keyed, rearing up and back and then diving.
        case Rig::Flier:
            return {{.move = {0, 0.3f, -0.3f}, .hip = {-28, 0, 0}}, {.move = {0, -0.3f, 0.65f}, .hip = {42, 0, 0}}};
        case Rig::Spider:
            return {{.move = {0, 0.05f, -0.15f},
                     .hip = {-28, 0, 0},
                     .armR = {-55, 0, 30},
                     .armL = {-55, 0, 30},
                     .tail = {28, 0, 0}},
                    {.move = {0, 0, 0.45f},
                     .squash = 0.88f,
                     .hip = {12, 0, 0},
                     .armR = {-10, -25, 0},
                     .armL = {-10, -25, 0}}};
        // Plants use the poses after the switch, which also give every path a return value.
        case Rig::Plant: break;
    }
    return {{.squash = 1.12f, .hip = {-24, 0, 0}, .head = {-18, 0, 0}, .armR = {0, 20, 45}, .armL = {0, 20, 45}},
            {.move = {0, 0, 0.3f},
             .squash = 0.92f,
             .hip = {40, 0, 0},
             .head = {22, 0, 0},
             .armR = {30, 0, -10},
             .armL = {30, 0, -10}}};
}

/// Both forelimbs up (1) or thrust forward (0), in the way that the rig's can go. Wings are left to beat.
Pose Limbs(Rig rig, float raised) {
    // Stays zero for a flier, which `KeysOf` takes as rest and leaves out of the clip. One turn
    // serves both arms, since `Perform` mirrors the left.
    Vec3 turn;
    if (rig == Rig::Biped) {
        turn = Math::Lerp(Vec3(-70, 0, 5), Vec3(-165, 0, 28), raised);
    } else if (rig == Rig::FourLegged || rig == Rig::Spider) {
        turn = Math::Lerp(Vec3(-15, 0, 0), Vec3(-55, 0, 10), raised);
    } else if (rig != Rig::Flier) {
        turn = Math::Lerp(Vec3(0, -35, 0), Vec3(0, 0, 55), raised);
    }
    return {.armR = turn, .armL = turn};
}

// `Over` fills in only what a pose leaves at rest, so the arms of a slam or cast come from `Limbs`
// as long as the poses here do not set them. `Jump` and `Spin` do not get this far, as `Attack`
// handles them first.
Blow BlowOf(Rig rig, Action action) {
    const Pose raised = Limbs(rig, 1.0f);
    const Pose thrust = Limbs(rig, 0.0f);
    switch (action) {
        case Action::Slam:
            return {
                Pose{.move = {0, 0.22f, -0.1f}, .squash = 1.18f, .hip = {-24, 0, 0}, .head = {-10, 0, 0}}.Over(raised),
                Pose{.move = {0, 0, 0.2f}, .squash = 0.72f, .hip = {28, 0, 0}, .head = {8, 0, 0}}.Over(thrust)};
        case Action::Cast:
            return {Pose{.move = {0, 0.15f, 0}, .squash = 1.14f, .hip = {-12, 0, 0}, .head = {-16, 0, 0}}.Over(raised),
                    Pose{.squash = 0.86f, .size = 1.08f, .hip = {14, 0, 0}}.Over(thrust)};
        case Action::Spit:
            return {{.move = {0, 0, -0.08f}, .squash = 0.82f, .size = 1.16f, .hip = {-16, 0, 0}, .head = {-20, 0, 0}},
                    {.move = {0, 0.05f, 0.1f}, .squash = 1.22f, .size = 0.95f, .hip = {16, 0, 0}, .head = {10, 0, 0}}};
        default: return StrikeOf(rig);
    }
}

AnimationClip Jump(Rig rig, float blow) {
    // Keeps the crouch short before a late blow and in proportion before an early one. A blow at 1
    // takes off at 0.3 and peaks at 0.3 + 0.55 * 0.7 = 0.685. At 0.18, the earliest that `Attack`
    // passes, these are 0.063 and about 0.127, still ahead of the next key at 0.15.
    const float takeOff = std::min(0.3f, blow * 0.35f);
    const Pose landed = Pose{.squash = 0.62f, .hip = {14, 0, 0}}.Over(Limbs(rig, 0.0f));
    return Perform(
        {{0, {}},
         {takeOff, {.squash = 0.68f, .hip = {12, 0, 0}}, Ease::Out},
         {Math::Lerp(takeOff, blow, 0.55f),
          Pose{.move = {0, 0.9f, 0}, .squash = 1.2f, .hip = {-12, 0, 0}, .legR = {30, 0, 0}, .legL = {30, 0, 0}}.Over(
              Limbs(rig, 1.0f)),
          Ease::Out},
         {blow - 0.03f, Pose{.squash = 1.15f}.Over(landed), Ease::In},
         {blow + 0.04f, landed, Ease::Out},
         {blow + Recovery, {}, Ease::Back}});
}

AnimationClip Spin(Rig rig, float blow) {
    // Only a biped holds its arms out; for the other rigs this is zero, which leaves their arms
    // unkeyed.
    const Vec3 out = rig == Rig::Biped ? Vec3(0, 0, 80) : Vec3();
    return Perform(
        {{0, {}},
         {blow * 0.7f, {.body = {0, 55, 0}, .squash = 0.82f}, Ease::Out},
         {blow, {.move = {0, 0.1f, 0}, .body = {0, -180, 0}, .squash = 1.1f, .armR = out, .armL = out}, Ease::In},
         {blow + Recovery * 0.75f, {.body = {0, -720, 0}, .armR = out, .armL = out}, Ease::Out},
         {blow + Recovery, {.body = {0, -720, 0}}}});
}

}  // namespace

AnimationClip Idle(Rig rig) {
    switch (rig) {
        case Rig::Biped:
            return Sway(
                1.6f, {.squash = 0.98f, .head = {2, 0, 0}, .armR = {0, 0, 2}, .armL = {0, 0, 2}},
                {.squash = 1.025f, .head = {-3, 0, 0}, .armR = {0, 0, 9}, .armL = {0, 0, 9}, .tail = {6, 0, 0}});
        case Rig::Blob: return Sway(1.1f, {.squash = 0.92f, .head = {0, 0, 7}}, {.squash = 1.07f, .head = {0, 0, -7}});
        case Rig::FourLegged:
            return Sway(1.2f, {.squash = 0.98f, .head = {3, 0, 0}, .tail = {0, 22, 0}},
                        {.squash = 1.03f, .head = {-4, 0, 0}, .tail = {0, -22, 0}});
        case Rig::Flier: return Hover(1.2f, 3, 0.0f);
        case Rig::Spider:
            // Each end of the sway lifts another foreleg, so the two take turns.
            return Sway(1.0f, {.squash = 0.96f, .armR = {-12, 0, 0}, .tail = {-4, 0, 0}},
                        {.squash = 1.04f, .armL = {-12, 0, 0}, .tail = {7, 0, 0}});
        case Rig::Plant: break;
    }
    return Sway(1.7f, {.squash = 0.97f, .hip = {0, 0, 3}, .head = {0, 0, 4}, .armR = {0, 0, 12}},
                {.squash = 1.04f, .hip = {0, 0, -3}, .head = {0, 0, -4}, .armL = {0, 0, 12}});
}

AnimationClip Move(Rig rig) {
    switch (rig) {
        case Rig::Biped:
            // Each arm swings against the leg on its side. The head hangs on the hip, so its turn
            // of -6 takes back most of the hip's 8 and keeps the face ahead.
            return Gait(
                0.56f,
                {.move = {0, 0.08f, 0},
                 .hip = {8, 8, 0},
                 .head = {-6, -6, 0},
                 .armR = {40, 0, 10},
                 .armL = {-45, 0, 10},
                 .legR = {-42, 0, 0},
                 .legL = {42, 0, 0},
                 .tail = {25, 0, 0}},
                {.hip = {10, 0, 0}, .head = {-4, 0, 0}, .armR = {0, 0, 10}, .armL = {0, 0, 10}, .tail = {15, 0, 0}});
        case Rig::Blob:
            // A hop uses both sides alike, so it is keyed directly and not as a gait of two
            // mirrored steps. The last pose has to equal the first, or the loop would jump.
            return Perform({{0, {.squash = 0.74f, .head = {14, 0, 0}}},
                            {0.1f,
                             {.move = {0, 0.14f, 0}, .body = {6, 0, 0}, .squash = 1.2f, .head = {-16, 0, 0}},
                             Ease::In},
                            {0.25f, {.move = {0, 0.34f, 0}, .squash = 1.02f, .head = {-8, 0, 0}}, Ease::Out},
                            {0.42f, {.body = {-5, 0, 0}, .squash = 1.1f}, Ease::In},
                            {0.52f, {.squash = 0.74f, .head = {14, 0, 0}}, Ease::Out}})
                .Loop();
        case Rig::FourLegged:
            // Diagonal legs move together as in a trot: the right foreleg and left hind leg go
            // back while the other two reach forward.
            return Gait(0.44f,
                        {.move = {0, 0.07f, 0},
                         .head = {-5, 0, 0},
                         .armR = {38, 0, 0},
                         .armL = {-38, 0, 0},
                         .legR = {-38, 0, 0},
                         .legL = {38, 0, 0},
                         .tail = {10, 18, 0}},
                        {.head = {4, 0, 0}});
        case Rig::Flier: return Hover(0.8f, 3, 20.0f);
        case Rig::Spider:
            // Only the right legs are lifted in this stride, and its mirror image lifts the left
            // ones. The empty pass sets all of them down in between.
            return Gait(0.32f,
                        {.move = {0, 0.03f, 0},
                         .hip = {0, 4, 0},
                         .armR = {-16, 18, 0},
                         .armL = {0, -18, 0},
                         .legR = {0, -20, 9},
                         .legL = {0, 20, 0},
                         .tail = {0, -8, 0}},
                        {});
        case Rig::Plant: break;
    }
    // A waddle: the body rolls 9 degrees to one side and the head tips 7 back, and the mirrored
    // step does the same on the other side.
    return Gait(0.56f,
                {.move = {0, 0.12f, 0},
                 .body = {4, 10, 9},
                 .squash = 1.07f,
                 .head = {-4, 0, -7},
                 .armR = {0, 0, 30},
                 .armL = {0, 0, -10},
                 .legR = {-35, 0, 0},
                 .legL = {30, 0, 0}},
                {.body = {4, 0, 0}, .squash = 0.9f, .head = {4, 0, 0}});
}

AnimationClip Attack(Rig rig, Action action, float blowTime) {
    // Leaves at least `Snap` for the wind-up and `Snap` for the strike. A blow asked for sooner
    // than 0.18 seconds therefore lands at 0.18 in the clip.
    const float blow = std::max(blowTime, 2.0f * Snap);
    if (action == Action::Jump) {
        return Jump(rig, blow);
    }
    if (action == Action::Spin) {
        return Spin(rig, blow);
    }
    // A long wind-up is reached early and then held with a tremble, which reads as a warning.
    constexpr float LongestRise = 0.4f;
    constexpr float Tremble = 0.06f;
    const auto [windUp, impact] = BlowOf(rig, action);
    const float release = blow - Snap;
    // For a blow at 0.8 the release is at 0.71, so the wind-up is reached at 0.4 and trembles at
    // 0.46, 0.52, 0.58, 0.64 and 0.7. For a blow at 0.3 it is reached at the release, 0.21, and
    // the loop adds nothing.
    Keys<Pose> poses{{0, {}}, {std::min(release, LongestRise), windUp, Ease::Out}};
    while (poses.back().time + Tremble < release) {
        Pose shaken = windUp;
        // The list starts with two keys and grows by one each time, so its size alternates the
        // sign. Each shake starts from `windUp`, so the tilts do not add up.
        shaken.body.z += poses.size() % 2 == 0 ? 2.5f : -2.5f;
        poses.push_back({poses.back().time + Tremble, shaken});
    }
    // The untilted wind-up returns at the release so that the strike starts from a clean pose. The
    // impact is then held for `Snap`, and `Recovery` has to be longer than that to keep the keys
    // in order.
    poses.insert(poses.end(),
                 {{release, windUp}, {blow, impact, Ease::In}, {blow + Snap, impact}, {blow + Recovery, {}}});
    return Perform(poses);
}

AnimationClip Hit() {
    // Starts at full squash with no lead-in, so the reaction shows at once, and ends at rest on
    // both tracks so that nothing of it remains.
    return AnimationClip(0.28f)
        .Squash("Flinch", {{0, 0.74f}, {0.1f, 1.12f}, {0.19f, 0.96f}, {0.28f, 1}})
        .Turn("Flinch", {{0, {-12, 0, 0}}, {0.22f, {}}});
}

AnimationClip Die(Rig rig) {
    // Shared by all rigs, and it throws the arms out. A flier's wings are therefore keyed here,
    // unlike in its attacks.
    const Pose struck{
        .move = {0, 0.3f, -0.1f}, .body = {-20, 0, 0}, .squash = 1.15f, .armR = {0, 0, 70}, .armL = {0, 0, 70}};
    Pose down;
    switch (rig) {
        case Rig::Biped:
        case Rig::Plant:
            // The body turns about the feet, at ground level, so it is lifted by 0.24 to keep its
            // back from sinking into the ground.
            down = {.move = {0, 0.24f, 0.2f},
                    .body = {-82, 0, 0},
                    .head = {8, 20, 0},
                    .armR = {0, 0, 40},
                    .handR = {80, 0, 0},
                    .armL = {0, 0, 55},
                    .legR = {-12, 0, 14},
                    .legL = {0, 0, 18}};
            break;
        // Ends as a puddle 0.3 * 0.8 = 0.24 of its height and about 1.46 times as wide.
        case Rig::Blob: down = {.squash = 0.3f, .size = 0.8f}; break;
        case Rig::FourLegged:
        // Rolling 88 degrees about z drops the body towards -x, and the move of 0.3 the other way
        // brings it back towards the middle.
        case Rig::Flier: down = {.move = {0.3f, 0.2f, 0}, .body = {0, 0, 88}}; break;
        case Rig::Spider:
            down = {.squash = 0.5f,
                    .size = 0.85f,
                    .armR = {0, 0, 45},
                    .armL = {0, 0, 45},
                    .legR = {0, 0, 45},
                    .legL = {0, 0, 45}};
            break;
    }
    // The clip ends in `down` and does not return to rest, so the last key is the pose of the dead
    // body.
    return Perform({{0, {}}, {0.16f, struck, Ease::Out}, {0.7f, down, Ease::Bounce}});
}

}  // namespace Zentoria::Content::kit::clips
