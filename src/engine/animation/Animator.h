#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/animation/AnimatedPose.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays the states of a controller on its node and those below, and sends their events to every
/// `IAnimationEventReceiver` on its node: in order and exactly once a pass, whether or not anything is drawn.
///
/// States and parameters are given by name or by `AnimationHash`; unknown ones are ignored. Layer -1 is the first that
/// has the state. Being disabled or deactivated puts it back to its rest pose, default states and parameters; what is
/// played or set after that is kept for when it runs again. It costs nothing while all its clips are over or empty.
class Animator : public Component {
public:
    explicit Animator(AnimatorControllerPtr controller = nullptr);
    ~Animator() override;

    const AnimatorControllerPtr& Controller() const { return _controller; }
    void SetController(AnimatorControllerPtr controller);

    /// Restarts even the current state. Events before `normalizedTime` are skipped.
    void Play(AnimationId state, int layer = -1, float normalizedTime = 0.0f);
    /// As `Play`, with the pose blended over that fraction of the target's length. A loop that is already the current
    /// state just runs on.
    void CrossFade(AnimationId state, float fade, int layer = -1);
    /// Back to the rest pose, the default states and the initial parameters.
    void Rebind();

    bool HasState(AnimationId state, int layer = -1) const;
    /// The state's hash; -1 for a layer that has no states.
    int CurrentState(int layer = 0) const;
    bool IsInState(AnimationId state, int layer = 0) const { return CurrentState(layer) == state.hash; }
    /// Passes of the current state so far. It grows past 1, also while a last frame is held.
    float NormalizedTime(int layer = 0) const;
    /// Whether that is the current state and has reached its end.
    bool HasFinished(AnimationId state, int layer = 0) const {
        return IsInState(state, layer) && NormalizedTime(layer) >= 1.0f;
    }

    float GetFloat(AnimationId parameter) const;
    int GetInteger(AnimationId parameter) const { return Math::RoundToInt(GetFloat(parameter)); }
    bool GetBool(AnimationId parameter) const { return GetFloat(parameter) != 0.0f; }
    void SetFloat(AnimationId parameter, float value);
    void SetInteger(AnimationId parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetBool(AnimationId parameter, bool value) { SetFloat(parameter, value ? 1.0f : 0.0f); }

    /// 0 freezes it. It outlasts a reset.
    float Speed() const { return _speed; }
    void SetSpeed(float speed);

    /// One step by hand; `Advance(0)` shows the current states at once.
    void Advance(float seconds);

    /// The frame's step for every running animator.
    static void AdvanceAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using State = AnimatorController::State;

    struct Layer {
        const State* state = nullptr;
        double time = 0.0;  ///< Normalised.
        double eventPass = 0.0;
        std::size_t nextEvent = 0;
        std::uint32_t serial = 0;  ///< Changes with every entry, so that a replaced clip can tell.
    };

    const State* FindState(AnimationId state, int& layer) const;
    double Rate(const State& state) const;
    void Enter(int index, const State& state, float normalizedTime, float fade);
    void FollowTransition(int index);
    void FireEvents(Layer& layer);
    void Send(const AnimationEvent& event);
    static bool IsBusy(const Layer& layer);
    void Wake();
    void Sleep();

    AnimatorControllerPtr _controller;
    std::array<Layer, AnimatorController::MaxLayers> _layers;
    int _layerCount = 0;
    std::vector<float> _parameters;
    AnimatedPose _pose;
    float _speed = 1.0f;

    int _awakeSlot = -1;
    int _steppedInFrame = 0;
    bool _isAsleep = false;  ///< Running, with nothing to do but let its times grow.
    double _asleepSince = 0.0;
    bool _hasChanged = false;  ///< A state or parameter, since the present step began.
};

}  // namespace Engine
