#pragma once

// Slow to compile: include it in .cpp files only.

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"

/// Plain JSON for a record described with `BOOST_DESCRIBE_STRUCT`: its members in order, those of its base first.
namespace Quillfen::Core::RecordJson {

enum class Style { Compact = -1, Indented = 4 };

template <class Record>
using Members = boost::describe::describe_members<Record, boost::describe::mod_public | boost::describe::mod_inherited>;

/// Bytes that are not UTF-8 are replaced rather than refused.
inline std::string Dump(const nlohmann::ordered_json& json, Style style = Style::Compact) {
    return json.dump(static_cast<int>(style), ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

template <class Record>
std::string Write(const Record& record, Style style = Style::Compact) {
    auto json = nlohmann::ordered_json::object();
    json.get_ref<nlohmann::ordered_json::object_t&>().reserve(boost::mp11::mp_size<Members<Record>>::value);
    boost::mp11::mp_for_each<Members<Record>>([&](auto member) {
        const auto& value = record.*member.pointer;
        if constexpr (std::is_same_v<decltype(value), const float&>) {
            // By way of its shortest text: widened as it is, 0.1 would be written as 0.10000000149011612.
            json[member.name] = Engine::Strings::Parse<double>(fmt::format("{}", value)).value_or(0.0);
        } else {
            json[member.name] = value;
        }
    });
    return Dump(json, style);
}

/// A member that is missing or null keeps its default. Throws for anything but an object with members of the right
/// types.
template <class Record>
Record Read(std::string_view text) {
    const auto json = nlohmann::ordered_json::parse(text);
    if (!json.is_object()) {
        throw std::runtime_error("Not a JSON object");
    }
    Record record;
    boost::mp11::mp_for_each<Members<Record>>([&](auto member) {
        if (const auto found = json.find(member.name); found != json.end() && !found->is_null()) {
            found->get_to(record.*member.pointer);
        }
    });
    return record;
}

}  // namespace Quillfen::Core::RecordJson
