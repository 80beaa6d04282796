/*
 * Builds clips by chaining: each keying call turns its keys into a track of Vec4 keys sorted by
 * time, and AddTrack puts it in place of an earlier track for the same property and target. Events
 * go into a list of their own, kept in time order on insertion. With both in order, Sample can
 * walk a track forward and a player can step through the events by index.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace Engine {
namespace {

/// Times are divided by the length.
constexpr float MinLength = 1e-3f;

template <class T, class Convert>
AnimationClip::Track MakeTrack(std::string_view target, const AnimatedProperty& property, const Keys<T>& keys,
                               Convert convert) {
    AnimationClip::Track track{std::string(target), &property};
    track.keys.reserve(keys.size());
    for (const Key<T>& key : keys) {
        // `Enabled` writes any value but 0 as on, so easing from 0 to 1 would switch a flag on
        // well before its key.
        const bool isFlag = property.kind == AnimatedProperty::Kind::Flag;
        track.keys.push_back({key.time, convert(key.value), isFlag ? Ease::Step : key.ease});
    }
    // Stable, so two keys of the same time keep their given order and make a jump to the later
    // one.
    std::ranges::stable_sort(track.keys, {}, &Key<Vec4>::time);
    return track;
}

Vec4 FromVector(Vec3 value) {
    return {value, 0.0f};
}

}  // namespace

// Needs at least one key, which AddTrack sees to by dropping empty tracks.
Vec4 AnimationClip::Track::Sample(float time) const {
    if (time < keys.front().time) {
        return keys.front().value;
    }
    // Tracks have a handful of keys, which a plain walk finds soonest.
    for (auto to = keys.begin() + 1; to != keys.end(); ++to) {
        if (time < to->time) {
            // Here from.time <= time < to->time, so the division is never by zero, even with keys
            // of equal time. Between keys at 0.2 and 0.6, time 0.3 is 0.25 of the way before
            // easing.
            const Key<Vec4>& from = to[-1];
            return Math::LerpUnclamped(from.value, to->value,
                                       Eased(to->ease, (time - from.time) / (to->time - from.time)));
        }
    }
    return keys.back().value;
}

AnimationClip::AnimationClip(float seconds) : _length(std::max(seconds, MinLength)) {}

AnimationClip& AnimationClip::Loop() {
    _isLooping = true;
    return *this;
}

AnimationClip& AnimationClip::Move(std::string_view target, const Keys<Vec3>& offsets) {
    return AddTrack(MakeTrack(target, AnimatedProperty::Position, offsets, FromVector));
}

AnimationClip& AnimationClip::Turn(std::string_view target, const Keys<Vec3>& degrees) {
    return AddTrack(MakeTrack(target, AnimatedProperty::Rotation, degrees, FromVector));
}

AnimationClip& AnimationClip::Scale(std::string_view target, const Keys<Vec3>& factors) {
    return AddTrack(MakeTrack(target, AnimatedProperty::Scale, factors, FromVector));
}

AnimationClip& AnimationClip::Grow(std::string_view target, const Keys<float>& factors) {
    return AddNumbers(target, AnimatedProperty::Scale, factors);
}

AnimationClip& AnimationClip::Squash(std::string_view target, const Keys<float>& heights) {
    return AddTrack(MakeTrack(target, AnimatedProperty::Scale, heights, [](float height) {
        // Width squared times height stays 1: a height of 0.25 gives a width of 2. A height of 0
        // or less gives a width of 0.
        const float width = height > 0.0f ? 1.0f / std::sqrt(height) : 0.0f;
        return Vec4(width, height, width, 0.0f);
    }));
}

AnimationClip& AnimationClip::Tint(std::string_view target, const Keys<Color>& colors) {
    return AddTrack(
        MakeTrack(target, AnimatedProperty::Tint, colors, [](Color c) { return Vec4(c.r, c.g, c.b, c.a); }));
}

AnimationClip& AnimationClip::Fade(std::string_view target, const Keys<float>& alphas) {
    return AddNumbers(target, AnimatedProperty::Alpha, alphas);
}

AnimationClip& AnimationClip::Activate(std::string_view target, const Keys<bool>& flags) {
    return AddFlags(target, AnimatedProperty::Active, flags);
}

AnimationClip& AnimationClip::Event(float time, std::string_view name, AnimationEvent::Argument argument) {
    time = Math::Clamp(time, 0.0f, _length);
    _events.insert(std::ranges::upper_bound(_events, time, {}, &AnimationEvent::time),
                   {time, std::string(name), std::move(argument)});
    return *this;
}

// Length and looping stay this clip's own. Events are clamped again, so one at 0.8 lands on 0.5 in
// a clip of half a second.
AnimationClip& AnimationClip::Include(const AnimationClip& other) {
    for (const Track& track : other._tracks) {
        AddTrack(track);
    }
    for (const AnimationEvent& event : other._events) {
        Event(event.time, event.name, event.argument);
    }
    return *this;
}

AnimationClip AnimationClip::Stretched(float seconds) const {
    AnimationClip copy = *this;
    copy._length = std::max(seconds, MinLength);
    for (Track& track : copy._tracks) {
        for (Key<Vec4>& key : track.keys) {
            // `_length` is still the old length, as only the copy's has changed: from 2 to 3
            // seconds, a key at 1 moves to 1.5.
            key.time = key.time / _length * copy._length;
        }
    }
    for (AnimationEvent& event : copy._events) {
        event.time = event.time / _length * copy._length;
    }
    return copy;
}

AnimationClip& AnimationClip::AddTrack(Track track) {
    // Properties are compared by address. The old track goes even when the new one is empty, so
    // keying with no keys removes a track.
    std::erase_if(_tracks,
                  [&](const Track& old) { return old.property == track.property && old.target == track.target; });
    if (!track.keys.empty()) {
        _tracks.push_back(std::move(track));
    }
    return *this;
}

AnimationClip& AnimationClip::AddFlags(std::string_view target, const AnimatedProperty& property,
                                       const Keys<bool>& flags) {
    return AddTrack(MakeTrack(target, property, flags, [](bool flag) { return Vec4(flag ? 1.0f : 0.0f); }));
}

AnimationClip& AnimationClip::AddNumbers(std::string_view target, const AnimatedProperty& property,
                                         const Keys<float>& values) {
    return AddTrack(MakeTrack(target, property, values, [](float value) { return Vec4(value); }));
}

}  // namespace Engine
