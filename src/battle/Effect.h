#pragma once

#include <vector>

#include "foundation/objects/IPoolObject.h"
#include "runtime/GameTimer.h"

namespace Engine {
class Animator;
class ParticleSystem;
}  // namespace Engine
namespace Quillfen::Statics {
struct EffectData;
}
namespace Zentoria::ArcadeWorld::ForCharacter {
class CharacterBase;
}

namespace Zentoria::ArcadeWorld::Battle {

/// A pooled visual effect, placed by its table row and living on the game's clock. Get one from
/// `BattleManager::CreateEffect`; whoever keeps it across a wait keeps its `UseSerial` too.
/// It starts at its template's speed, even in a stop motion, and follows the time scale from the next change on.
class Effect : public BehaviourBase, public IPoolObject {
public:
    static constexpr float RowLifeTime = -1.0f;

    // Set by the template.
    Ref<Animator> _anim;                          ///< Optional.
    std::vector<Ref<ParticleSystem>> _particles;  ///< Every system of the effect.

    /// Once, by the pool that makes it.
    void Init(const EffectData& info);
    /// Zero vectors mean that the row's anchor and the host's look apply. The host may be null.
    void ResetEffect(CharacterBase* hostUnit, Vec3 startPosOverride, Vec3 lookVectorOverride, float scaleOverride);
    void Die();
    void Release();

    const EffectData& Data() const { return *_data; }
    bool IsAlive() const { return _isAlive; }
    Animator* Anim() const { return _anim; }

    /// Unlike a bullet's, it may point up or down.
    Vec3 LookVector() const { return _lookVector; }
    void SetLookVector(Vec3 look);

    float LifeTime() const { return _lifeTime; }
    /// Only stores it; the two below change when the effect ends.
    void SetLifeTime(float lifeTime) { _lifeTime = lifeTime; }
    /// Lives that long from now.
    void ResetLifeTime(float forceLifeTime = RowLifeTime);
    /// Runs its life from 0 again; a negative time keeps the length it had.
    void RestartLifeTime(float time);

    void UpdateEffectTimeScale(float timeScale);

private:
    void Update() override;
    void OnDestroy() override;

    void RestoreTemplateSpeeds();

    const EffectData* _data = nullptr;
    bool _isAlive = false;
    Vec3 _lookVector = Math::Forward;
    float _lifeTime = 5.0f;
    GameTimer _lifeTimeTimer;
    std::vector<float> _templateParticleSpeeds;
    float _templateAnimSpeed = 1.0f;
};

}  // namespace Zentoria::ArcadeWorld::Battle
