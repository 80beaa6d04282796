#pragma once

#include <span>
#include <vector>

#include "engine/core/Random.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Emits, moves and draws small short-lived sprites or meshes. It starts afresh whenever its node is activated, costs
/// nothing once it has ended, and draws on a generator of its own, so it never changes the game's luck. The renderer's
/// colour multiplies that of every particle.
class ParticleSystem final : public Renderer {
public:
    /// Whether a call also reaches the systems on the active nodes below.
    enum class Scope { Self, WithChildren };

    struct Particle {
        Vec3 position;  ///< In the simulation space.
        Vec3 velocity;
        float age = 0.0f;  ///< Seconds.
        float lifetime = 0.0f;
        float startSize = 0.0f;
        float rotation = 0.0f;
        float spin = 0.0f;
        Color startColor;

        /// 0 at birth, 1 at death.
        float Progress() const { return age / lifetime; }
    };

    explicit ParticleSystem(ParticleSettings initial = {});
    ~ParticleSystem() override;

    /// Goes on after a pause, starts again after a stop or the end, and otherwise changes nothing.
    void Play(Scope scope = Scope::WithChildren);
    /// Clears the particles and plays from the start.
    void Restart(Scope scope = Scope::WithChildren);
    /// Ends the emission; the particles live out their lives.
    void Stop(Scope scope = Scope::WithChildren);
    void Clear(Scope scope = Scope::WithChildren);
    /// Adds particles now, apart from the settings' emission.
    void Emit(int count);
    /// One step by hand. The system is paused afterwards, so that only the caller drives it until the next `Play`.
    void Simulate(float seconds, Scope scope = Scope::WithChildren, bool restart = false);

    /// Emitting, and not paused.
    bool IsPlaying() const { return _isEmitting && !_isPaused; }
    /// Whether it has particles or will emit more.
    bool IsAlive(Scope scope = Scope::WithChildren) const;

    float SimulationSpeed() const { return _simulationSpeed; }
    void SetSimulationSpeed(float speed) { _simulationSpeed = speed > 0.0f ? speed : 0.0f; }

    /// Off when somebody else draws the particles, such as a graphic of the interface.
    bool IsRendererEnabled() const { return _isRendererEnabled; }
    void SetRendererEnabled(bool enabled) { _isRendererEnabled = enabled; }

    /// The live ones, oldest first.
    std::span<const Particle> Particles() const { return _particles; }
    Vec2 CurrentSize(const Particle& particle) const;
    Color CurrentColor(const Particle& particle) const;
    /// Its tile of the sprite, 0..1 with y up; all of it without a sheet.
    Rect CurrentTile(const Particle& particle) const;
    /// The node whose space the particles' positions are in; null for the world.
    const Node* SimulationSpace() const;

    /// The frame's step for every live system.
    static void AdvanceAll();

    Bounds WorldBounds() const override;
    void Draw(DrawQueue& queue) const override;

    // Set by the template.
    ParticleSettings settings;
    Ref<Node> customSpace;  ///< For `Space::Custom`.
    bool playOnEnable = true;

private:
    void OnEnable() override;
    void OnDisable() override;

    template <class Action>
    void ForEach(Scope scope, Action action);
    void Rewind();
    void Advance(float seconds);
    void MoveParticles(float seconds);
    void EmitDue(float seconds);
    void EmitAlongPath();
    void Spawn(Vec3 worldOffset);
    float DrawScale() const;
    void Enlist();
    void Delist();

    std::vector<Particle> _particles;
    Rng _rng;
    float _simulationSpeed = 1.0f;
    float _time = 0.0f;  ///< Seconds into the cycle; negative during the delay.
    std::size_t _nextBurst = 0;
    float _owedByTime = 0.0f;
    float _owedByDistance = 0.0f;
    std::optional<Vec3> _lastPosition;
    int _liveSlot = -1;
    bool _isEmitting = false;
    bool _isPaused = false;
    bool _isRendererEnabled = true;
};

}  // namespace Engine
