/*
 * Splits a skill into a wind-up and a strike, chosen by the timing index, and lets subclasses
 * replace either half. Both halves get a `Caster` made for that event, and nothing is carried from
 * one to the other. Work that lasts longer than the event runs in a routine that stops when the
 * elite dies.
 */
#include "battle/skills/enemy/StagedSkills.h"

#include "app/App.h"
#include "battle/Bullet.h"
#include "battle/Effect.h"
#include "battle/skills/SkillSound.h"
#include "data/statics/BulletData.h"
#include "data/statics/EffectData.h"
#include "data/statics/SoundData.h"
#include "foundation/flow/CoroutineUtil.h"
#include "runtime/TimeManager.h"

namespace Zentoria::ArcadeWorld::Battle {

// Timing indices other than 0 and 1 do nothing.
void StagedSkill::OnTimingEvent(E_SkillKeyType /*keyType*/, ISkillActor& skillActor, int timingIndex) {
    if (timingIndex == 0) {
        WindUp({*this, skillActor});
    } else if (timingIndex == 1) {
        Strike({*this, skillActor});
    }
}

void JumpSkill::WindUp(const Caster& elite) const {
    SkillSound{SoundData::HeavyJump}.Play();
    // The effect decides where to land, so without one there is no leap, though the strike at
    // event 1 still comes.
    if (const Effect* landing = elite.Show(_effect)) {
        App::Coroutine(CO_Press(elite, landing->GetNode().Position()));
    }
}

Routine JumpSkill::CO_Press(Caster elite, Vec3 destination) {
    constexpr float Seconds = 1.0f;

    const Vec3 start = elite.Position();
    for (float time = 0.0f; elite.IsAlive();) {
        if (time >= Seconds) {
            // A frame rarely ends on exactly one second, so the pass after the time is up sets the
            // destination itself.
            elite.Body().SetPosition(destination);
            co_return;
        }
        time += TimeManager::deltaTime();
        // Both ends were fixed at take-off, and this overrides whatever else moved the body since
        // the last frame. Death ends the loop and leaves the body where it is.
        elite.Body().SetPosition(Math::Lerp(start, destination, time / Seconds));
        co_await NextFrame();
    }
}

SK_CH2_Golem_Elite::SK_CH2_Golem_Elite()
    : StagedSkill(EffectData::FX_Golem_Elite_Skill, BulletData::B_Golem_Elite_Skill) {}

void SK_CH2_Golem_Elite::WindUp(const Caster& elite) const {
    StagedSkill::WindUp(elite);
    SkillSound{SoundData::Tornado_Heavy}.Play();
}

void SK_CH2_Golem_Elite::Strike(const Caster& elite) const {
    if (Bullet* tornado = elite.Fire(_bullet)) {
        App::Coroutine(CO_Tornado(elite, tornado));
    }
}

Routine SK_CH2_Golem_Elite::CO_Tornado(Caster elite, Ref<Bullet> tornado) {
    constexpr float Interval = 0.4f;

    // During a wait the same object may die and be fired again, with an emitter of its own.
    const std::uint32_t firing = tornado->UseSerial();
    while (elite.IsAlive() && tornado && tornado->IsAlive() && tornado->UseSerial() == firing) {
        tornado->CreateBullet(BulletData::B_Golem_Elite_Skill_HitBox);
        co_await CoroutineUtil::WaitForSeconds(Interval);
    }
}

}  // namespace Zentoria::ArcadeWorld::Battle
