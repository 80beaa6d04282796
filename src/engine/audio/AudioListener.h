#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// The ears of the world: sounds with a spatial blend are heard from the node of the listener enabled last.
class AudioListener : public Component {
public:
    /// Null when there is none; sounds are then heard from the origin.
    static AudioListener* Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
