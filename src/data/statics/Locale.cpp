/*
 * Turns a key into text in the app's language and can fill in numbered placeholders. The overload
 * with parameters calls the plain one first and formats its result, so a key without a row is
 * formatted too. Both return something printable when a step fails.
 */
#include "data/statics/Locale.h"

#include <fmt/args.h>

#include "app/App.h"
#include "engine/core/Strings.h"

namespace Quillfen::Statics {
namespace {

const std::string& TextIn(const Locale& row, SystemLanguage language) {
    using enum SystemLanguage;
    switch (language) {
        case Arabic: return row.ar;
        case English: return row.en;
        case French: return row.fr;
        case German: return row.de;
        case Indonesian: return row.id_;
        case Italian: return row.it;
        case Japanese: return row.ja;
        case Korean: return row.ko;
        case Portuguese: return row.po;
        case Russian: return row.ru;
        case Spanish: return row.es;
        case Thai: return row.th;
        case Turkish: return row.tu;
        case ChineseSimplified: return row.zh_simp;
        case ChineseTraditional: return row.zh_trad;
        // A language without a column shows the key.
        default: return row.key;
    }
}

}  // namespace

std::string ExtensionMethod::Locale(std::string_view o) {
    if (o.empty()) {
        return {};
    }
    const auto* row = DataBase::Get<Statics::Locale>(o);
    if (row == nullptr) {
        Log::Info("<color=#FF0000>Not Found : {}</color>", o);
        return std::string(o);
    }
    // The table writes a line break as a backslash and an "n"; here the pair becomes a real one.
    return Strings::Replace(TextIn(*row, App::Language()), "\\n", "\n");
}

std::string ExtensionMethod::Locale(std::string_view o, std::span<const std::string> parameters) {
    std::string text = Locale(o);
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    for (const std::string& parameter : parameters) {
        arguments.push_back(parameter);
    }
    // The pattern is data, so its faults show only at run time. "{1}" with a single parameter
    // throws, and the text is then returned unfilled.
    try {
        return fmt::vformat(text, arguments);
    } catch (const fmt::format_error& fault) {
        Log::Error("[Locale] The text of {} does not fit its {} parameters: {}", o, parameters.size(), fault.what());
        return text;
    }
}

}  // namespace Quillfen::Statics
