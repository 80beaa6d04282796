/*
 * Runs one pooled visual effect from its placement to its return to the pool. `Init` remembers the
 * template's speeds once, and `ResetEffect` then prepares the object for each use: place, size,
 * parent, look, speeds and life time. While it is alive, `Update` feeds the timer, whose alarm
 * calls `Die`, and a listener on the time scale changes its playing speed. `Die` undoes the
 * subscription before the object goes back to its pool.
 */
#include "battle/Effect.h"

#include "battle/BattleManager.h"
#include "battle/Placement.h"
#include "data/statics/EffectData.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "runtime/Exrensions.h"
#include "runtime/TimeManager.h"
#include "runtime/pools/EffectPoolManager.h"
#include "world/characters/CharacterBase.h"

namespace Zentoria::ArcadeWorld::Battle {

namespace {

Vec3 RandomOffset(const EffectData& row) {
    const float x = Random().Range(-row.RandOffsetXZ, row.RandOffsetXZ);
    const float y = Random().Range(-row.RandOffsetY, row.RandOffsetY);
    const float z = Random().Range(-row.RandOffsetXZ, row.RandOffsetXZ);
    return {x, y, z};
}

}  // namespace

void Effect::Init(const EffectData& info) {
    _data = &info;
    _templateParticleSpeeds.clear();
    for (const Ref<ParticleSystem>& system : _particles) {
        // An empty slot still gets an entry, which keeps this list index for index with
        // `_particles`; `RestoreTemplateSpeeds` relies on that.
        _templateParticleSpeeds.push_back(system ? system->SimulationSpeed() : 1.0f);
    }
    _templateAnimSpeed = _anim ? _anim->Speed() : 1.0f;
}

void Effect::ResetEffect(CharacterBase* hostUnit, Vec3 startPosOverride, Vec3 lookVectorOverride, float scaleOverride) {
    Node& node = Exrensions::ResetTRS(GetNode());
    const Placement::Start start = Placement::FindStart(hostUnit, _data->AnchorPoint_Enum, startPosOverride);
    node.SetPosition(start.position + RandomOffset(*_data));
    node.SetLocalScale(Placement::Scale(hostUnit, _data->IsInheriScale, _data->ScaleMult, scaleOverride));
    // A start position given by the caller comes without an anchor, so such an effect goes to the
    // common layer even if its row asks to be attached.
    node.SetParent(_data->IsAttach && start.anchor != nullptr ? start.anchor : BattleManager::TF_Layer_Effect.Get());

    if (!Math::IsZero(lookVectorOverride)) {
        SetLookVector(lookVectorOverride);
    } else if (hostUnit != nullptr && _data->IsInheriRotation) {
        SetLookVector(hostUnit->LookVector());
    }

    // The last use may have ended at a speed set by the time scale, so the template's speeds are
    // put back before the effect shows.
    RestoreTemplateSpeeds();
    ResetLifeTime();
    // One that its pool took back in mid-life is still listening.
    if (!std::exchange(_isAlive, true)) {
        TimeManager::AddOnTimeScaleChangedEvent({this, &Effect::UpdateEffectTimeScale});
    }
    node.SetActive(true);
}

void Effect::RestoreTemplateSpeeds() {
    for (std::size_t i = 0; i < _particles.size(); ++i) {
        if (_particles[i]) {
            _particles[i]->SetSimulationSpeed(_templateParticleSpeeds[i]);
        }
    }
    if (_anim) {
        _anim->SetSpeed(_templateAnimSpeed);
    }
}

void Effect::SetLookVector(Vec3 look) {
    _lookVector = Math::Normalize(look);
    if (!Math::IsZero(_lookVector)) {
        GetNode().SetForward(_lookVector);
    }
}

void Effect::ResetLifeTime(float forceLifeTime) {
    _lifeTime = forceLifeTime == RowLifeTime ? _data->LifeTime : forceLifeTime;
    // Old listeners go first, or a reused timer could hold `Die` more than once.
    _lifeTimeTimer.RemoveAllAlarmListener();
    _lifeTimeTimer.StartTimer(_lifeTime, {this, &Effect::Die});
}

void Effect::RestartLifeTime(float time) {
    // Passes no listener and so relies on the one that `ResetLifeTime` set. `LifeTime()` goes on
    // reporting the earlier value.
    _lifeTimeTimer.StartTimer(time < 0.0f ? _lifeTimeTimer.AlarmTime() : time);
}

void Effect::UpdateEffectTimeScale(float timeScale) {
    for (const Ref<ParticleSystem>& system : _particles) {
        if (system) {
            system->SetSimulationSpeed(timeScale);
        } else {
            Log::Warning("[Effect - UpdateEffectTimeScale] particle 수집 버튼을 눌러주세요! {}", GetNode().Name());
        }
    }
    if (_anim) {
        _anim->SetSpeed(timeScale);
    }
}

void Effect::Update() {
    if (_isAlive) {
        _lifeTimeTimer.ElapsedTime(TimeManager::deltaTime());
    }
}

void Effect::Die() {
    // The exchange makes a second call do nothing, so one life returns the object to its pool
    // once. The return comes last, when the timer and the subscription are already cleared for the
    // next user.
    if (!std::exchange(_isAlive, false)) {
        return;
    }
    _lifeTimeTimer.Stop();
    _lifeTimeTimer.RemoveAllAlarmListener();
    Release();
    EffectPoolManager::Return(*this);
}

void Effect::Release() {
    TimeManager::RemoveOnTimeScaleChangedEvent({this, &Effect::UpdateEffectTimeScale});
}

void Effect::OnDestroy() {
    // An effect can be destroyed without having died, and the time scale event would then keep a
    // callback to a destroyed object.
    Release();
}

}  // namespace Zentoria::ArcadeWorld::Battle
