/*
 * Carries out enemy attacks that strike spots on the ground or throw bullets at them. A timing
 * event wraps the actor in a `Caster` and then either fires at once or starts a coroutine that
 * waits between its steps. The actor may die during a wait, so the coroutines test `IsAlive` again
 * before they go on. A point is chosen once and serves both the warning and the bullet, so a
 * target that moves on can get clear of it.
 */
#include "battle/skills/enemy/AreaStrikes.h"

#include <array>

#include "app/App.h"
#include "battle/skills/SkillSound.h"
#include "data/statics/BulletData.h"
#include "data/statics/EffectData.h"
#include "data/statics/SoundData.h"
#include "foundation/flow/CoroutineUtil.h"

namespace Zentoria::ArcadeWorld::Battle {

using CoroutineUtil::WaitForSeconds;

void MeteorShowerSkill::OnTimingEvent(E_SkillKeyType /*keyType*/, ISkillActor& skillActor, int /*timingIndex*/) {
    App::Coroutine(CO_CreateMeteor({*this, skillActor}));
}

// The caster comes by value, which keeps a copy in the coroutine's frame; a reference to the
// caller's temporary would dangle after the first wait.
Routine MeteorShowerSkill::CO_CreateMeteor(Caster boss) const {
    constexpr float TargetScatter = 1.5f;
    constexpr float SelfScatter = 2.5f;
    constexpr float Stagger = 0.4f;

    boss.Swing();
    // Holds the largest shower. `_shower.nearSelf` may not exceed `MaxNearSelf`, or `at` throws.
    std::array<Vec3, NearTarget + MaxNearSelf> points;
    int count = 0;
    // Without a target these points are left out, and the shower consists only of those around the
    // boss.
    if (const std::optional<Vec3> target = boss.TargetPosition()) {
        while (count < NearTarget) {
            points.at(count++) = ScatterAround(*target, TargetScatter);
        }
    }
    for (int index = 0; index < _shower.nearSelf; ++index) {
        points.at(count++) = ScatterAround(boss.Position(), SelfScatter);
    }
    for (int index = 0; index < count && boss.IsAlive(); ++index) {
        // Each meteor runs on its own, so the warnings overlap: started 0.4 s apart, a fourth one
        // appears at 1.2 s, before the first bullet at 1.4 s.
        App::Coroutine(CO_CreateMeteor_Each(boss, points[index]));
        co_await WaitForSeconds(Stagger);
    }
}

Routine MeteorShowerSkill::CO_CreateMeteor_Each(Caster boss, Vec3 pos) const {
    constexpr float WarningSeconds = 1.4f;

    boss.Show(_shower.warning, pos);
    co_await WaitForSeconds(WarningSeconds);
    if (boss.IsAlive()) {
        boss.Fire(_shower.bullet, pos);
    }
}

void VolleySkill::OnTimingEvent(E_SkillKeyType /*keyType*/, ISkillActor& skillActor, int /*timingIndex*/) {
    const Caster elite(*this, skillActor);
    elite.Swing();
    // `_cycle` belongs to the skill object, which serves all enemies with this key, so they
    // advance it together. The swing happens on every event, whatever it answers.
    if (_cycle.Advance()) {
        App::Coroutine(CO_CreateMeteor(elite));
    }
}

Routine VolleySkill::CO_CreateMeteor(Caster elite) const {
    constexpr float Delay = 0.6f;
    constexpr int Shots = 3;
    constexpr float Scatter = 3.0f;
    constexpr float Interval = 0.1f;

    co_await WaitForSeconds(Delay);
    // A dead elite is not asked for its target. With no target the volley is dropped, as there is
    // no fallback to the elite's own position.
    const std::optional<Vec3> centre = elite.IsAlive() ? elite.TargetPosition() : std::nullopt;
    if (!centre) {
        co_return;
    }
    // All three are chosen around where the target stands now.
    std::array<Vec3, Shots> points{};
    for (Vec3& point : points) {
        point = ScatterAround(*centre, Scatter);
    }
    for (const Vec3& point : points) {
        if (!elite.IsAlive()) {
            co_return;
        }
        elite.Show(EffectData::FX_WarningCircle, point);
        elite.Lob(_bullet, point);
        // With the delay of 0.6 s, the shots leave about 0.6, 0.7 and 0.8 s after the timing
        // event.
        co_await WaitForSeconds(Interval);
    }
}

void SK_CH4_IceSkeleton_Elite::OnTimingEvent(E_SkillKeyType /*keyType*/, ISkillActor& skillActor, int /*timingIndex*/) {
    const Caster elite(*this, skillActor);
    elite.Swing();
    SkillSound{SoundData::HeavyBash}.Play();
    if (_cycle.Advance()) {
        App::Coroutine(CO_IcePike(elite));
    }
}

Routine SK_CH4_IceSkeleton_Elite::CO_IcePike(Caster elite) {
    constexpr float Delay = 0.5f;
    constexpr float Scatter = 2.0f;
    constexpr float WarningSeconds = 1.4f;

    co_await WaitForSeconds(Delay);
    if (!elite.IsAlive()) {
        co_return;
    }
    // Without a target the pike strikes around the elite itself, so the attack still takes place.
    const Vec3 point = ScatterAround(elite.TargetPosition().value_or(elite.Position()), Scatter);
    elite.Show(EffectData::FX_IceSkeleton_Boss_Skill, point);
    co_await WaitForSeconds(WarningSeconds);
    // A death during the warning leaves the effect without a bullet.
    if (elite.IsAlive()) {
        elite.Fire(BulletData::B_IceSkeleton_Boss_Skill, point);
    }
}

void SK_CH1_Slime_Elite::OnTimingEvent(E_SkillKeyType /*keyType*/, ISkillActor& skillActor, int /*timingIndex*/) {
    const Caster elite(*this, skillActor);
    // The bullet is fired even when there is no target; only the warning needs one.
    elite.Fire(BulletData::B_Slime_Elite_Skill);
    if (const std::optional<Vec3> target = elite.TargetPosition()) {
        elite.Show(EffectData::FX_WarningCircle, *target);
    }
}

void SK_CH5_SkullGoblin_Elite::OnTimingEvent(E_SkillKeyType /*keyType*/, ISkillActor& skillActor, int /*timingIndex*/) {
    constexpr int Shots = 5;
    constexpr float Scatter = 4.0f;

    const Caster elite(*this, skillActor);
    // Read once before the loop, so all five shots scatter around the same spot. Without a target
    // they fall around the elite and no warning is shown.
    const std::optional<Vec3> target = elite.TargetPosition();
    for (int shot = 0; shot < Shots; ++shot) {
        const Vec3 point = ScatterAround(target.value_or(elite.Position()), Scatter);
        elite.Lob(BulletData::B_SkullGoblin_Elite_Skill, point);
        if (target) {
            elite.Show(EffectData::FX_WarningCircle, point);
        }
    }
}

}  // namespace Zentoria::ArcadeWorld::Battle
