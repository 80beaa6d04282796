#pragma once

#include <memory>
#include <string_view>

#include "engine/animation/Animator.h"

namespace Engine {

/// An animator for small things: a few named clips, one at a time, and no controller to build.
///
///     icon.Add<ClipPlayer>().AddClip("Bounce", bounce);
class ClipPlayer : public Animator {
public:
    ClipPlayer();

    /// The first one is the default clip.
    ClipPlayer& AddClip(std::string_view name, AnimationClip clip);

    using Animator::Play;
    /// Restarts the default clip.
    void Play();
    /// Back to the rest pose.
    void Stop();
    bool IsPlaying() const;

    // Set by the template.
    bool playOnEnable = false;

private:
    void OnEnable() override;

    std::shared_ptr<AnimatorController> _clips;
    int _defaultClip = -1;
};

}  // namespace Engine
