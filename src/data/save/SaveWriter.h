#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "data/save/Serializer.h"

namespace Zentoria::SaveData {

/// Writes one object of a save document, member by member: `{"gold":"120", "stack":"{\"10\":25}"}`.
/// Scalars are strings, and so are collections, which hold their `Serializer` text.
class SaveWriter {
public:
    void Add(std::string_view key, int value);
    void Add(std::string_view key, std::int64_t value);
    /// With up to 7 significant digits.
    void Add(std::string_view key, float value);
    /// A real array of objects: `[ {...}, {...} ]`.
    void AddArray(std::string_view key, std::span<const SaveWriter> objects);

    template <class Collection, class... Options>
    void AddCollection(std::string_view key, const Collection& collection, Options... options) {
        std::string json;
        Serializer::Write(json, collection, options...);
        AddString(key, json);
    }

    std::string ToString() const { return fmt::format("{{{}}}", _members); }

private:
    void AddKey(std::string_view key);
    void AddString(std::string_view key, std::string_view text);
    void AppendQuoted(std::string_view text);

    std::string _members;
};

}  // namespace Zentoria::SaveData
