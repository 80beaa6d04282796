/*
 * Rewrites exported table text into strict JSON in one pass, then parses it into an ordered value,
 * so keys keep their file order. A parse error ends here as a log line and a discarded value, so
 * callers test the result instead of catching.
 */
#include "data/statics/TableText.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace Quillfen::Statics {
namespace {

std::string ToStrictJson(std::string_view text) {
    constexpr std::string_view knownEscapes = R"("\/bfnrtu)";
    std::string strict;
    strict.reserve(text.size());
    bool isQuoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char letter = text[i];
        if (!isQuoted || letter == '"') {
            isQuoted ^= letter == '"';
            strict += letter;
        } else if (letter == '\\') {
            // A known escape is copied as a pair, so an escaped quote never reaches the toggle
            // above and cannot end the string. For `\q` only the backslash is dropped, and the
            // next pass copies the `q`.
            if (i + 1 < text.size() && knownEscapes.find(text[i + 1]) != std::string_view::npos) {
                strict += letter;
                strict += text[++i];
            }
        } else if (letter == '\t') {
            // Strict JSON forbids a raw tab inside a string.
            strict += "\\t";
        } else if (letter != '\n' && letter != '\r') {
            strict += letter;
        }
    }
    return strict;
}

}  // namespace

nlohmann::ordered_json ReadTableJson(std::string_view text, std::string_view source) {
    try {
        return nlohmann::ordered_json::parse(ToStrictJson(text));
    } catch (const nlohmann::json::exception& fault) {
        Engine::Log::Error("Static - {} is not valid JSON: {}", source, fault.what());
        return nlohmann::ordered_json(nlohmann::ordered_json::value_t::discarded);
    }
}

std::string DottedTypeName(const std::type_info& type) {
    return Engine::Strings::Replace(Util::FullTypeName(type), "::", ".");
}

}  // namespace Quillfen::Statics
