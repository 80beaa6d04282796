#pragma once

#include <typeinfo>

#include "Zentoria.h"
#include "data/statics/Data.h"
#include "data/statics/TableText.h"

/// Turns the number in a table's cell into a member of an enumeration. A number that names no member is an error line
/// and gives member 0; the row is used all the same.
namespace Zentoria::Common::EnumHelper {

template <Enum::Described E>
E ConvertEnum(int id, int value, const std::type_info& classType) {
    if (Enum::IsDefined(static_cast<E>(value))) {
        return static_cast<E>(value);
    }
    Log::Error("[Parse {}] {} 으로 파싱이 불가능한 데이터입니다. :value = {}, id = {}", DottedTypeName(classType),
               DottedTypeName(typeid(E)), value, id);
    return E{};
}

/// `ConvertEnum` into a row's derived member.
template <Enum::Described E>
void Convert(const Data& row, int value, E& derived) {
    derived = ConvertEnum<E>(row.id, value, typeid(row));
}

/// The same with a message that names the column, and calls the cell `shown`.
template <Enum::Described E>
void Check(const Data& row, std::string_view label, int value, E& derived, const auto& shown) {
    if (Enum::IsDefined(static_cast<E>(value))) {
        derived = static_cast<E>(value);
    } else {
        Log::Error("[Parse {}] {} 으로 파싱이 불가능한 데이터입니다. :{} = {}, id = {}", ShortTypeName(typeid(row)),
                   ShortTypeName(typeid(E)), label, shown, row.id);
    }
}

template <Enum::Described E>
void Check(const Data& row, std::string_view label, int value, E& derived) {
    Check(row, label, value, derived, value);
}

}  // namespace Zentoria::Common::EnumHelper
