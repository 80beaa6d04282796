#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <fmt/format.h>

/// Names and values of enumerations that are described with `BOOST_DESCRIBE_ENUM`. They also print by name in `fmt`.
namespace Engine::Enum {

template <class E>
concept Described = std::is_enum_v<E> && boost::describe::has_describe_enumerators<E>::value;

template <class E>
struct Member {
    E value;
    std::string_view name;
};

/// Every member, in the order of the description.
template <Described E>
inline constexpr auto Members = []<template <class...> class List, class... Each>(List<Each...>) {
    return std::array<Member<E>, sizeof...(Each)>{{{Each::value, Each::name}...}};
}(boost::describe::describe_enumerators<E>());

/// Empty for a value that has no name.
template <Described E>
constexpr std::string_view Name(E value) {
    for (const Member<E>& member : Members<E>) {
        if (member.value == value) {
            return member.name;
        }
    }
    return {};
}

template <Described E>
constexpr bool IsDefined(E value) {
    return !Name(value).empty();
}

template <class E>
constexpr auto ToInt(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

/// The name, or else the number.
template <Described E>
std::string ToString(E value) {
    return IsDefined(value) ? std::string(Name(value)) : std::to_string(ToInt(value));
}

/// By exact name.
template <Described E>
constexpr std::optional<E> Parse(std::string_view name) {
    for (const Member<E>& member : Members<E>) {
        if (member.name == name) {
            return member.value;
        }
    }
    return std::nullopt;
}

}  // namespace Engine::Enum

template <Engine::Enum::Described E>
struct fmt::formatter<E> : fmt::formatter<std::string> {
    auto format(E value, fmt::format_context& context) const {
        return fmt::formatter<std::string>::format(Engine::Enum::ToString(value), context);
    }
};
