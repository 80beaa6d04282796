/*
 * Turns key poses of a whole body into animation tracks for single joints. A pose stores its left
 * limbs as if they were right ones, and `Perform` is where they are reversed into real turns, so
 * everything before that step can treat both sides alike. `Sway` and `Gait` only arrange poses in
 * time and leave the rest to `Perform`.
 */
#include "content/kit/Pose.h"

#include <algorithm>
#include <array>

namespace Zentoria::Content::kit {
namespace {

// A reflection in x keeps turns about x and reverses those about y and z: (10, 20, 30) becomes
// (10, -20, -30).
constexpr Vec3 MirrorTurn{1.0f, -1.0f, -1.0f};

struct PoseJoint {
    std::string_view name;
    Vec3 Pose::*turn;
    bool isLeft = false;
};

constexpr std::array<PoseJoint, 10> PoseJoints{{
    {"Body", &Pose::body},
    {"Hip", &Pose::hip},
    {"Head", &Pose::head},
    {"Tail", &Pose::tail},
    {"ArmR", &Pose::armR},
    {"HandR", &Pose::handR},
    {"LegR", &Pose::legR},
    {"ArmL", &Pose::armL, true},
    {"HandL", &Pose::handL, true},
    {"LegL", &Pose::legL, true},
}};

/// None when every pose leaves the value at rest.
template <class Pick>
Keys<Vec3> KeysOf(const Keys<Pose>& poses, Pick pick) {
    Keys<Vec3> keys;
    for (const Key<Pose>& pose : poses) {
        keys.push_back({pose.time, pick(pose.value), pose.ease});
    }
    // The rest value comes from picking out of a default pose, so it is zero for a turn and one
    // for a scale. If a single pose differs, all of them are keyed, including those at rest.
    const bool rests = std::ranges::all_of(keys, [rest = pick(Pose())](const auto& key) { return key.value == rest; });
    return rests ? Keys<Vec3>() : keys;
}

}  // namespace

Pose Pose::Mirrored() const {
    Pose mirrored = *this;
    mirrored.move.x = -move.x;
    for (Vec3 Pose::*turn : {&Pose::body, &Pose::hip, &Pose::head, &Pose::tail}) {
        mirrored.*turn *= MirrorTurn;
    }
    // Limbs swap sides without a change of sign, since left ones are already stored mirrored.
    std::swap(mirrored.armR, mirrored.armL);
    std::swap(mirrored.handR, mirrored.handL);
    std::swap(mirrored.legR, mirrored.legL);
    return mirrored;
}

// Vectors are taken whole: a move of (0, 0.2, 0) over (0.1, 0, 0) stays (0, 0.2, 0). A pose
// therefore cannot hold a value at rest against a base that moves it.
Pose Pose::Over(const Pose& base) const {
    Pose pose = *this;
    pose.move = Math::IsZero(move) ? base.move : move;
    pose.squash = squash == 1.0f ? base.squash : squash;
    pose.size = size == 1.0f ? base.size : size;
    for (const PoseJoint& joint : PoseJoints) {
        if (Math::IsZero(pose.*joint.turn)) {
            pose.*joint.turn = base.*joint.turn;
        }
    }
    return pose;
}

AnimationClip Perform(const Keys<Pose>& poses) {
    AnimationClip clip(poses.empty() ? 0.0f : poses.back().time);
    clip.Move("Body", KeysOf(poses, [](const Pose& pose) { return pose.move; }));
    clip.Scale("Body", KeysOf(poses, [](const Pose& pose) {
                   // Width and depth make up for the height: a squash of 0.64 gives 1.25, and 1.25
                   // * 0.64 * 1.25 = 1. The squash has to be above zero.
                   const float width = 1.0f / std::sqrt(pose.squash);
                   return Vec3(width, pose.squash, width) * pose.size;
               }));
    for (const PoseJoint& joint : PoseJoints) {
        clip.Turn(joint.name, KeysOf(poses, [&joint](const Pose& pose) {
                      return pose.*joint.turn * (joint.isLeft ? MirrorTurn : Math::One);
                  }));
    }
    return clip;
}

AnimationClip Sway(float seconds, const Pose& from, const Pose& to) {
    return Perform({{0.0f, from}, {seconds * 0.5f, to}, {seconds, from}}).Loop();
}

AnimationClip Gait(float seconds, const Pose& stride, const Pose& pass) {
    // The second half mirrors the first, and the last key repeats the first so that the loop
    // closes. At 0.56 seconds the strides fall at 0.14 and 0.42.
    return Perform({{0.0f, pass},
                    {seconds * 0.25f, stride, Ease::Out},
                    {seconds * 0.5f, pass.Mirrored(), Ease::In},
                    {seconds * 0.75f, stride.Mirrored(), Ease::Out},
                    {seconds, pass, Ease::In}})
        .Loop();
}

}  // namespace Zentoria::Content::kit
