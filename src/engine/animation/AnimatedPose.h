#pragma once

#include <span>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace Engine {

/// The properties that one animator drives: it takes hold of them, blends and writes them, and gives them back.
/// Each frame is any number of `Sample` calls, of which later ones override earlier ones, and one `Commit`.
class AnimatedPose {
public:
    /// The nodes are looked up when a clip first keys them.
    void Bind(Node& root, std::span<const AnimatorController::Channel> channels);

    /// Lets these channels travel from where they stand to what is sampled from now on.
    void StartBlend(std::span<const int> channels, float seconds);
    void Sample(const AnimationClip& clip, std::span<const int> channels, float time);
    /// Writes what was sampled and lets the rest go. True while a blend is under way.
    bool Commit(float elapsed);
    /// Puts everything back to rest at once.
    void Release();

private:
    struct Channel {
        Vec4 sampled;
        Vec4 shown;
        Vec4 rest;
        Vec4 blendFrom;
        float blendLeft = 0.0f;  ///< Seconds.
        float blendLength = 0.0f;
        bool isSampled = false;
        bool isHeld = false;
        bool isMissing = false;
        Ref<Object> owner;
        const AnimatedProperty* property = nullptr;

        /// The keyed value that leaves the property at rest.
        Vec4 Neutral() const;
        Vec4 Blend(Vec4 goal) const;
    };

    bool TakeHold(std::size_t index);

    Node* _root = nullptr;
    std::span<const AnimatorController::Channel> _names;
    std::vector<Channel> _channels;
};

}  // namespace Engine
