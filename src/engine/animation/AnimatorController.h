#pragma once

#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Strings.h"

namespace Engine {

/// The number that stands for the name of a state or a parameter. Never negative, so -1 can mean "none".
constexpr int AnimationHash(std::string_view name) {
    return static_cast<int>(Strings::Hash(name) & 0x7FFFFFFFu);
}

/// A state or a parameter, given by its name or by the hash of that.
struct AnimationId {
    constexpr AnimationId(int nameHash) : hash(nameHash) {}
    constexpr AnimationId(std::string_view name) : hash(AnimationHash(name)) {}
    constexpr AnimationId(const char* name) : hash(AnimationHash(name)) {}
    AnimationId(const std::string& name) : hash(AnimationHash(name)) {}

    int hash;
};

/// The states, transitions and parameters of an animator. Build it once and share it among all who use it:
///
///     auto gate = std::make_shared<AnimatorController>();
///     gate->Add("Closed").When("Opening", true, "Opening");
///     gate->Add("Opening", swing).Then("Opened");
///     gate->Add("Opened", wideOpen);
///     node.Add<Animator>(gate);
///
/// The first state of a layer is its default. A higher layer overrides the lower ones in what its current clip keys,
/// so a state without a clip lets them show.
class AnimatorController {
public:
    static constexpr int MaxLayers = 5;

    struct Transition {
        int parameter;  ///< An index into `Parameters`; -1 for "at the end of the state".
        float value;
        int target;  ///< A state's hash.
        float fade;
    };

    /// Every `fade` is the length of a cross-fade as a fraction of the target's length.
    class State {
    public:
        State& Speed(float factor);
        /// Its speed is multiplied by that float parameter, which starts at 1 unless it is declared otherwise.
        State& SpeedFrom(std::string_view parameter);
        /// Goes on to `state` in the frame after the clip's end.
        State& Then(std::string_view state, float fade = 0.0f);
        /// Goes to `state` as soon as the bool or integer parameter has that value.
        State& When(std::string_view parameter, int value, std::string_view state, float fade = 0.0f);

        const std::string& Name() const { return _name; }
        const AnimationClip& Clip() const { return _clip; }

    private:
        friend class Animator;
        friend class AnimatorController;

        AnimatorController* _controller = nullptr;
        std::string _name;
        int _hash = 0;
        AnimationClip _clip;
        std::vector<int> _channels;  ///< For each of the clip's tracks.
        float _speed = 1.0f;
        int _speedParameter = -1;
        std::vector<Transition> _transitions;
    };

    struct Parameter {
        int hash;
        float initial;
    };

    /// A property of a target that some state keys.
    struct Channel {
        std::string target;
        const AnimatedProperty* property;
    };

    AnimatorController() = default;
    AnimatorController(const AnimatorController&) = delete;
    AnimatorController& operator=(const AnimatorController&) = delete;

    /// A controller whose only state, the default, plays that clip.
    static std::shared_ptr<AnimatorController> Single(std::string_view state, AnimationClip clip);

    /// Adds a state to layer 0, or to `layer`. It replaces an earlier one of that name there.
    State& Add(std::string_view name, AnimationClip clip = {});
    State& Add(int layer, std::string_view name, AnimationClip clip = {});

    /// Goes to `state` from any other state of the layer while the bool or integer parameter has that value.
    void FromAnyState(std::string_view parameter, int value, std::string_view state, float fade = 0.0f, int layer = 0);

    /// Declares a parameter of any kind. Those that states and transitions name need no declaration.
    void AddParameter(std::string_view name, float initial = 0.0f);

    /// Eases the pose over at least this many seconds at every change of state. It is only for the eye: states, times
    /// and events change at once all the same.
    void SetSmoothing(float seconds) { _smoothing = seconds; }

    int LayerCount() const { return static_cast<int>(_layers.size()); }
    const std::deque<State>& States(int layer) const { return _layers.at(layer).states; }
    /// Null when the layer has no such state.
    const State* Find(AnimationId state, int layer) const;
    std::span<const Parameter> Parameters() const { return _parameters; }
    std::span<const Channel> Channels() const { return _channels; }

private:
    friend class Animator;

    struct Layer {
        std::deque<State> states;
        std::vector<Transition> fromAnyState;
    };

    Layer& LayerAt(int layer);
    int FindParameter(AnimationId parameter) const;
    int RequireParameter(std::string_view name, float initial);
    int RequireChannel(const AnimationClip::Track& track);

    std::deque<Layer> _layers;
    std::vector<Parameter> _parameters;
    std::vector<Channel> _channels;
    float _smoothing = 0.0f;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace Engine
