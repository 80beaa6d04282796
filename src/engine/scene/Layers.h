#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Engine {

/// One bit per layer.
using LayerMask = std::uint32_t;

/// The names of the 32 layers that nodes stand on. Layer 0 is "Default"; content defines the rest.
namespace Layers {

inline constexpr int Count = 32;
inline constexpr int Default = 0;
inline constexpr LayerMask All = ~LayerMask{0};

/// The layer of that name, added when new.
int Define(std::string_view name);
/// -1 for an unknown name.
int Find(std::string_view name);

constexpr LayerMask Mask(int layer) {
    return layer >= 0 && layer < Count ? LayerMask{1} << layer : 0;
}
LayerMask Mask(std::initializer_list<std::string_view> names);

}  // namespace Layers
}  // namespace Engine
