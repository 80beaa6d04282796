#pragma once

#include <string_view>

#include "runtime/sound/SoundManager.h"

namespace Zentoria::ArcadeWorld::Battle {

/// A sound that a skill makes. Without a key it is silent.
struct SkillSound {
    static constexpr float UsualVolume = 0.3f;

    std::string_view key;
    float volume = UsualVolume;

    void Play() const {
        if (!key.empty()) {
            SoundManager::PlaySfx(key, volume);
        }
    }
};

}  // namespace Zentoria::ArcadeWorld::Battle
