/*
 * Turns the timing events of two weapon skills into bullets that come later, from coroutines. A
 * spot strike fixes place, look and settings at the event and hands them to Co_Strike, which
 * waits, checks that skill and actor are still there, and fires. The triple blast starts without a
 * delay and joins its blasts by one hit list, borrowed from a pool that the skill keeps.
 */
#include "battle/skills/player/DelayedSkills.h"

#include "app/App.h"
#include "battle/Effect.h"
#include "data/statics/BulletData.h"
#include "data/statics/SoundData.h"
#include "foundation/flow/CoroutineUtil.h"
#include "world/characters/IBattleTarget.h"
#include "world/characters/ISkillActor.h"

namespace Zentoria::ArcadeWorld::Battle {

namespace {

constexpr int BlastCount = 3;
constexpr float FirstBlastDistance = 2.0f;
constexpr float BlastSpacing = 1.35f;
constexpr float BlastInterval = 0.1f;  ///< Seconds.

Vec3 SpotOfTarget(const ISkillActor& actor) {
    const IBattleTarget* target = actor.BattleTarget();
    return (target != nullptr ? target->Transform() : actor.Transform()).Position();
}

}  // namespace

void SpotStrikeSkill::_OnTimingEvent(int /*timingIndex*/) {
    const bool isAtEffect = _strikes.spot == Spot::Effect;
    const Vec3 aim = isAtEffect ? Math::Zero : SpotOfTarget(*_lastSkillActor);
    const Effect* effect = CreateEffect(_strikes.effect, aim);
    _strikes.sound.Play();
    // The effect is needed only where its position or look is read below; a strike at the target
    // goes on without it.
    if (effect == nullptr && (isAtEffect || _strikes.facesEffect)) {
        return;
    }
    App::Coroutine(Co_Strike(this, _lastSkillActor, _strikes, isAtEffect ? effect->GetNode().Position() : aim,
                             _strikes.facesEffect ? effect->LookVector() : Math::Zero));
}

// Strikes is taken by value so that the coroutine owns it across its waits; a reference would
// dangle once the weapon is destroyed.
Routine SpotStrikeSkill::Co_Strike(Ref<SpotStrikeSkill> skill, Ref<ISkillActor> actor, Strikes strikes, Vec3 spot,
                                   Vec3 look) {
    for (int strike = 0; strike < strikes.count; ++strike) {
        co_await CoroutineUtil::WaitForSeconds(strike == 0 ? strikes.delay : strikes.interval);
        // Both can vanish during a wait, so they are checked before every strike.
        if (!skill || !CheckSkillActorAlive(actor)) {
            co_return;
        }
        skill->CreateBullet(strikes.bullet, spot, look);
        strikes.strikeSound.Play();
    }
}

void SK_TripleGroundExpl::_OnTimingEvent(int timingIndex) {
    // The weapon in the hand is put away while its hunter carries or harvests.
    if (timingIndex == 0 && GetNode().IsActiveInHierarchy()) {
        StartRoutine(Co_Blast(_lastSkillActor->Transform().Position(), _lastSkillActor->LookVector()));
    }
}

Routine SK_TripleGroundExpl::Co_Blast(Vec3 origin, Vec3 look) {
    SkillSound{SoundData::EarthPunch_Triple}.Play();
    const std::shared_ptr<Bullet::HitList> hits = TakeEmptyHitList();
    for (int index = 0; index < BlastCount && CheckSkillActorAlive(_lastSkillActor); ++index) {
        // The blasts land 2.0, 3.35 and 4.7 ahead of where the actor stood at the event.
        const float distance = FirstBlastDistance + BlastSpacing * static_cast<float>(index);
        if (Bullet* blast =
                CreateBullet(BulletData::MorningStarExpl_HitBox, origin + Math::Normalize(look) * distance, look)) {
            blast->ShareHits(hits);
        }
        co_await CoroutineUtil::WaitForSeconds(BlastInterval);
    }
}

std::shared_ptr<Bullet::HitList> SK_TripleGroundExpl::TakeEmptyHitList() {
    for (const auto& list : _hitLists) {
        // A count of one means that only the pool holds the list. Clearing one that is still
        // shared would forget whom its blasts have hit.
        if (list.use_count() == 1) {
            list->clear();
            return list;
        }
    }
    return _hitLists.emplace_back(std::make_shared<Bullet::HitList>());
}

}  // namespace Zentoria::ArcadeWorld::Battle
