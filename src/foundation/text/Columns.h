#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <nlohmann/json_fwd.hpp>

#include "foundation/Quillfen.h"

// Records whose public fields are the columns of a table. A record names its fields once, beside its definition;
// those of its described bases come with them:
//
//     struct EnemyData : Data {
//         E_Rarity rarity{};
//         float speed = 0.0f;
//     };
//     BOOST_DESCRIBE_STRUCT(EnemyData, (Data), (rarity, speed))
namespace Quillfen::Util {

/// One field of one record. All the work on columns is done out of line, so a record type costs one small function.
struct Column {
    enum class Kind { Other, Bool, Int, Long, Float, Double, Text, Enumeration };

    /// The names of an enumeration's members.
    struct Names {
        std::optional<int> (*valueOf)(std::string_view name);
        std::string_view (*nameOf)(int value);
    };

    std::string_view name;
    Kind kind = Kind::Other;
    void* field = nullptr;
    const Names* names = nullptr;
};

namespace ColumnDetail {

template <Enum::Described E>
inline constexpr Column::Names NamesOf = {[](std::string_view name) -> std::optional<int> {
                                              const std::optional<E> member = Enum::Parse<E>(name);
                                              return member ? std::optional<int>(static_cast<int>(*member))
                                                            : std::nullopt;
                                          },
                                          [](int value) { return Enum::Name(static_cast<E>(value)); }};

template <class Field>
Column Bind(const char* name, const Field& field) {
    using enum Column::Kind;
    void* address = const_cast<Field*>(&field);  // NOLINT(cppcoreguidelines-pro-type-const-cast): columns also write
    if constexpr (std::is_enum_v<Field> && sizeof(Field) == sizeof(int)) {
        static_assert(Enum::Described<Field>, "An enumeration column needs BOOST_DESCRIBE_ENUM");
        return {name, Enumeration, address, &NamesOf<Field>};
    } else {
        constexpr Column::Kind kind = std::is_same_v<Field, bool>           ? Bool
                                      : std::is_same_v<Field, int>          ? Int
                                      : std::is_same_v<Field, std::int64_t> ? Long
                                      : std::is_same_v<Field, float>        ? Float
                                      : std::is_same_v<Field, double>       ? Double
                                      : std::is_same_v<Field, std::string>  ? Text
                                                                            : Other;
        return {name, kind, address};
    }
}

template <class Record, unsigned Modifiers = 0>
using Members =
    boost::describe::describe_members<Record, boost::describe::mod_public | boost::describe::mod_inherited | Modifiers>;

template <class Record, template <class...> class List, class... Each>
std::array<Column, sizeof...(Each)> BindFields(const Record& record, List<Each...> /*members*/) {
    return {Bind(Each::name, record.*Each::pointer)...};
}

template <template <class...> class List, class... Each>
std::array<Column, sizeof...(Each)> BindStatics(List<Each...> /*members*/) {
    return {Bind(Each::name, *Each::pointer)...};
}

bool Decode(const nlohmann::ordered_json& row, std::span<const Column> columns);
void Encode(std::span<const Column> columns, nlohmann::ordered_json& row);
std::string Describe(const std::type_info& type, std::span<const Column> columns);

}  // namespace ColumnDetail

/// The record's public instance fields, inherited ones first.
template <class Record>
auto ColumnsOf(const Record& record) {
    return ColumnDetail::BindFields(record, ColumnDetail::Members<Record>());
}

namespace StringExtensions {

/// A member of a JSON object as a table reads it: a string's content, a number's or a bool's own text, else empty.
std::string MemberText(const nlohmann::ordered_json& object, std::string_view name);

/// Fills each field from the member of its name; false, with the record untouched, when the row is null.
/// A missing or unreadable cell silently gives 0 or the empty text. A bool is true for any text but the empty one and
/// "false". An enumeration takes a name, names joined by commas, or a number. Only `bool`, `int`, `std::int64_t`,
/// `float`, `std::string` and 32-bit enumerations are filled.
template <class Record>
bool DecodeTo(const nlohmann::ordered_json& jsonNode, Record& o) {
    return ColumnDetail::Decode(jsonNode, ColumnsOf(o));
}

/// An object of texts, static fields included. 64-bit integers and empty texts are left out.
template <class Record, class Json = nlohmann::ordered_json>
Json EncodeToJsonClass(const Record& o) {
    Json row = Json::object();
    ColumnDetail::Encode(ColumnsOf(o), row);
    ColumnDetail::Encode(ColumnDetail::BindStatics(ColumnDetail::Members<Record, boost::describe::mod_static>()), row);
    return row;
}

/// The type's name, then a line "name:value" for each field.
template <class Record>
std::string Obj2String(const Record& o) {
    return ColumnDetail::Describe(typeid(o), ColumnsOf(o));
}

}  // namespace StringExtensions
}  // namespace Quillfen::Util
