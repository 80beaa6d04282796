/*
 * Lays warnings around an elite and, after a pause, fires bullets at the same points. Each skill
 * swings first, then asks its cycle whether this swing also starts a routine. The routines fix
 * their points from the elite's place and heading once, so the strike matches the warning even if
 * the elite has moved or turned since. After each wait they check the elite's life before going
 * on.
 */
#include "battle/skills/enemy/Formations.h"

#include <array>

#include "app/App.h"
#include "battle/Bullet.h"
#include "battle/Effect.h"
#include "data/statics/BulletData.h"
#include "data/statics/EffectData.h"
#include "data/statics/SoundData.h"
#include "foundation/flow/CoroutineUtil.h"

namespace Zentoria::ArcadeWorld::Battle {

namespace {

using CoroutineUtil::WaitForSeconds;

// Radians.
constexpr std::array RingAngles{0.0f, 2.092301f, 4.187743f};
// Half of the step between neighbouring `RingAngles`, so a turned ring puts its points midway
// between the usual ones: 0 becomes about 1.046, between 0 and 2.092.
constexpr float HalfGap = 1.0461504f;
constexpr float LineAngle = 0.5215044f;

void Point(Effect* warning, Vec3 way) {
    if (warning != nullptr) {
        warning->SetLookVector(way);
    }
}

void Send(Bullet* bullet, Vec3 velocity) {
    if (bullet != nullptr) {
        bullet->SetLookVector(velocity);
        bullet->SetVelocity(velocity);
    }
}

}  // namespace

void RingSkill::OnTimingEvent(E_SkillKeyType /*keyType*/, ISkillActor& skillActor, int /*timingIndex*/) {
    const Caster elite(*this, skillActor);
    elite.Swing();
    _ring.swingSound.Play();
    // `Advance` counts the strike as well as answering, so it must be called exactly once per
    // swing.
    if (_ring.cycle.Advance()) {
        App::Coroutine(CO_CreateRing(elite));
    }
}

Routine RingSkill::CO_CreateRing(Caster elite) const {
    co_await WaitForSeconds(_ring.delay);
    // This check must come before `_ring` is read again, because the routine reaches it through
    // the skill object, which may be gone.
    if (!elite.IsAlive()) {
        co_return;
    }
    const Vec3 centre = elite.Position();
    // The draw gives 0 or 1, and is made only for rings that may turn.
    const float heading = elite.Heading() + (_ring.isSometimesTurned && Random().Range(0, 2) == 0 ? HalfGap : 0.0f);
    for (const float angle : RingAngles) {
        const Vec3 spoke = LevelStep(heading + angle, _ring.radius);
        Effect* warning = elite.Show(_ring.warning, centre + spoke);
        if (_ring.runsOutward) {
            Point(warning, spoke);
        }
    }

    co_await WaitForSeconds(_ring.warningSeconds);
    if (!elite.IsAlive()) {
        co_return;
    }
    // The spokes are worked out again from the saved centre and heading, which gives the warned
    // points exactly.
    for (const float angle : RingAngles) {
        const Vec3 spoke = LevelStep(heading + angle, _ring.radius);
        Bullet* bullet = elite.Fire(_ring.bullet, centre + spoke);
        if (_ring.runsOutward) {
            Send(bullet, spoke);
        }
    }
    _ring.strikeSound.Play();
}

void SK_CH5_Elf_Elite::OnTimingEvent(E_SkillKeyType /*keyType*/, ISkillActor& skillActor, int /*timingIndex*/) {
    const Caster elite(*this, skillActor);
    elite.Swing();
    if (_cycle.Advance()) {
        App::Coroutine(CO_Tornado(elite));
    }
}

Routine SK_CH5_Elf_Elite::CO_Tornado(Caster elite) {
    constexpr int PerLine = 6;
    constexpr float Speed = 1.5f;
    constexpr float Spacing = 1.3f;  ///< In seconds of a tornado's way.
    constexpr float Interval = 0.15f;

    const Vec3 start = elite.Position();
    // Each line is a velocity of length 1.5, aimed about 30 degrees to one side of the heading.
    const std::array lines{LevelStep(elite.Heading() + LineAngle, Speed),
                           LevelStep(elite.Heading() - LineAngle, Speed)};
    for (int place = 1; place <= PerLine && elite.IsAlive(); ++place) {
        for (const Vec3& line : lines) {
            // Not awaited, so the pairs overlap: later places are already being warned of while
            // the first still waits to strike. Places lie 1.5 * 1.3 = 1.95 units apart, the sixth
            // 11.7 from the start.
            App::Coroutine(CO_Tornado_Single(elite, start + line * Spacing * static_cast<float>(place), line));
        }
        co_await WaitForSeconds(Interval);
    }
}

Routine SK_CH5_Elf_Elite::CO_Tornado_Single(Caster elite, Vec3 pos, Vec3 lookVec) {
    constexpr float WarningSeconds = 1.5f;

    Point(elite.Show(EffectData::FX_Elf_Elite_Skill, pos), lookVec);
    co_await WaitForSeconds(WarningSeconds);
    if (elite.IsAlive()) {
        Send(elite.Fire(BulletData::B_Elf_Elite_Skill, pos), lookVec);
        SkillSound{SoundData::Tornado_Small}.Play();
    }
}

}  // namespace Zentoria::ArcadeWorld::Battle
