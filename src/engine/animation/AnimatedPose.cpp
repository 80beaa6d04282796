/*
 * Drives a set of node properties from sampled clips. `Bind` sets up the channels, `Sample` stores
 * values in them, and `Commit` takes hold of newly keyed properties, blends and writes. A channel
 * that is no longer sampled travels back to its rest value, or jumps there without a blend, and is
 * then let go.
 */
#include "engine/animation/AnimatedPose.h"

namespace Engine {
namespace {

using Kind = AnimatedProperty::Kind;

Node* FindTarget(Node& root, std::string_view target) {
    // An empty target means the root itself. A match by `Find` wins over a search through all
    // descendants.
    if (target.empty()) {
        return &root;
    }
    Node* child = root.Find(target);
    return child != nullptr ? child : root.FindDescendant(target);
}

}  // namespace

// Offsets and angles are added to rest, so 0 changes nothing; factors multiply it, so 1 does.
// Absolute values and flags replace it, so only rest itself will do.
Vec4 AnimatedPose::Channel::Neutral() const {
    switch (property->kind) {
        case Kind::Offset:
        case Kind::Angles: return Vec4(0.0f);
        case Kind::Factor: return Vec4(1.0f);
        case Kind::Absolute:
        case Kind::Flag: break;
    }
    return rest;
}

Vec4 AnimatedPose::Channel::Blend(Vec4 goal) const {
    Vec4 wayBack = blendFrom - goal;
    if (property->kind == Kind::Angles) {
        // Takes the short way round. From 350 to 10 degrees the difference 340 becomes -20, so
        // halfway the angle is 0 and not 180.
        wayBack -= 360.0f * glm::round(wayBack / 360.0f);
    }
    return goal + wayBack * (blendLeft / blendLength);
}

void AnimatedPose::Bind(Node& root, std::span<const AnimatorController::Channel> channels) {
    _root = &root;
    // The names are not copied, so the caller's array must live as long as this pose uses it.
    _names = channels;
    _channels.assign(channels.size(), {});
    for (std::size_t index = 0; index < channels.size(); ++index) {
        _channels[index].property = channels[index].property;
    }
}

void AnimatedPose::StartBlend(std::span<const int> channels, float seconds) {
    for (const int index : channels) {
        Channel& channel = _channels[index];
        // Starts from what is shown now, so interrupting a blend causes no jump. Flags have no
        // value in between and switch at once.
        channel.blendFrom = channel.shown;
        channel.blendLength = channel.blendLeft = channel.property->kind == Kind::Flag ? 0.0f : seconds;
    }
}

void AnimatedPose::Sample(const AnimationClip& clip, std::span<const int> channels, float time) {
    const std::span<const AnimationClip::Track> tracks = clip.Tracks();
    for (std::size_t track = 0; track < tracks.size(); ++track) {
        Channel& channel = _channels[channels[track]];
        if (!channel.isMissing) {
            channel.sampled = tracks[track].Sample(time);
            channel.isSampled = true;
        }
    }
}

// Writing a flag runs callbacks, which may play states or release this very pose: so each write comes last in its
// turn, and the channels are walked by index.
bool AnimatedPose::Commit(float elapsed) {
    bool isBlending = false;
    for (std::size_t index = 0; index < _channels.size(); ++index) {
        Channel& channel = _channels[index];
        const bool isSampled = std::exchange(channel.isSampled, false);
        const bool wasHeld = channel.isHeld;
        // A free channel that is sampled is taken now; any other free channel loses its pending
        // blend.
        if (!wasHeld && !(isSampled && TakeHold(index))) {
            channel.blendLeft = 0.0f;
            continue;
        }

        Vec4 value = isSampled ? channel.sampled : channel.Neutral();
        // A blend of 0.2 seconds with 0.05 elapsed has 0.15 left, so the first frame still shows
        // 75% of the old value.
        channel.blendLeft -= elapsed;
        if (channel.blendLeft > 0.0f) {
            value = channel.Blend(value);
            isBlending = true;
        } else {
            channel.blendLeft = 0.0f;
            channel.isHeld = isSampled;
        }

        Object* owner = channel.owner;
        if (owner == nullptr) {
            // The owner is gone. Letting go makes the next sample look it up again.
            channel.isHeld = false;
        } else if (value != channel.shown || !wasHeld) {
            channel.shown = value;
            channel.property->write(*owner, channel.rest, value);
        }
    }
    return isBlending;
}

void AnimatedPose::Release() {
    for (std::size_t index = 0; index < _channels.size(); ++index) {
        Channel& channel = _channels[index];
        channel.isSampled = false;
        channel.isMissing = false;
        channel.blendLeft = 0.0f;
        // A clip that switches its own node off is released because of that, and must not switch it on again.
        const bool isOwnSwitch = channel.property == &AnimatedProperty::Active && channel.owner.Get() == _root;
        // The hold is cleared before the write, so a callback that releases the pose again does
        // not write this channel twice.
        if (std::exchange(channel.isHeld, false) && channel.owner && !isOwnSwitch) {
            channel.property->write(*channel.owner, channel.rest, channel.Neutral());
        }
    }
}

bool AnimatedPose::TakeHold(std::size_t index) {
    Channel& channel = _channels[index];
    if (!channel.owner) {
        Node* target = FindTarget(*_root, _names[index].target);
        channel.owner = target != nullptr ? channel.property->find(*target) : nullptr;
        channel.isMissing = !channel.owner;
        if (channel.isMissing) {
            return false;
        }
    }
    // Rest is read anew at each hold, so changes made while the channel was free are kept.
    // Starting `shown` and `blendFrom` at neutral makes a pending blend begin from there.
    channel.rest = channel.property->read(*channel.owner);
    channel.shown = channel.blendFrom = channel.Neutral();
    channel.isHeld = true;
    return true;
}

}  // namespace Engine
