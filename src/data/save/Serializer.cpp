/*
 * Turns scalars into compact JSON text and back, and holds the helpers that the templates for
 * lists, maps and records rely on. Writing appends to the caller's string. Reading takes a parsed
 * `SaveValue`, whose text is converted only here, once the wanted type is known, and throws when
 * it does not fit.
 */
#include "data/save/Serializer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <ranges>

#include "engine/core/Strings.h"

namespace Zentoria::SaveData {

namespace {

template <class Number>
Number ParseNumber(std::string_view text) {
    const std::optional<Number> number = Strings::Parse<Number>(text);
    // The test for finite values matters to floats alone, since an integer is always finite.
    if (!number || !std::isfinite(*number)) {
        throw SaveFormatError("a number is malformed or out of range");
    }
    return *number;
}

}  // namespace

void Serializer::Write(std::string& out, bool value) {
    out += value ? "true" : "false";
}

void Serializer::Write(std::string& out, int value) {
    Write(out, std::int64_t{value});
}

void Serializer::Write(std::string& out, std::int64_t value) {
    const fmt::format_int digits(value);
    out.append(digits.data(), digits.size());
}

// The fewest digits that read back as the same float. JSON has no word for a number that is not finite, and inventing
// one would cost the whole file.
void Serializer::Write(std::string& out, float value) {
    // Room for any float in fixed notation; the largest has 39 digits before the point.
    std::array<char, 64> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                       std::isfinite(value) ? value : 0.0f, std::chars_format::fixed);
    const std::string_view digits(buffer.data(), written.ptr);
    out += digits;
    // A whole number gets a fraction, so 25 is written as `25.0`, while 0.5 stays `0.5`.
    if (digits.find('.') == std::string_view::npos) {
        out += ".0";
    }
}

void Serializer::Read(const SaveValue& json, bool& value) {
    if (json.kind != SaveValue::Kind::Bool) {
        throw SaveFormatError("true or false was expected");
    }
    value = json.text == "true";
}

void Serializer::Read(const SaveValue& json, int& value) {
    // The text alone decides, not the kind, so `25` and `"25"` read alike.
    value = ParseNumber<int>(json.text);
}

void Serializer::Read(const SaveValue& json, std::int64_t& value) {
    value = ParseNumber<std::int64_t>(json.text);
}

void Serializer::Read(const SaveValue& json, float& value) {
    value = ParseNumber<float>(json.text);
}

void Serializer::Separate(std::string& out) {
    // Looks at the last character, so the caller must have written the opening bracket first;
    // `out` may not be empty.
    if (out.back() != '{' && out.back() != '[') {
        out += ',';
    }
}

int Serializer::ParseKey(std::string_view name) {
    return ParseNumber<int>(name);
}

const SaveValue* Serializer::FindMember(const SaveValue& record, std::string_view name) {
    // Searched from the end, so the last of several equal names wins: `{"Age":1,"age":2}` gives 2.
    // If that last one is null, the member counts as missing, and earlier ones are not tried.
    for (const SaveValue& member : record.Members() | std::views::reverse) {
        if (Strings::EqualsIgnoreCase(member.name, name)) {
            return member.kind == SaveValue::Kind::Null ? nullptr : &member;
        }
    }
    return nullptr;
}

}  // namespace Zentoria::SaveData
