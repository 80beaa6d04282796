#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Resources.h"
#include "foundation/Quillfen.h"
#include "foundation/text/TypeName.h"

namespace Quillfen::Util {

/// Resources of one type that stay loaded for the rest of the run.
template <class T>
class SimpleResourcePool {
public:
    /// Logs an error and gives null when there is none; a failure is not remembered.
    static std::shared_ptr<T> GetResource(std::string_view resourcePath) {
        static OrderedMap<std::string, std::shared_ptr<T>> loadedResourceSet;
        if (const std::shared_ptr<T>* loaded = loadedResourceSet.Find(resourcePath)) {
            return *loaded;
        }
        std::shared_ptr<T> resource = Resources::Load<T>(resourcePath);
        if (resource) {
            loadedResourceSet.Set(resourcePath, resource);
        } else {
            Log::Error("[SimpleResourcePool<{}>.GetResource] 해당 경로의 리소스를 로드하지 못했습니다. path: {}",
                       ShortTypeName(typeid(T)), resourcePath);
        }
        return resource;
    }
};

}  // namespace Quillfen::Util
