#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Resources.h"

namespace Quillfen::Core {

/// The asset at that path, or one with its defaults when there is none.
template <class Asset>
std::shared_ptr<Asset> LoadOrDefault(std::string_view path) {
    std::shared_ptr<Asset> asset = Engine::Resources::Load<Asset>(path);
    return asset ? asset : std::make_shared<Asset>();
}

}  // namespace Quillfen::Core
