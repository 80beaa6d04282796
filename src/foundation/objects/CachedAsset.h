#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Resources.h"
#include "foundation/Quillfen.h"

namespace Quillfen::Util {

/// Keeps the resources of one type that were asked for, by their names below one folder.
template <class T>
class CachedAsset final {
public:
    /// Templates are not unloaded one by one.
    static constexpr bool isUnloadable = !std::is_same_v<T, Template>;

    explicit CachedAsset(std::string pathBase = {}) : _pathBase(std::move(pathBase)) {}

    const std::string& PathBase() const { return _pathBase; }
    bool IsCached(std::string_view path) const { return _assets.Contains(path); }

    /// Logs an error and gives null when there is none; a failure is not remembered.
    std::shared_ptr<T> Get(std::string_view path) {
        if (path.empty()) {
            Log::Error("Get : 가 Empty 입니다.");
            return nullptr;
        }
        if (const std::shared_ptr<T>* cached = _assets.Find(path)) {
            return *cached;
        }
        const bool needsSlash = !_pathBase.empty() && !_pathBase.ends_with('/');
        const std::string fullPath = fmt::format("{}{}{}", _pathBase, needsSlash ? "/" : "", path);
        std::shared_ptr<T> asset = Resources::Load<T>(fullPath);
        if (asset) {
            _assets.Set(path, asset);
        } else {
            Log::Error("Get : {}는 존재하지 않는 Asset 입니다.", fullPath);
        }
        return asset;
    }

    void Caching(std::string_view path) { Get(path); }
    void Caching(std::span<const std::string> paths) {
        for (const std::string& path : paths) {
            Get(path);
        }
    }

    /// Whether it was cached.
    bool Remove(std::string_view path) {
        if (path.empty()) {
            Log::Warning("Remove : path가 Empty 입니다.");
            return false;
        }
        if (const std::shared_ptr<T>* cached = _assets.Find(path); cached != nullptr && isUnloadable) {
            Resources::Unload(cached->get());
        }
        return _assets.Remove(path);
    }

    /// Also unloads every other resource that nobody holds.
    void Clear() {
        if constexpr (isUnloadable) {
            for (const auto& [path, asset] : _assets) {
                Resources::Unload(asset.get());
            }
        }
        _assets.Clear();
        Resources::UnloadUnused();
    }

private:
    OrderedMap<std::string, std::shared_ptr<T>> _assets;
    std::string _pathBase;
};

}  // namespace Quillfen::Util
