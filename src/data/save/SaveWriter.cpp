/*
 * Builds the inside of one JSON object as text in `_members`. Each scalar goes through
 * `AddString`, which writes the key and then the value in quotes, while `AddArray` puts the
 * finished text of other writers after its key unquoted. The outer braces are added by `ToString`
 * alone, so a writer can be read and then extended.
 */
#include "data/save/SaveWriter.h"

#include "engine/core/Strings.h"

namespace Zentoria::SaveData {

void SaveWriter::Add(std::string_view key, int value) {
    Add(key, std::int64_t{value});
}

void SaveWriter::Add(std::string_view key, std::int64_t value) {
    AddString(key, fmt::format_int(value).c_str());
}

void SaveWriter::Add(std::string_view key, float value) {
    AddString(key, Strings::General(value));
}

void SaveWriter::AddArray(std::string_view key, std::span<const SaveWriter> objects) {
    AddKey(key);
    _members += "[ ";
    // Empty for the first object and a comma from then on, because `std::exchange` returns the old
    // separator as it stores the new one.
    std::string_view separator;
    for (const SaveWriter& object : objects) {
        _members.append(std::exchange(separator, ", ")).append(object.ToString());
    }
    _members += " ]";
}

void SaveWriter::AddKey(std::string_view key) {
    constexpr std::size_t usualLength = 256;
    // Empty text means that no member precedes this one, so the comma is left out.
    if (_members.empty()) {
        _members.reserve(usualLength);
    } else {
        _members += ", ";
    }
    AppendQuoted(key);
    _members += ':';
}

void SaveWriter::AddString(std::string_view key, std::string_view text) {
    AddKey(key);
    AppendQuoted(text);
}

void SaveWriter::AppendQuoted(std::string_view text) {
    // The two strings run in parallel: a line feed is at index 4 of `special`, and index 4 of
    // `escaped` is `n`.
    constexpr std::string_view special = "\"\\\b\t\n\f\r";
    constexpr std::string_view escaped = "\"\\btnfr";

    _members += '"';
    for (const char letter : text) {
        if (const std::size_t index = special.find(letter); index != std::string_view::npos) {
            _members += '\\';
            _members += escaped[index];
        } else {
            _members += letter;
        }
    }
    _members += '"';
}

}  // namespace Zentoria::SaveData
