#pragma once

#include <string>
#include <variant>

namespace Engine {

/// A call placed at a moment of a clip.
struct AnimationEvent {
    using Argument = std::variant<std::monostate, int, float, std::string>;

    float time = 0.0f;  ///< Seconds into the clip.
    std::string name;
    Argument argument;

    // Each gives zero or nothing when the argument is of another kind.
    int Int() const;
    float Float() const;
    const std::string& Text() const;
};

/// Implemented by a component on the animator's own node to hear the events of its clips.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;

    /// May play other states, and deactivate or destroy the object.
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace Engine
