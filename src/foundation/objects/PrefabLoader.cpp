/*
 * Finds templates by component type and number: the first request builds a path from the type's
 * format and loads it, and later ones are served from a cache. A type needs its format before its
 * first load. Replacing a format leaves templates already cached in use until `ClearAllPrefabs`
 * drops them.
 */
#include "foundation/objects/PrefabLoader.h"

#include "engine/core/Strings.h"
#include "foundation/text/TypeName.h"

namespace Quillfen::Util {

PrefabLoader& PrefabLoader::Instance() {
    static PrefabLoader instance;
    return instance;
}

void PrefabLoader::AddResourcePathes(std::span<const std::type_index> types, std::span<const std::string> pathFormats) {
    // Refused as a whole, so a mismatched call stores no format.
    if (types.empty() || types.size() != pathFormats.size()) {
        Log::Error("[PrefabLoader.AddResourcePathes] 매개변수가 정상적이지 않습니다.");
        return;
    }
    for (std::size_t i = 0; i < types.size(); ++i) {
        _resourcePathSet[types[i]] = pathFormats[i];
    }
}

TemplatePtr PrefabLoader::GetPrefab(const std::type_info& type, int id) {
    auto& loaded = _resourceSetSet[type];
    if (const auto known = loaded.find(id); known != loaded.end()) {
        return known->second;
    }
    const auto format = _resourcePathSet.find(type);
    if (format == _resourcePathSet.end()) {
        Log::Error("[PrefabLoader.GetPrefab] pathFormat 이 지정되지 않은 리소스를 로드하려 합니다. type: {}",
                   ShortTypeName(type));
        return nullptr;
    }
    // With the format "Enemy/Slime{0}" and the id 3 this gives "Enemy/Slime3".
    const std::string path = Strings::Replace(format->second, "{0}", std::to_string(id));
    TemplatePtr prefab = Template::Load(path);
    if (prefab) {
        // Only a success is kept, so a failed path is tried and logged again on the next call.
        loaded[id] = prefab;
    } else {
        Log::Error("[PrefabLoader.GetPrefab] 프리팹 로드에 실패했습니다. type: {},  path: {}", ShortTypeName(type),
                   path);
    }
    return prefab;
}

}  // namespace Quillfen::Util
