/*
 * Applies a 3D sound setting to a source and compares such settings, either loosely or exactly.
 * Both comparisons and the hash draw on `AllButPosition`, so they agree on which fields matter and
 * differ only in how they treat the position.
 */
#include "app/audio/PlayOption3D.h"

#include <tuple>

#include <boost/container_hash/hash.hpp>

#include "engine/audio/AudioSource.h"

namespace Quillfen::Core::Audio {
namespace {

// A squared distance, so places less than 0.00001 apart count as one: 0.000005 gives 2.5e-11 and
// passes, 0.00002 gives 4e-10 and does not.
constexpr float SamePlaceSqrDistance = 1e-10f;

// A new field belongs in this tuple, or the comparisons and the hash will all ignore it.
auto AllButPosition(const PlayOption3D& option) {
    return std::tuple(option.SpatialBlend, option.DopplerLevel, option.Spread, option.RolloffMode, option.MinDistance,
                      option.MaxDistance);
}

}  // namespace

const PlayOption3D PlayOption3D::Empty = {};

PlayOption3D PlayOption3D::GenerateDefaultOption() {
    return {.DopplerLevel = 1.0f, .MinDistance = 1.0f, .MaxDistance = 500.0f};
}

bool PlayOption3D::ApplyOption(AudioSource* source) const {
    if (source == nullptr) {
        return false;
    }
    source->GetNode().SetPosition(WorldPosition);
    source->SetSpatial({SpatialBlend, DopplerLevel, static_cast<float>(Spread), RolloffMode, MinDistance, MaxDistance});
    return true;
}

// Two options equal here may have different hashes, so a hashed container needs `Equals` instead.
bool PlayOption3D::operator==(const PlayOption3D& other) const {
    return Math::SqrDistance(WorldPosition, other.WorldPosition) < SamePlaceSqrDistance &&
           AllButPosition(*this) == AllButPosition(other);
}

bool PlayOption3D::Equals(const PlayOption3D& other) const {
    return WorldPosition == other.WorldPosition && AllButPosition(*this) == AllButPosition(other);
}

std::size_t PlayOption3D::GetHashCode() const {
    return boost::hash_value(std::tuple(WorldPosition.x, WorldPosition.y, WorldPosition.z, AllButPosition(*this)));
}

}  // namespace Quillfen::Core::Audio
