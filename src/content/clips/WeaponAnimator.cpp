/*
 * Builds the animator of a weapon that can fly by itself. MovesOf picks four poses for the
 * category; Hover loops around one of them, and Strike runs through all four. The clips move only
 * the pose node, and the empty "Held" state leaves even that alone. Strikes report through the
 * events of WeaponAnimEventCatcher, whose numbers depend on whether the wind-up has one too.
 */
#include "content/clips/WeaponAnimator.h"

#include "battle/weapons/WeaponAnimEventCatcher.h"
#include "battle/weapons/WeaponSlotManager.h"

namespace Zentoria::Content {

namespace {

// Seconds. A dashing weapon must have arrived before the blow, even at double attack speed.
constexpr float WindUp = 0.21f;
// At double speed the wind-up ends after 0.105 seconds and the blow comes after 0.15.
constexpr float Blow = 0.3f;
constexpr float End = 0.45f;

struct Pose {
    Vec3 offset;
    Vec3 degrees;
};

/// How a category hovers and strikes.
struct Moves {
    Pose hover;
    Pose drawn;   ///< At the end of the wind-up.
    Pose struck;  ///< At the blow.
    Pose spent;
    bool attackWindsUp = false;  ///< Its basic attack has a timing event for the wind-up too.
};

// A roll of 90 degrees turns a blade's flat side to the sky, where the camera is.
Moves MovesOf(E_WeaponCategory category) {
    constexpr Pose Upright{{0, -0.4f, 0}, {-86, 0, 90}};
    constexpr Pose Level{{0, -0.1f, -0.25f}, {}};
    switch (category) {
        case E_WeaponCategory::Dagger:
            return {Upright,
                    {{0, 0.35f, -1.0f}, {8, 0, 90}},
                    {{0, 0.1f, -0.05f}, {8, 0, 90}},
                    {{0, 0.2f, -0.4f}, {0, 0, 90}}};
        case E_WeaponCategory::MorningStar:
            return {Upright,
                    {{0, 0.7f, -0.5f}, {-125, 0, 90}},
                    {{0, 0.2f, -0.35f}, {14, 0, 90}},
                    {{0, 0.3f, -0.4f}, {-15, 0, 90}},
                    true};
        case E_WeaponCategory::CrossBow:
            // There is no swing: it barely moves from drawn to struck, and the spent pose is the
            // kick, back to -0.55 and tilted by 16 degrees.
            return {Level, {{0, -0.1f, -0.15f}, {}}, {{0, -0.1f, -0.2f}, {}}, {{0, -0.05f, -0.55f}, {-16, 0, 0}}};
        case E_WeaponCategory::Gun:
            return {{Level.offset, {-12, 0, 40}},
                    {{0, -0.15f, -0.3f}, {0, 0, 20}},
                    {{0, -0.15f, -0.35f}, {0, 0, 20}},
                    {{0, -0.05f, -0.65f}, {-35, 0, 20}}};
        case E_WeaponCategory::Wand:
            return {Upright,
                    {{0, -0.25f, -0.2f}, {-125, 0, 90}},
                    {{0, -0.3f, -0.3f}, {-22, 0, 90}},
                    {{0, -0.35f, -0.2f}, {-50, 0, 90}},
                    true};
        default:
            // A sweep through 220 degrees, from -115 to 105, with the blow at 25.
            return {Upright,
                    {{-0.2f, 0.35f, -0.4f}, {-18, -115, 90}},
                    {{0, 0.2f, -0.3f}, {0, 25, 90}},
                    {{0.2f, 0.2f, -0.35f}, {0, 105, 90}}};
    }
}

AnimationClip Hover(const Pose& pose) {
    constexpr float Period = WeaponSlotManager::C_IDLEANIM_DURATION;
    AnimationClip clip(Period);
    // The first and last keys agree, so the loop has no jump; halfway it has risen by 0.1.
    clip.Loop()
        .Move(WeaponPoseNode, {{0, pose.offset}, {Period / 2, pose.offset + Math::Up * 0.1f}, {Period, pose.offset}})
        .Turn(WeaponPoseNode, {{0, pose.degrees}});
    return clip;
}

/// `swell` is its size at the blow.
AnimationClip Strike(const Moves& moves, bool windsUp, float swell) {
    // Offset and degrees share one list of times, so that place and angle stay together. The spent
    // pose is reached at 0.39 and held to the end; the clip has no way back to the hover, which is
    // left to the next state and the smoothing.
    const auto keys = [&moves](Vec3 Pose::*part) {
        return Keys<Vec3>{{0, moves.hover.*part},
                          {WindUp, moves.drawn.*part, Ease::Out},
                          {Blow, moves.struck.*part, Ease::In},
                          {End - 0.06f, moves.spent.*part, Ease::Out}};
    };
    AnimationClip clip(End);
    clip.Move(WeaponPoseNode, keys(&Pose::offset))
        .Turn(WeaponPoseNode, keys(&Pose::degrees))
        .Grow(WeaponPoseNode, {{0, 1}, {Blow, swell}, {End, 1}});
    if (windsUp) {
        clip.Event(WindUp, WeaponAnimEventCatcher::TimingEvent, 0);
    }
    // The blow is event 1 after a wind-up event and event 0 without one, so whoever listens must
    // go by the same flag.
    clip.Event(Blow, WeaponAnimEventCatcher::TimingEvent, windsUp ? 1 : 0)
        .Event(End, WeaponAnimEventCatcher::FinishedEvent);
    return clip;
}

}  // namespace

AnimatorControllerPtr WeaponAnimator(E_WeaponCategory category, bool skillWindsUp) {
    const Moves moves = MovesOf(category);
    auto controller = std::make_shared<AnimatorController>();
    controller->SetSmoothing(0.08f);
    controller->Add("Held");
    controller->Add("Idle", Hover(moves.hover));
    // Waits in the pose that a strike winds up to.
    controller->Add("Ready", Hover(moves.drawn));
    controller->Add("Attack", Strike(moves, moves.attackWindsUp, 1.1f)).SpeedFrom("AttackSpeed");
    controller->Add("Skill", Strike(moves, skillWindsUp, 1.5f)).SpeedFrom("AttackSpeed");
    return controller;
}

}  // namespace Zentoria::Content
