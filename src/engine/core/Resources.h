#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine {

/// A file of the assets folder.
struct TextAsset {
    std::string text;
};

/// Everything that the game loads by path: templates, sprites, sounds, settings, tables. Content registers a maker
/// for each; the resource is made on first use and shared from then on. Paths of different types do not collide.
class Resources {
public:
    /// A later registration of the same path and type replaces the earlier one.
    template <class T>
    static void Register(std::string_view path, std::function<std::shared_ptr<T>()> make) {
        Register(typeid(T), path, std::move(make));
    }

    /// Registers every file below the folder as a `TextAsset`, under its relative path without the extension.
    /// False when the folder cannot be read.
    static bool MountFolder(const std::filesystem::path& folder);

    /// Null, silently, when nothing of that type is registered there.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(Load(typeid(T), path));
    }

    /// The registered paths of a type that start with `prefix`, sorted.
    template <class T>
    static std::vector<std::string> Paths(std::string_view prefix = {}) {
        return Paths(typeid(T), prefix);
    }

    /// Lets go of a resource. It lives on, and is still what its path gives, for as long as anybody holds it.
    static void Unload(const void* resource);
    static void UnloadUnused();

private:
    static void Register(std::type_index type, std::string_view path, std::function<std::shared_ptr<void>()> make);
    static std::shared_ptr<void> Load(std::type_index type, std::string_view path);
    static std::vector<std::string> Paths(std::type_index type, std::string_view prefix);
};

}  // namespace Engine
