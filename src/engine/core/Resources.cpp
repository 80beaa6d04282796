/*
 * Keeps a table of makers by type and path, and makes each resource when it is first loaded. An
 * entry holds the resource strongly until it is unloaded, and weakly after that. A later Load can
 * therefore pick up the copy that others still use, and calls the maker again only when none is
 * left.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"

namespace Engine {

namespace {

struct Entry {
    std::function<std::shared_ptr<void>()> make;
    std::shared_ptr<void> held;
    std::weak_ptr<void> made;  ///< Outlasts `held` while others use the resource.
};

using Shelf = OrderedMap<std::string, std::shared_ptr<Entry>>;

/// Never destroyed, so that no resource outlives a static that its destructor needs.
std::unordered_map<std::type_index, Shelf>& Shelves() {
    static auto& shelves = *new std::unordered_map<std::type_index, Shelf>;
    return shelves;
}

template <class Condition>
void ReleaseWhere(Condition condition) {
    for (auto& [type, shelf] : Shelves()) {
        for (auto& [path, entry] : shelf) {
            if (condition(entry->held)) {
                entry->held.reset();
            }
        }
    }
}

std::shared_ptr<TextAsset> ReadTextAsset(const std::filesystem::path& file) {
    Files::Contents contents = Files::Read(file);
    if (contents.status == Files::Contents::Status::Unreadable) {
        Log::Error("[Resources.Load] Cannot read {}: {}", file.string(), contents.error);
    }
    return contents ? std::make_shared<TextAsset>(TextAsset{std::move(contents.bytes)}) : nullptr;
}

}  // namespace

bool Resources::MountFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // Errors end the walk instead of throwing. Files registered before that stay registered.
    for (std::filesystem::recursive_directory_iterator each(folder, error), end; !error && each != end;
         each.increment(error)) {
        if (each->is_regular_file(error)) {
            // The file "ui/menu.json" becomes "ui/menu", with forward slashes on every platform.
            // Its contents are read on the first Load, not here.
            Register<TextAsset>(each->path().lexically_relative(folder).replace_extension().generic_string(),
                                [file = each->path().string()] { return ReadTextAsset(file); });
        }
    }
    return !error;
}

void Resources::Unload(const void* resource) {
    ReleaseWhere([resource](const std::shared_ptr<void>& held) { return held.get() == resource; });
}

void Resources::UnloadUnused() {
    // A count of 1 means that only the table holds it; entries that are not loaded count 0. A
    // resource held by another one may need a second call, if it is visited before its holder is
    // released.
    ReleaseWhere([](const std::shared_ptr<void>& held) { return held.use_count() == 1; });
}

void Resources::Register(std::type_index type, std::string_view path, std::function<std::shared_ptr<void>()> make) {
    // A new entry, not a change to the old one: the next Load runs the new maker, while present
    // users keep the old resource.
    Shelves()[type].Set(path, std::make_shared<Entry>(Entry{std::move(make)}));
}

std::shared_ptr<void> Resources::Load(std::type_index type, std::string_view path) {
    // The shared copy keeps the entry alive while its maker runs, even if that maker registers
    // more paths and so moves the shelf's values or replaces this one.
    const std::shared_ptr<Entry> entry = Shelves()[type].ValueOr(path);
    if (entry == nullptr) {
        return nullptr;
    }
    if (entry->held == nullptr) {
        entry->held = entry->made.expired() ? entry->make() : entry->made.lock();
        // When the maker returns null, both pointers stay empty and the next Load tries again.
        entry->made = entry->held;
    }
    return entry->held;
}

std::vector<std::string> Resources::Paths(std::type_index type, std::string_view prefix) {
    std::vector<std::string> paths = Shelves()[type].Keys();
    std::erase_if(paths, [prefix](const std::string& path) { return !path.starts_with(prefix); });
    // Keys come in the order of the map's places, which depends on registration.
    std::ranges::sort(paths);
    return paths;
}

}  // namespace Engine
