#pragma once

#include <cstdint>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "foundation/Quillfen.h"

/// Values and lists read from table cells, and helpers for containers.
namespace Quillfen::Util::CollectionExtensions {

/// The text "null" counts as empty: that is how the tables write a blank cell.
inline bool IsNullOrEmpty(std::string_view str) {
    return str.empty() || str == "null";
}

/// "true" or "false" in any letter case.
bool BoolValue(std::string_view o, bool fallback = false);

/// Reads one number, or gives the fallback: `IntValue("12")`, `FloatValue(text, 1.0f)`.
template <class Number>
struct NumberReader {
    Number operator()(std::string_view o, Number fallback = 0) const {
        if constexpr (std::is_floating_point_v<Number> || std::is_same_v<Number, std::uint64_t>) {
            return Strings::Parse<Number>(o).value_or(fallback);
        } else {
            const std::optional<std::int64_t> wide = Strings::Parse<std::int64_t>(o);
            return wide && std::in_range<Number>(*wide) ? static_cast<Number>(*wide) : fallback;
        }
    }
};

inline constexpr NumberReader<float> FloatValue;
inline constexpr NumberReader<double> DoubleValue;
inline constexpr NumberReader<std::int8_t> SbyteValue;
inline constexpr NumberReader<std::int16_t> ShortValue;
inline constexpr NumberReader<int> IntValue;
inline constexpr NumberReader<std::int64_t> LongValue;
inline constexpr NumberReader<std::uint8_t> ByteValue;
inline constexpr NumberReader<std::uint16_t> UshortValue;
inline constexpr NumberReader<std::uint32_t> UintValue;
inline constexpr NumberReader<std::uint64_t> UlongValue;

/// Keeps empty pieces.
std::vector<std::string> ToStringList(std::string_view s, char separator = ',');

/// Drops the pieces that are `IsNullOrEmpty` and converts the others.
template <class Convert>
auto ToList(std::string_view s, Convert onConvert, char separator = ',') {
    std::vector<std::invoke_result_t<Convert&, const std::string&>> list;
    for (const std::string& piece : ToStringList(s, separator)) {
        if (!IsNullOrEmpty(piece)) {
            list.push_back(onConvert(piece));
        }
    }
    return list;
}

std::vector<bool> ToBoolList(std::string_view s, char separator = ',');

/// Reads a list of numbers, with 0 for a piece that is none: `ToIntList("1,2")`, `ToFloatList(text, '/')`.
template <class Number>
struct ListReader {
    std::vector<Number> operator()(std::string_view s, char separator = ',') const {
        return ToList(s, NumberReader<Number>(), separator);
    }
};

inline constexpr ListReader<float> ToFloatList;
inline constexpr ListReader<double> ToDoubleList;
inline constexpr ListReader<std::int8_t> ToSbyteList;
inline constexpr ListReader<std::int16_t> ToShortList;
inline constexpr ListReader<int> ToIntList;
inline constexpr ListReader<std::int64_t> ToLongList;
inline constexpr ListReader<std::uint8_t> ToByteList;
inline constexpr ListReader<std::uint16_t> ToUshortList;
inline constexpr ListReader<std::uint32_t> ToUintList;
inline constexpr ListReader<std::uint64_t> ToUlongList;

// Containers

template <std::ranges::sized_range Collection>
    requires(!std::convertible_to<Collection, std::string_view>)
bool IsNullOrEmpty(const Collection& collection) {
    return std::ranges::empty(collection);
}

bool IsWithinRange(const std::ranges::sized_range auto& src, int index) {
    return index >= 0 && index < std::ranges::ssize(src);
}

bool IsOutOfRange(const std::ranges::sized_range auto& src, int index) {
    return !IsWithinRange(src, index);
}

/// The element, or none for an index outside the list.
template <std::ranges::random_access_range List>
std::optional<std::ranges::range_value_t<List>> TryGetValue(const List& list, int index) {
    if (IsOutOfRange(list, index)) {
        return std::nullopt;
    }
    return list[index];
}

/// For a map of `shared_ptr`s: the record under the key, made when it is missing.
template <class Map, class Key>
auto& GetOrNew(Map& src, const Key& key) {
    auto& stored = src[key];
    if (!stored) {
        stored = std::make_shared<std::remove_reference_t<decltype(*stored)>>();
    }
    return *stored;
}

/// For a map of vectors: the one under the key, made with `length` elements when it is missing.
template <class Map, class Key>
auto& GetOrNewArray(Map& src, const Key& key, int length) {
    auto& stored = src[key];
    if (stored.empty()) {
        stored.resize(length);
    }
    return stored;
}

/// A generator apart from the game's shared one, seeded by the wall clock unless a seed is given.
Rng MakeShuffleRng(std::optional<int> seed);

/// Shuffles any array or list in place, without disturbing the game's other draws.
template <std::ranges::random_access_range List>
void Shuffle(List&& list, std::optional<int> seed = {}) {
    Rng rng = MakeShuffleRng(seed);
    const auto first = std::ranges::begin(list);
    for (int last = static_cast<int>(std::ranges::ssize(list)) - 1; last > 0; --last) {
        std::iter_swap(first + last, first + rng.Range(0, last + 1));
    }
}

}  // namespace Quillfen::Util::CollectionExtensions
