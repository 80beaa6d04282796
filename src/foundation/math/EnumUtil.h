#pragma once

#include <algorithm>
#include <span>
#include <type_traits>

#include "engine/core/Random.h"
#include "foundation/Quillfen.h"
#include "foundation/text/TypeName.h"

/// Random members of a described enumeration. When there is none to give, they log an error and give the value 0.
namespace Quillfen::Util::EnumUtil {

inline constexpr int MaxDraws = 20;

template <Enum::Described T>
T GetRandomValueWithIgnoreValues(std::span<const std::type_identity_t<T>> ignoreValues) {
    constexpr auto& members = Enum::Members<T>;
    for (int draw = 0; draw < MaxDraws && !members.empty(); ++draw) {
        const T value = members[Random().Range(0, static_cast<int>(members.size()))].value;
        if (std::ranges::find(ignoreValues, value) == ignoreValues.end()) {
            return value;
        }
    }
    Log::Error("[EnumUtil.GetRandomValue] 해당 enum 은 값이 하나도 없습니다. enum: {}", ShortTypeName(typeid(T)));
    return T{};
}

template <Enum::Described T>
T GetRandomValueWithIgnoreValue(T ignoreValue) {
    return GetRandomValueWithIgnoreValues<T>({&ignoreValue, 1});
}

template <Enum::Described T>
T GetRandomValue() {
    return GetRandomValueWithIgnoreValues<T>({});
}

}  // namespace Quillfen::Util::EnumUtil
