/*
 * Steps each layer's current state through time, fires the events passed on the way and hands the
 * clips to the pose. Awake animators stand in one shared list that AdvanceAll walks once a frame;
 * one with nothing left to change leaves the list, and its times are worked out from the clock
 * when next needed. Whatever alters a state, parameter or speed therefore calls Wake first, which
 * settles the slept time at the old rate. Layers point at states inside the controller, so they
 * are reset whenever the controller changes.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

/// The animators with work to do, in the order in which they woke. One that leaves leaves a gap until the next step.
std::vector<Animator*>& Awake() {
    static auto& awake = *new std::vector<Animator*>();  // Never freed: nodes may outlive other statics.
    return awake;
}

}  // namespace

Animator::Animator(AnimatorControllerPtr controller) {
    SetController(std::move(controller));
}

Animator::~Animator() {
    // Clears this animator's slot in the shared list, which would otherwise keep a dangling
    // pointer.
    Sleep();
}

void Animator::SetController(AnimatorControllerPtr controller) {
    // Has to come before the swap: settling slept time reads the old states, which may be gone
    // once the old controller is released.
    Wake();
    _pose.Release();
    _controller = std::move(controller);
    _layerCount = _controller ? _controller->LayerCount() : 0;
    _pose.Bind(GetNode(), _controller ? _controller->Channels() : std::span<const AnimatorController::Channel>());
    Rebind();
}

void Animator::Play(AnimationId state, int layer, float normalizedTime) {
    if (const State* found = FindState(state, layer)) {
        Enter(layer, *found, normalizedTime, 0.0f);
    }
}

void Animator::CrossFade(AnimationId state, float fade, int layer) {
    const State* found = FindState(state, layer);
    if (found != nullptr && !(found == _layers[layer].state && found->_clip.IsLooping())) {
        Enter(layer, *found, 0.0f, fade);
    }
}

void Animator::Rebind() {
    Wake();
    for (int index = 0; index < AnimatorController::MaxLayers; ++index) {
        const bool hasStates = index < _layerCount && !_controller->States(index).empty();
        // The first state added to a layer is its default. The serial counts on instead of
        // restarting, so an event loop still running on this layer notices the reset and stops.
        _layers[index] = {.state = hasStates ? &_controller->States(index).front() : nullptr,
                          .serial = _layers[index].serial + 1};
    }
    _parameters.clear();
    if (_controller) {
        for (const AnimatorController::Parameter& parameter : _controller->Parameters()) {
            _parameters.push_back(parameter.initial);
        }
    }
    _pose.Release();
}

bool Animator::HasState(AnimationId state, int layer) const {
    return FindState(state, layer) != nullptr;
}

int Animator::CurrentState(int layer) const {
    return layer >= 0 && layer < _layerCount && _layers[layer].state != nullptr ? _layers[layer].state->_hash : -1;
}

float Animator::NormalizedTime(int layer) const {
    if (CurrentState(layer) == -1) {
        return 0.0f;
    }
    // Stored times stand still during sleep. With a rate of 0.5 passes a second, a stored 1.0
    // reads as 2.5 after 3 seconds asleep.
    const double slept = _isAsleep ? Time::Now() - _asleepSince : 0.0;
    return static_cast<float>(_layers[layer].time + slept * Rate(*_layers[layer].state));
}

float Animator::GetFloat(AnimationId parameter) const {
    const int index = _controller ? _controller->FindParameter(parameter) : -1;
    return index >= 0 ? _parameters[index] : 0.0f;
}

void Animator::SetFloat(AnimationId parameter, float value) {
    const int index = _controller ? _controller->FindParameter(parameter) : -1;
    if (index >= 0 && _parameters[index] != value) {
        Wake();
        _parameters[index] = value;
    }
}

void Animator::SetSpeed(float speed) {
    if (speed != _speed) {
        Wake();
        _speed = speed > 0.0f ? speed : 0.0f;
    }
}

void Animator::Advance(float seconds) {
    Wake();
    // Cleared after Wake, which sets it, so that at the end it tells of changes made during this
    // step alone.
    _hasChanged = false;

    // All times move before any event fires, so that a state which a handler enters starts from 0 on every layer.
    std::array<std::uint32_t, AnimatorController::MaxLayers> serials{};
    for (int index = 0; index < _layerCount; ++index) {
        Layer& layer = _layers[index];
        if (layer.state != nullptr) {
            // Looks at the time before this step is added, so a clip that ends now still shows its
            // last frame and fires its last events before the next state takes over.
            FollowTransition(index);
            layer.time += seconds * Rate(*layer.state);
        }
        serials[index] = layer.serial;
    }
    const bool wasRunning = IsActiveAndEnabled();
    for (int index = 0; index < _layerCount; ++index) {
        // A handler on an earlier layer may have entered a new state here; its events wait for the
        // next step.
        if (_layers[index].serial == serials[index] && _layers[index].state != nullptr) {
            FireEvents(_layers[index]);
        }
    }
    // A handler switched the animator off, and OnDisable has already reset it; sampling now would
    // pose it again. An animator that was off from the start and is advanced by hand goes on.
    if (wasRunning && !IsActiveAndEnabled()) {
        return;
    }

    bool isBusy = false;
    for (const Layer& layer : std::span(_layers).first(_layerCount)) {
        if (layer.state != nullptr) {
            const AnimationClip& clip = layer.state->_clip;
            // A loop at 2.25 passes shows 0.25 of its clip; a clip that plays once holds its end
            // from 1 on.
            const double phase = clip.IsLooping() ? layer.time - std::floor(layer.time) : std::min(layer.time, 1.0);
            _pose.Sample(clip, layer.state->_channels, static_cast<float>(phase) * clip.Length());
            isBusy = isBusy || IsBusy(layer);
        }
    }
    const bool isBlending = _pose.Commit(seconds * _speed);
    if (!isBusy && !isBlending && !_hasChanged) {
        Sleep();
    }
}

void Animator::AdvanceAll() {
    std::vector<Animator*>& awake = Awake();
    // The list may grow during the walk, so it goes by index. Gaps are closed only afterwards,
    // since each animator finds its own entry by slot number, and those are renumbered to match.
    const float delta = Time::Delta();
    // Handlers may wake others; those have their turn in this step too, unless they have had it.
    for (std::size_t slot = 0; slot < awake.size(); ++slot) {
        Animator* animator = awake[slot];
        if (animator != nullptr && std::exchange(animator->_steppedInFrame, Time::FrameCount()) != Time::FrameCount()) {
            animator->Advance(delta);
        }
    }
    std::erase(awake, nullptr);
    for (std::size_t slot = 0; slot < awake.size(); ++slot) {
        awake[slot]->_awakeSlot = static_cast<int>(slot);
    }
}

void Animator::OnEnable() {
    Wake();
}

void Animator::OnDisable() {
    Sleep();
    _isAsleep = false;
    Rebind();
}

const Animator::State* Animator::FindState(AnimationId state, int& layer) const {
    if (layer >= 0) {
        return layer < _layerCount ? _controller->Find(state, layer) : nullptr;
    }
    // Counts with the caller's variable, which is thereby left at the layer that has the state.
    // Without a controller the count is 0 and nothing is looked up.
    for (layer = 0; layer < _layerCount; ++layer) {
        if (const State* found = _controller->Find(state, layer)) {
            return found;
        }
    }
    return nullptr;
}

/// Passes a second. Clips never run backward, and a speed that is no number stops them.
double Animator::Rate(const State& state) const {
    const float factor =
        _speed * state._speed * (state._speedParameter >= 0 ? _parameters[state._speedParameter] : 1.0f);
    // Turns seconds into passes: a factor of 2 on a clip of 0.5 seconds gives 4 passes a second.
    return factor > 0.0f && std::isfinite(factor) ? static_cast<double>(factor) / state._clip.Length() : 0.0;
}

void Animator::Enter(int index, const State& state, float normalizedTime, float fade) {
    Wake();
    Layer& layer = _layers[index];
    const AnimationClip& clip = state._clip;
    // A fade of 0.25 into a clip of 0.8 seconds takes 0.2 seconds, but no blend is shorter than
    // the controller's smoothing.
    const float blend = std::max(fade * clip.Length(), _controller->_smoothing);
    // Covers the channels of the state being left too, as the new one may not key them. It must
    // run before `layer.state` is replaced.
    _pose.StartBlend(layer.state->_channels, blend);
    _pose.StartBlend(state._channels, blend);

    layer.state = &state;
    layer.time = normalizedTime > 0.0f && std::isfinite(normalizedTime) ? normalizedTime : 0.0f;
    // A loop entered at 2.3 starts in pass 2 with events from 0.3 of its length on. A clip that
    // plays once, entered past its end, has no events left to fire.
    layer.eventPass = clip.IsLooping() ? std::floor(layer.time) : 0.0;
    const float start = static_cast<float>(layer.time - layer.eventPass) * clip.Length();
    layer.nextEvent = std::ranges::lower_bound(clip.Events(), start, {}, &AnimationEvent::time) - clip.Events().begin();
    ++layer.serial;
}

void Animator::FollowTransition(int index) {
    const Layer& layer = _layers[index];
    const auto follow = [&](const AnimatorController::Transition& transition) {
        // A negative parameter index means waiting for the end of the first pass, loops included;
        // otherwise the parameter must equal the value exactly.
        const bool isDue =
            transition.parameter >= 0 ? _parameters[transition.parameter] == transition.value : layer.time >= 1.0;
        const State* target = isDue ? _controller->Find(transition.target, index) : nullptr;
        if (target != nullptr) {
            Enter(index, *target, 0.0f, transition.fade);
        }
        return target != nullptr;
    };
    for (const AnimatorController::Transition& transition : _controller->_layers[index].fromAnyState) {
        // Without the check for the current state, a condition that stays true would restart it at
        // every step.
        if (transition.target != layer.state->_hash && follow(transition)) {
            return;
        }
    }
    for (const AnimatorController::Transition& transition : layer.state->_transitions) {
        if (follow(transition)) {
            return;
        }
    }
}

void Animator::FireEvents(Layer& layer) {
    const AnimationClip& clip = layer.state->_clip;
    const std::span<const AnimationEvent> events = clip.Events();
    if (events.empty()) {
        return;
    }
    // A handler may set another controller, which could free the clip and the event being sent.
    const AnimatorControllerPtr keepAlive = _controller;
    for (const std::uint32_t serial = layer.serial; layer.serial == serial;) {
        if (layer.nextEvent == events.size()) {
            if (!clip.IsLooping()) {
                return;
            }
            layer.nextEvent = 0;
            layer.eventPass += 1.0;
        }
        const AnimationEvent& event = events[layer.nextEvent];
        // Due time in passes: an event at 0.1 of a 0.5 second clip is due at 2.2 in pass 2. A long
        // step goes round as often as needed, so no pass loses its events.
        if (layer.eventPass + event.time / clip.Length() > layer.time) {
            return;
        }
        // Moved on before sending, because a handler may enter a state and set this index anew.
        ++layer.nextEvent;
        Send(event);
    }
}

void Animator::Send(const AnimationEvent& event) {
    const Node& node = GetNode();
    // The size is read afresh each time, as a handler may change the list of components.
    for (std::size_t index = 0; index < node.Components().size(); ++index) {
        if (auto* receiver = dynamic_cast<IAnimationEventReceiver*>(node.Components()[index].get())) {
            try {
                receiver->OnAnimationEvent(event);
            } catch (...) {
                Log::CurrentException(fmt::format("Animation event {} of {}", event.name, node.Path()));
            }
        }
    }
}

/// Whether time alone will change anything on that layer.
bool Animator::IsBusy(const Layer& layer) {
    const State& state = *layer.state;
    if (!state._clip.IsEmpty() && (state._clip.IsLooping() || layer.time < 1.0)) {
        return true;
    }
    // Transitions that wait for the end need time to pass, even on an empty clip. Those on a
    // parameter do not count, since SetFloat wakes the animator.
    return std::ranges::any_of(state._transitions, [](const auto& transition) { return transition.parameter < 0; });
}

void Animator::Wake() {
    // Set even when already awake, so that a step in progress does not end in sleep before the
    // change has been acted on.
    _hasChanged = true;
    if (std::exchange(_isAsleep, false)) {
        for (Layer& layer : _layers) {
            if (layer.state != nullptr) {
                layer.time += (Time::Now() - _asleepSince) * Rate(*layer.state);
            }
        }
    }
    // A disabled animator gets no slot here; OnEnable calls again and gives it one.
    if (_awakeSlot < 0 && IsActiveAndEnabled()) {
        _awakeSlot = static_cast<int>(Awake().size());
        Awake().push_back(this);
    }
}

void Animator::Sleep() {
    if (_awakeSlot >= 0) {
        // Leaves a gap instead of erasing, so the other slots and a walk in progress stay valid.
        Awake()[std::exchange(_awakeSlot, -1)] = nullptr;
        _isAsleep = true;
        _asleepSince = Time::Now();
    }
}

}  // namespace Engine
