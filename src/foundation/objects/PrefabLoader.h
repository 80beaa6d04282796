#pragma once

#include <span>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "foundation/Quillfen.h"

namespace Quillfen::Util {

/// Templates by the type of their root component and a number. Each type has a path format, such as "Enemy/Slime{0}".
class PrefabLoader {
public:
    static PrefabLoader& Instance();

    /// One format for each type; a later one replaces an earlier one.
    void AddResourcePathes(std::span<const std::type_index> types, std::span<const std::string> pathFormats);

    /// Logs an error and gives null when the type has no format or the path holds nothing.
    template <class T>
    TemplatePtr GetPrefab(int id) {
        return GetPrefab(typeid(T), id);
    }

    template <class T>
    void ClearAllPrefabs() {
        _resourceSetSet.erase(typeid(T));
    }

private:
    PrefabLoader() = default;

    TemplatePtr GetPrefab(const std::type_info& type, int id);

    std::unordered_map<std::type_index, std::unordered_map<int, TemplatePtr>> _resourceSetSet;
    std::unordered_map<std::type_index, std::string> _resourcePathSet;
};

}  // namespace Quillfen::Util
