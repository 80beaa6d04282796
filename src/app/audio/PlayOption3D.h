#pragma once

#include <cstddef>

#include "engine/audio/AudioOutput.h"
#include "foundation/Quillfen.h"

namespace Engine {
class AudioSource;
}

namespace Quillfen::Core::Audio {

/// Where a sound effect is and how it fades with distance.
struct PlayOption3D {
    Vec3 WorldPosition;
    float SpatialBlend = 0.0f;
    float DopplerLevel = 0.0f;
    int Spread = 0;  ///< Degrees.
    AudioRolloffMode RolloffMode = AudioRolloffMode::Logarithmic;
    float MinDistance = 0.0f;
    float MaxDistance = 0.0f;

    /// Stands for `GenerateDefaultOption()` where an effect is played.
    static const PlayOption3D Empty;
    /// Heard alike everywhere.
    static PlayOption3D GenerateDefaultOption();

    /// False without a source.
    bool ApplyOption(AudioSource* source) const;

    /// Takes positions that are nearly the same as equal; `Equals` and `GetHashCode` are exact.
    bool operator==(const PlayOption3D& other) const;
    bool Equals(const PlayOption3D& other) const;
    std::size_t GetHashCode() const;
};

}  // namespace Quillfen::Core::Audio
