#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Ease.h"
#include "engine/core/Color.h"

namespace Engine {

template <class T>
struct Key {
    float time = 0.0f;  ///< Seconds.
    T value;
    Ease ease = Ease::Smooth;  ///< Of the way here from the key before.
};

/// In ascending time. The first and the last value hold outside them, so a single key is a pose.
template <class T>
using Keys = std::vector<Key<T>>;

/// A stretch of movement and events, for things of the world and of the interface alike.
///
///     AnimationClip show(0.3f);
///     show.Grow("Frame", {{0, 0.6f}, {0.3f, 1, Ease::Back}})
///         .Move("Frame", {{0, {0, -40, 0}}, {0.3f, {}, Ease::Out}})
///         .Fade("", {{0, 0}, {0.1f, 1}})
///         .Event(0.1f, "PlaySound", "UI_Open");
///
/// A target is "" for the animator's own node, a path ("Body/Head"), or the name of a node at any depth below it.
/// Targets that an object lacks are skipped. Position, rotation and scale are keyed relative to the rest pose, which
/// is whatever the target had when clips took hold of it, so one clip suits bodies of any proportions. A property goes
/// back to rest when no playing clip keys it any more; what is not keyed is never touched.
class AnimationClip {
public:
    struct Track {
        std::string target;
        const AnimatedProperty* property;
        Keys<Vec4> keys;

        Vec4 Sample(float time) const;
    };

    /// An empty clip of one second.
    AnimationClip() = default;
    explicit AnimationClip(float seconds);

    AnimationClip& Loop();

    // Keying a property of a target again replaces its earlier keys.

    /// An offset in the parent's space; for a rectangle, from its anchored position.
    AnimationClip& Move(std::string_view target, const Keys<Vec3>& offsets);
    /// Euler degrees on top of the rest rotation; 0 to 360 is a full turn.
    AnimationClip& Turn(std::string_view target, const Keys<Vec3>& degrees);
    /// Factors of the rest scale.
    AnimationClip& Scale(std::string_view target, const Keys<Vec3>& factors);
    /// `Scale`, the same along all axes.
    AnimationClip& Grow(std::string_view target, const Keys<float>& factors);
    /// `Scale` by a factor of the height, with the volume kept.
    AnimationClip& Squash(std::string_view target, const Keys<float>& heights);
    /// The colour, opacity included, of the target's graphic or renderer.
    AnimationClip& Tint(std::string_view target, const Keys<Color>& colors);
    /// The alpha of the target's canvas group or, without one, the opacity of its graphic or renderer.
    AnimationClip& Fade(std::string_view target, const Keys<float>& alphas);
    AnimationClip& Activate(std::string_view target, const Keys<bool>& flags);

    /// The enabled flag of the target's `T`.
    template <class T>
    AnimationClip& Enable(std::string_view target, const Keys<bool>& flags) {
        return AddFlags(target, AnimatedProperty::Enabled<T>(), flags);
    }

    /// Any number of a component: `Drive<Image, &Image::FillAmount, &Image::SetFillAmount>("Bar", keys)`.
    template <class T, auto Getter, auto Setter>
    AnimationClip& Drive(std::string_view target, const Keys<float>& values) {
        return AddNumbers(target, AnimatedProperty::Number<T, Getter, Setter>(), values);
    }

    /// The time is clamped to the clip. Events of one moment fire in the order in which they were added.
    AnimationClip& Event(float time, std::string_view name, AnimationEvent::Argument argument = {});

    /// Adds the other clip's tracks and events as they stand.
    AnimationClip& Include(const AnimationClip& other);
    /// A copy that takes that long, keys and events moved along.
    AnimationClip Stretched(float seconds) const;

    float Length() const { return _length; }
    bool IsLooping() const { return _isLooping; }
    bool IsEmpty() const { return _tracks.empty() && _events.empty(); }
    std::span<const Track> Tracks() const { return _tracks; }
    /// In ascending time.
    std::span<const AnimationEvent> Events() const { return _events; }

private:
    AnimationClip& AddTrack(Track track);
    AnimationClip& AddFlags(std::string_view target, const AnimatedProperty& property, const Keys<bool>& flags);
    AnimationClip& AddNumbers(std::string_view target, const AnimatedProperty& property, const Keys<float>& values);

    float _length = 1.0f;
    bool _isLooping = false;
    std::vector<Track> _tracks;
    std::vector<AnimationEvent> _events;
};

}  // namespace Engine
