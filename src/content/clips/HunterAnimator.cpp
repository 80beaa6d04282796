/*
 * Builds the hunter's animator once and hands the same one to every caller. Clips are made of
 * poses set at times in seconds and laid on the layers of UnitAnimator; a pose sets only some
 * parts of the body, so one layer shows through another. MakeBase has to come first, since the
 * "Move" added after it replaces the base's. Actions with an end go through AddAction. "Jump",
 * "Climb", "Carry" and "EnterPortal" are added directly, so they send no "TerminateState" and last
 * until something else changes the state.
 */
#include "content/clips/HunterAnimator.h"

#include "content/clips/UnitAnimator.h"

namespace Zentoria::Content {
namespace {

using namespace UnitAnimator;
using kit::Perform;
using kit::Pose;

// Seconds for two steps. The run and the override legs are both built on it, which keeps them in
// step.
constexpr float RunCycle = 0.46f;

// How he holds each kind of weapon. What a stance leaves out goes on breathing or running.
constexpr Pose SwordStance{.armR = {-28, 24, 10}, .handR = {-22, 0, 0}};
// A blade in each hand, so both arms are set alike. The sword and gun stances set only the right
// arm and leave the left one swinging with the run.
constexpr Pose DaggerStance{.armR = {-42, 14, 16}, .handR = {28, 0, 0}, .armL = {-42, 14, 16}, .handL = {28, 0, 0}};
constexpr Pose GunStance{.armR = {-62, 0, 6}, .handR = {52, 0, 0}};
constexpr Pose CrossBowStance{.armR = {-62, -14, 0}, .handR = {58, 12, 0}, .armL = {-68, -38, 0}};

AnimationClip Hold(const Pose& pose) {
    return Perform({{1, pose}});
}

/// Brings out a tool for as long as the clip plays.
AnimationClip With(std::string_view tool, AnimationClip clip) {
    return clip.Activate(tool, {{0, true}});
}

/// Only the legs and the bounce, so that he can strike or carry on the run.
AnimationClip RunningLegs(float bounce) {
    return kit::Gait(RunCycle, {.move = {0, bounce, 0}, .legR = {-55, 0, 0}, .legL = {55, 0, 0}}, {});
}

void AddMovement(AnimatorController& hunter) {
    AnimationClip run = kit::Gait(RunCycle,
                                  {.squash = 1.03f,
                                   .hip = {11, 10, 0},
                                   .head = {-12, -8, 0},
                                   .armR = {48, 0, 16},
                                   .armL = {-58, 0, 16},
                                   .tail = {42, 0, 6}},
                                  {.squash = 0.96f,
                                   .hip = {13, 0, 0},
                                   .head = {-9, 0, 0},
                                   .armR = {0, 0, 16},
                                   .armL = {0, 0, 16},
                                   .tail = {26, 0, 0}});
    // The poses above leave out the legs. Taking them from here gives the same stride and bounce
    // as the override layer's "Move".
    run.Include(RunningLegs(0.1f));
    // One footstep for each half of the cycle, at 0.23 and 0.46. The override layer's clips carry
    // no such events, or every step would sound twice.
    run.Event(RunCycle * 0.5f, "PlayRandomSound_4", "Foley_FootStep")
        .Event(RunCycle, "PlayRandomSound_4", "Foley_FootStep");
    hunter.Add(MoveLayer, "Move", run).SpeedFrom("MoveSpeed");

    hunter.Add(PoseLayer, "Idle");
    hunter.Add(PoseLayer, "Idle_Sword", Hold(SwordStance));
    hunter.Add(PoseLayer, "Idle_Dagger", Hold(DaggerStance));
    hunter.Add(PoseLayer, "Idle_Gun", Hold(GunStance));
    hunter.Add(PoseLayer, "Idle_CrossBow", Hold(CrossBowStance));

    // This layer lies above the state layer, so its legs win over those of a blow, while the arms,
    // which it doesn't set, stay with the action. The empty "Idle" gives the legs back.
    hunter.Add(MoveOverrideLayer, "Idle");
    hunter.Add(MoveOverrideLayer, "Move", RunningLegs(0.1f)).SpeedFrom("MoveSpeed");
    hunter.Add(MoveOverrideLayer, "Move_Gun", RunningLegs(0.06f)).SpeedFrom("MoveSpeed");

    const Pose airborne{.squash = 1.08f,
                        .hip = {-6, 0, 0},
                        .armR = {-20, 0, 85},
                        .handR = {75, 0, 0},
                        .armL = {-20, 0, 85},
                        .legR = {-50, 0, 0},
                        .legL = {35, 0, 0},
                        .tail = {45, 0, 0}};
    const Pose falling{.hip = {10, 0, 0},
                       .armR = {0, 0, 60},
                       .handR = {75, 0, 0},
                       .armL = {0, 0, 60},
                       .legR = {-25, 0, 8},
                       .legL = {-15, 0, 8},
                       .tail = {75, 0, 0}};
    // The fall is reached at 0.8 and then held, however long he stays in the air.
    hunter.Add(StateLayer, "Jump", Perform({{0, {.squash = 0.78f}}, {0.2f, airborne, Ease::Out}, {0.8f, falling}}));

    const Pose reach{.hip = {4, 0, 5},
                     .head = {-16, 0, 0},
                     .armR = {-135, 0, 10},
                     .armL = {-75, 0, 10},
                     .legR = {-5, 0, 0},
                     .legL = {-60, 0, 0}};
    hunter.Add(StateLayer, "Climb", kit::Sway(0.5f, reach, reach.Mirrored()));
}

/// From the stance through a wind-up to a blow at `hit`, and back by `end`.
AnimationClip Swing(const Pose& windUp, const Pose& blow, float hit, float end) {
    // The keys must stay in order, so `hit` has to be above 0.07 and `end` more than 0.05 after
    // it. With 0.16 and 0.4 he is wound up at 0.09, has struck at 0.18, stays there until 0.256
    // and is back at 0.4. The blow's pose comes 0.02 after `hit`, so an event at `hit` falls while
    // the weapon still moves.
    return Perform({{0, SwordStance},
                    {hit - 0.07f, windUp, Ease::Out},
                    {hit + 0.02f, blow, Ease::In},
                    {Math::Lerp(hit, end, 0.4f), blow},
                    {end, SwordStance}});
}

// Hip and head turn against each other in these poses, so that he keeps looking ahead: 22 and -14
// leave 8 degrees here, 48 and -36 leave 12 in SweepRight.
constexpr Pose Overhead{.move = {0, 0.06f, -0.05f},
                        .squash = 1.08f,
                        .hip = {-16, 22, 0},
                        .head = {4, -14, 0},
                        .armR = {-160, 0, 24},
                        .handR = {20, 0, 0},
                        .armL = {-50, 0, 30}};
constexpr Pose Smash{.move = {0, 0, 0.2f},
                     .squash = 0.88f,
                     .hip = {24, -18, 0},
                     .head = {-16, 12, 0},
                     .armR = {-62, -8, 0},
                     .handR = {48, 0, 0},
                     .armL = {35, 0, 25},
                     .legR = {25, 0, 0},
                     .legL = {-25, 0, 0}};
// The two sweeps serve as each other's wind-up. Only `move` depends on the role: back for a
// wind-up, forward for a blow.
constexpr Pose SweepRight{.move = {0, 0, -0.04f},
                          .squash = 0.95f,
                          .hip = {0, 48, 0},
                          .head = {0, -36, 0},
                          .armR = {-88, 72, 0},
                          .handR = {55, 0, 0},
                          .armL = {-45, 0, 15}};
constexpr Pose SweepLeft{.move = {0, 0, 0.18f},
                         .squash = 0.95f,
                         .hip = {12, -50, 0},
                         .head = {-8, 36, 0},
                         .armR = {-78, -38, 0},
                         .handR = {72, 0, 0},
                         .armL = {35, 0, 30},
                         .legR = {-22, 0, 0},
                         .legL = {22, 0, 0}};

// The header's table lists these states with their events and lengths, so change both together. A
// length is the time of the last key, at an "AttackSpeed" of 1.
void AddAttacks(AnimatorController& hunter) {
    AddAction(hunter, "Attack", Swing(SweepRight, SweepLeft, 0.16f, 0.4f), {0.16f});
    // The same sweep the other way. The small poses on top swap the moves as well, or he would
    // wind up 0.18 ahead and step back into the blow.
    AddAction(
        hunter, "Attack2",
        Swing(Pose{.move = {0, 0, -0.04f}}.Over(SweepLeft), Pose{.move = {0, 0, 0.18f}}.Over(SweepRight), 0.16f, 0.4f),
        {0.16f});
    // Wound up at 0.23 and down at 0.32, so event 0 comes as the blow starts and event 1 just
    // before it lands.
    AddAction(hunter, "AttackHeavy", Swing(Overhead, Smash, 0.3f, 0.6f), {0.24f, 0.31f});

    // Arm and hand cancel out, -86 + 86, so the weapon points level.
    const Pose aim{.hip = {0, -14, 0}, .head = {0, 12, 0}, .armR = {-86, 6, 0}, .handR = {86, 0, 0}};
    const Pose recoil{
        .move = {0, 0, -0.1f}, .hip = {-9, -6, 0}, .head = {4, 6, 0}, .armR = {-108, 2, 0}, .handR = {80, 0, 0}};
    // Event 0 comes at the last moment of the steady aim, and the recoil peaks 0.05 later. There
    // is no wind-up; the controller's smoothing covers the jump into the aim.
    AddAction(hunter, "Shoot", Perform({{0, aim}, {0.09f, aim}, {0.14f, recoil, Ease::Out}, {0.32f, aim}}), {0.09f});

    const Pose gather{.move = {0, 0.1f, 0},
                      .squash = 1.07f,
                      .hip = {-10, 18, 0},
                      .head = {-8, -10, 0},
                      .armR = {-140, 10, 40},
                      .handR = {55, 0, 0},
                      .armL = {-10, 0, 60}};
    const Pose release{.move = {0, 0, 0.1f},
                       .squash = 0.94f,
                       .hip = {12, -20, 0},
                       .head = {-10, 16, 0},
                       .armR = {-92, 10, 0},
                       .handR = {70, 0, 0},
                       .armL = {30, 0, 35}};
    // Event 0 comes while he still gathers, which lasts until 0.21, and event 1 just before the
    // release is complete at 0.3.
    AddAction(hunter, "Cast", Swing(gather, release, 0.28f, 0.55f), {0.1f, 0.28f});

    const Pose whirl{.armR = {-85, 80, 0}, .handR = {80, 0, 0}, .armL = {0, 0, 75}, .tail = {55, 0, 0}};
    // He turns from 45 through -170 to -360, and the last key keeps -360. That looks the same as
    // 0, but a 0 there would spin him all the way back between 0.42 and 0.55.
    AddAction(hunter, "Skill",
              Perform({{0, SwordStance},
                       {0.13f, Pose{.body = {0, 45, 0}, .squash = 0.84f}.Over(whirl), Ease::Out},
                       {0.26f, Pose{.move = {0, 0.2f, 0}, .body = {0, -170, 0}, .squash = 1.08f}.Over(whirl), Ease::In},
                       {0.42f, Pose{.body = {0, -360, 0}, .squash = 0.92f}.Over(whirl), Ease::Out},
                       {0.55f, Pose{.body = {0, -360, 0}}.Over(SwordStance)}}),
              {0.22f});

    const Pose leap = Pose{.move = {0, 0.6f, 0.05f}, .legR = {-40, 0, 0}, .legL = {30, 0, 0}}.Over(Overhead);
    // Event 0 marks the top of the leap and event 1 the landing, so these times must move with
    // their keys.
    AddAction(hunter, "SkillHeavy",
              Perform({{0, SwordStance},
                       {0.1f, Pose{.squash = 0.8f}.Over(SwordStance), Ease::Out},
                       {0.3f, leap, Ease::Out},
                       {0.42f, Pose{.squash = 0.78f}.Over(Smash), Ease::In},
                       {0.54f, Smash},
                       {0.75f, SwordStance}}),
              {0.3f, 0.42f});
}

void AddWork(AnimatorController& hunter) {
    AddAction(hunter, "AxeChopping",
              With("Axe", Swing(SweepRight,
                                Pose{.hip = {10, -22, 0}, .head = {-6, 16, 0}, .armR = {-75, 5, 0}}.Over(SweepLeft),
                                0.3f, 0.62f)),
              {0.31f});
    AddAction(hunter, "PickPicking", With("Pickaxe", Swing(Overhead, Smash, 0.34f, 0.66f)), {0.35f});
    AddAction(hunter, "Mowing",
              With("Sickle", Swing(Pose{.squash = 0.88f, .hip = {16, 48, 0}}.Over(SweepRight),
                                   Pose{.squash = 0.86f, .hip = {24, -50, 0}}.Over(SweepLeft), 0.22f, 0.5f)),
              {0.22f});

    const Pose lifted{.hip = {4, 10, 0}, .head = {10, 0, 0}, .armR = {-125, 0, 25}, .armL = {-55, -15, 0}};
    const Pose tapped{.squash = 0.95f,
                      .hip = {16, -6, 0},
                      .head = {6, 0, 0},
                      .armR = {-55, -10, 0},
                      .handR = {35, 0, 0},
                      .armL = {-55, -15, 0}};
    // Two taps, at 0.35 and 0.7. It begins and ends in the same pose, so it can follow itself
    // without a jump.
    AnimationClip craft = Perform({{0, tapped},
                                   {0.25f, lifted},
                                   {0.35f, tapped, Ease::In},
                                   {0.6f, lifted},
                                   {0.7f, tapped, Ease::In},
                                   {0.8f, tapped}});
    // Shrinks whatever hangs on the weapon anchors to nothing, so that it doesn't show beside the
    // hammer.
    craft.Grow("WeaponAnchor", {{0, 0}}).Grow("WeaponAnchor_AltHand", {{0, 0}});
    AddAction(hunter, "HandCrafting", With("Hammer", craft));

    const Pose offer{.hip = {6, 10, 0}, .head = {8, -8, 6}, .armL = {-80, 20, 0}};
    const Pose shrug{.squash = 1.03f, .hip = {-4, 0, 0}, .head = {-8, 0, -7}, .armL = {-45, 45, 25}};
    AddAction(hunter, "Negotiating", Perform({{0, {}}, {0.3f, offer}, {0.6f, shrug}, {0.9f, offer}, {1.2f, {}}}));

    const Vec3 overHead{-8, 0, 98};
    AnimationClip carry = kit::Sway(0.9f, {.head = {2, 0, 0}, .armR = overHead, .armL = overHead},
                                    {.head = {-2, 0, 0}, .armR = overHead, .armL = overHead});
    carry.Grow("WeaponAnchor", {{0, 0}}).Grow("WeaponAnchor_AltHand", {{0, 0}});
    // Added without AddAction, so carrying has no end of its own and doesn't speed up with
    // "AttackSpeed".
    hunter.Add(StateLayer, "Carry", carry);
}

void AddMoments(AnimatorController& hunter) {
    const Pose lying{
        .move = {0, 0.24f, 0.2f}, .body = {-82, 0, 0}, .armR = {0, 0, 60}, .handR = {75, 0, 0}, .armL = {0, 0, 60}};
    const Pose sitting{.move = {0, -0.2f, 0},
                       .hip = {8, 0, 0},
                       .head = {10, 0, 0},
                       .armR = {25, 0, 25},
                       .armL = {25, 0, 25},
                       .legR = {-85, 0, 12},
                       .legL = {-85, 0, 12}};
    const Pose cheer{.move = {0, 0.4f, 0},
                     .squash = 1.1f,
                     .head = {-16, 0, 0},
                     .armR = {-15, 0, 100},
                     .handR = {75, 0, 0},
                     .armL = {-15, 0, 100},
                     .legR = {20, 0, 12},
                     .legL = {20, 0, 12}};
    const Pose crouch{.squash = 0.8f, .hip = {12, 0, 0}, .armR = {20, 0, 20}, .armL = {20, 0, 20}};

    // He lies still until 0.2, sits up, looks to both sides and hops to his feet. The hop lifts
    // him 0.25 in place of the cheer's 0.4.
    AddAction(hunter, "StandUp",
              Perform({{0, lying},
                       {0.2f, lying},
                       {0.5f, sitting, Ease::Back},
                       {0.64f, Pose{.head = {4, 25, 0}}.Over(sitting)},
                       {0.8f, Pose{.head = {4, -25, 0}}.Over(sitting)},
                       {1.0f, Pose{.move = {0, 0.25f, 0}}.Over(cheer), Ease::Out},
                       {1.14f, crouch, Ease::In},
                       {1.3f, {}, Ease::Back}}));
    // He lands at 0.54, where a move of 0.01 takes the place of the cheer's 0.4 while the arms
    // stay up. Then the left arm sinks first.
    AddAction(hunter, "ItemGet",
              Perform({{0, {}},
                       {0.14f, crouch},
                       {0.36f, cheer, Ease::Out},
                       {0.54f, Pose{.move = {0, 0.01f, 0}, .squash = 0.9f}.Over(cheer), Ease::In},
                       {0.8f, {.head = {-16, 0, 6}, .armR = {-15, 0, 100}, .handR = {75, 0, 0}, .armL = {10, 0, 30}}},
                       {1.0f, {}}}));

    // The way home is taken at the timing event, so this state alone has no end and no speed of its own.
    const Pose gone = Pose{.move = {0, 1.3f, 0}, .body = {0, 720, 0}, .squash = 2.0f, .size = 0.0f}.Over(cheer);
    // He has shrunk to nothing by 0.86 and stays so until the event at 0.9, so nothing of him
    // shows when it is sent.
    hunter.Add(StateLayer, "EnterPortal",
               Perform({{0, {}}, {0.22f, crouch}, {0.42f, cheer, Ease::Out}, {0.86f, gone, Ease::In}, {0.9f, gone}})
                   .Event(0.9f, TimingEvent, 0));
    // Starts from the same vanished pose but unwinds one turn instead of two, from -360 to the
    // cheer's 0.
    AddAction(hunter, "ExitPortal",
              Perform({{0, Pose{.body = {0, -360, 0}}.Over(gone)},
                       {0.32f, cheer, Ease::Out},
                       {0.46f, crouch, Ease::In},
                       {0.7f, {}, Ease::Back}}));
}

}  // namespace

// Built on the first call. The controller is shared, so a change made to it would show on everyone
// who uses it.
const AnimatorControllerPtr& HunterAnimator() {
    static const AnimatorControllerPtr shared = [] {
        auto hunter = MakeBase(kit::Rig::Biped);
        AddMovement(*hunter);
        AddAttacks(*hunter);
        AddWork(*hunter);
        AddMoments(*hunter);
        return hunter;
    }();
    return shared;
}

}  // namespace Zentoria::Content
