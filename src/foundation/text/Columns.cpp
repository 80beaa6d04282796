#include "foundation/text/Columns.h"

#include <cstring>

#include <nlohmann/json.hpp>

#include "foundation/text/CollectionExtensions.h"
#include "foundation/text/TypeName.h"

namespace Quillfen::Util {

namespace {

using namespace CollectionExtensions;
using Kind = Column::Kind;

template <class Field>
Field& FieldOf(const Column& column) {
    return *static_cast<Field*>(column.field);
}

int NumberOfEnumeration(const Column& column) {
    int number = 0;
    std::memcpy(&number, column.field, sizeof(number));
    return number;
}

int ParseEnumeration(std::string_view text, const Column::Names& names) {
    int combined = 0;
    for (const std::string_view name : Strings::Split(text, ',')) {
        const std::optional<int> member = names.valueOf(Strings::Trim(name));
        if (!member) {
            return IntValue(text);
        }
        combined |= *member;
    }
    return combined;
}

void Fill(const Column& column, std::string text) {
    switch (column.kind) {
        case Kind::Bool: FieldOf<bool>(column) = BoolValue(text, !text.empty()); break;
        case Kind::Int: FieldOf<int>(column) = IntValue(text); break;
        case Kind::Long: FieldOf<std::int64_t>(column) = LongValue(text); break;
        case Kind::Float: FieldOf<float>(column) = FloatValue(text); break;
        case Kind::Text: FieldOf<std::string>(column) = std::move(text); break;
        case Kind::Enumeration: {
            const int number = ParseEnumeration(text, *column.names);
            std::memcpy(column.field, &number, sizeof(number));
            break;
        }
        case Kind::Double:
        case Kind::Other: break;
    }
}

std::string TextOf(const Column& column) {
    switch (column.kind) {
        case Kind::Bool: return FieldOf<bool>(column) ? "true" : "false";
        case Kind::Int: return std::to_string(FieldOf<int>(column));
        case Kind::Long: return std::to_string(FieldOf<std::int64_t>(column));
        case Kind::Float: return Strings::General(FieldOf<float>(column));
        case Kind::Double: return Strings::General(FieldOf<double>(column));
        case Kind::Text: return FieldOf<std::string>(column);
        case Kind::Enumeration: return std::to_string(NumberOfEnumeration(column));
        case Kind::Other: break;
    }
    return {};
}

}  // namespace

std::string StringExtensions::MemberText(const nlohmann::ordered_json& object, std::string_view name) {
    const auto member = object.find(name);
    if (member == object.end()) {
        return {};
    }
    if (member->is_string()) {
        return member->get<std::string>();
    }
    return member->is_number() || member->is_boolean() ? member->dump() : std::string();
}

bool ColumnDetail::Decode(const nlohmann::ordered_json& row, std::span<const Column> columns) {
    if (row.is_null() || row.is_discarded()) {
        Log::Info("Not JsonClass!!!");
        return false;
    }
    for (const Column& column : columns) {
        Fill(column, StringExtensions::MemberText(row, column.name));
    }
    return true;
}

void ColumnDetail::Encode(std::span<const Column> columns, nlohmann::ordered_json& row) {
    for (const Column& column : columns) {
        if (std::string text = TextOf(column); column.kind != Kind::Long && !IsNullOrEmpty(text)) {
            row[std::string(column.name)] = std::move(text);
        }
    }
}

std::string ColumnDetail::Describe(const std::type_info& type, std::span<const Column> columns) {
    std::string lines = FullTypeName(type) + '\n';
    for (const Column& column : columns) {
        const std::string_view member =
            column.kind == Kind::Enumeration ? column.names->nameOf(NumberOfEnumeration(column)) : "";
        lines += fmt::format("{}:{}\n", column.name, member.empty() ? TextOf(column) : member);
    }
    return lines;
}

}  // namespace Quillfen::Util
