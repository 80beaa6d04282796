/*
 * Answers lookups in one object of a parsed save. Absent numbers and arrays fall back to a
 * default, while a required collection that is missing or broken throws. Readers point into the
 * parsed tree and own nothing of it.
 */
#include "data/save/SaveReader.h"

#include <cmath>
#include <ranges>

#include "engine/core/Strings.h"

namespace Zentoria::SaveData {

template <class Number>
Number SaveReader::Scalar(std::string_view key, Number missing) const {
    const SaveValue* member = Find(key);
    if (member == nullptr) {
        return missing;
    }
    const std::optional<Number> number = Strings::Parse<Number>(member->text);
    // A present but unusable value gives 0, not `missing`: with a default of 5, no member gives 5
    // and the text "abc" gives 0.
    return number && std::isfinite(*number) ? *number : 0;
}

int SaveReader::Int(std::string_view key, int missing) const {
    return Scalar(key, missing);
}

std::int64_t SaveReader::Long(std::string_view key, std::int64_t missing) const {
    return Scalar(key, missing);
}

float SaveReader::Float(std::string_view key, float missing) const {
    return Scalar(key, missing);
}

std::vector<SaveReader> SaveReader::Array(std::string_view key) const {
    std::vector<SaveReader> objects;
    const SaveValue* member = Find(key);
    if (member != nullptr && member->kind == SaveValue::Kind::Array) {
        for (const SaveValue& element : member->Elements()) {
            if (element.kind != SaveValue::Kind::Null) {
                // An element that is not an object throws in the reader's constructor.
                objects.emplace_back(element);
            }
        }
    }
    return objects;
}

const SaveValue* SaveReader::Find(std::string_view key) const {
    // Searched from the end, so the last of two equal names wins: 2 for {"a":1,"a":2}.
    for (const SaveValue& member : *_members | std::views::reverse) {
        if (member.name == key) {
            return &member;
        }
    }
    return nullptr;
}

SaveValue SaveReader::ParseCollection(std::string_view key) const {
    const SaveValue* member = Find(key);
    if (member == nullptr) {
        throw SaveFormatError("it is missing");
    }
    // The collection is stored as JSON text inside a string member, so it needs a parse of its
    // own.
    return SaveValue::Parse(member->text);
}

}  // namespace Zentoria::SaveData
