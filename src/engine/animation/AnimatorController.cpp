/*
 * Collects what animators play: layers of states, the transitions between them, parameters, and
 * the channels that the clips key. States refer to parameters and channels by index and to other
 * states by hash, so a transition may name a state that is added later. The builder calls on a
 * state reach back into its controller to register the parameters they name.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

using State = AnimatorController::State;

State& State::Speed(float factor) {
    _speed = factor;
    return *this;
}

State& State::SpeedFrom(std::string_view parameter) {
    // Starts at 1 so that the state plays at normal speed until the parameter is set. If the
    // parameter already exists, its initial value stands.
    _speedParameter = _controller->RequireParameter(parameter, 1.0f);
    return *this;
}

State& State::Then(std::string_view state, float fade) {
    // Index -1 marks a transition that waits for the end of the clip instead of a parameter.
    _transitions.push_back({-1, 0.0f, AnimationHash(state), fade});
    return *this;
}

State& State::When(std::string_view parameter, int value, std::string_view state, float fade) {
    _transitions.push_back(
        {_controller->RequireParameter(parameter, 0.0f), static_cast<float>(value), AnimationHash(state), fade});
    return *this;
}

std::shared_ptr<AnimatorController> AnimatorController::Single(std::string_view state, AnimationClip clip) {
    auto controller = std::make_shared<AnimatorController>();
    controller->Add(state, std::move(clip));
    return controller;
}

State& AnimatorController::Add(std::string_view name, AnimationClip clip) {
    return Add(0, name, std::move(clip));
}

State& AnimatorController::Add(int layer, std::string_view name, AnimationClip clip) {
    State state;
    state._controller = this;
    state._name = name;
    state._hash = AnimationHash(name);
    state._clip = std::move(clip);
    for (const AnimationClip::Track& track : state._clip.Tracks()) {
        // Kept in the order of the clip's tracks, so entry i is the channel of track i.
        state._channels.push_back(RequireChannel(track));
    }

    // A deque, because adding at its end leaves earlier states where they are; callers hold
    // references to them and animators hold pointers.
    std::deque<State>& states = LayerAt(layer).states;
    const auto earlier = std::ranges::find(states, state._hash, &State::_hash);
    // A state of the same name is replaced where it stands, transitions and speed included, so
    // replacing the first one keeps it the layer's default.
    return earlier != states.end() ? (*earlier = std::move(state)) : states.emplace_back(std::move(state));
}

void AnimatorController::FromAnyState(std::string_view parameter, int value, std::string_view state, float fade,
                                      int layer) {
    LayerAt(layer).fromAnyState.push_back(
        {RequireParameter(parameter, 0.0f), static_cast<float>(value), AnimationHash(state), fade});
}

void AnimatorController::AddParameter(std::string_view name, float initial) {
    // The assignment matters when `When` or `SpeedFrom` has already made the parameter with an
    // initial value of its own.
    _parameters[RequireParameter(name, initial)].initial = initial;
}

const State* AnimatorController::Find(AnimationId state, int layer) const {
    if (layer < 0 || layer >= LayerCount()) {
        return nullptr;
    }
    const std::deque<State>& states = _layers[layer].states;
    const auto found = std::ranges::find(states, state.hash, &State::_hash);
    return found != states.end() ? &*found : nullptr;
}

AnimatorController::Layer& AnimatorController::LayerAt(int layer) {
    if (layer < 0 || layer >= MaxLayers) {
        throw std::out_of_range("An animator has no layer " + std::to_string(layer));
    }
    if (layer >= LayerCount()) {
        // Adding to layer 2 first also creates layers 0 and 1, which stay without states until
        // something is added to them.
        _layers.resize(layer + 1);
    }
    return _layers[layer];
}

int AnimatorController::FindParameter(AnimationId parameter) const {
    const auto found = std::ranges::find(_parameters, parameter.hash, &Parameter::hash);
    return found != _parameters.end() ? static_cast<int>(found - _parameters.begin()) : -1;
}

int AnimatorController::RequireParameter(std::string_view name, float initial) {
    if (FindParameter(name) < 0) {
        _parameters.push_back({AnimationHash(name), initial});
    }
    return FindParameter(name);
}

// States on all layers share one channel for the same property of the same target, so two clips
// that move "Body" get the same index.
int AnimatorController::RequireChannel(const AnimationClip::Track& track) {
    const auto found = std::ranges::find_if(_channels, [&](const Channel& channel) {
        return channel.property == track.property && channel.target == track.target;
    });
    const int index = static_cast<int>(found - _channels.begin());
    if (found == _channels.end()) {
        _channels.push_back({track.target, track.property});
    }
    return index;
}

}  // namespace Engine
