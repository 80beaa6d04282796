/*
 * Keeps the layer names in one list where a name's index is its layer, so entries are only
 * appended.
 */
#include "engine/scene/Layers.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine::Layers {

namespace {

std::vector<std::string>& Names() {
    static std::vector<std::string> names{"Default"};
    return names;
}

}  // namespace

int Define(std::string_view name) {
    if (Find(name) < 0) {
        // A known name still resolves when all 32 are taken.
        if (std::ssize(Names()) == Count) {
            throw std::length_error("All layers are taken");
        }
        Names().emplace_back(name);
    }
    return Find(name);
}

int Find(std::string_view name) {
    const auto found = std::ranges::find(Names(), name);
    return found != Names().end() ? static_cast<int>(found - Names().begin()) : -1;
}

LayerMask Mask(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    for (const std::string_view name : names) {
        // An unknown name adds no bit; layers 0 and 3 give 1 | 8 = 9.
        mask |= Mask(Find(name));
    }
    return mask;
}

}  // namespace Engine::Layers
