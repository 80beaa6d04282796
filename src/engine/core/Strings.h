#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// UTF-8 text and its conversions to and from numbers. Nothing here depends on the locale.
namespace Engine::Strings {

std::string_view Trim(std::string_view text);
/// Keeps empty pieces; the views point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// These three know ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// A fixed 32-bit hash (FNV-1a), the same in every run.
constexpr std::uint32_t Hash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char letter : text) {
        hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    }
    return hash;
}

/// The whole text as an `int`, `std::int64_t`, `std::uint64_t`, `float` or `double`. Blanks around it and a sign are
/// allowed; anything else, and overflow, gives none.
template <class Number>
std::optional<Number> Parse(std::string_view text);

/// Exactly `decimals` digits after the point. Halves round away from zero, judged on the 7 significant digits that a
/// float has (15 for a double): 1.005f gives "1.01".
std::string Fixed(float value, int decimals);
std::string Fixed(double value, int decimals);
/// As `Fixed`, without trailing zeros: "1.5", "2".
std::string UpToDecimals(float value, int decimals);
std::string UpToDecimals(double value, int decimals);
/// Up to 7 (15) significant digits, with an exponent for very large and small values: "0.1", "1E+07", "1E-05".
std::string General(float value);
std::string General(double value);
/// "1,234,567"
std::string Grouped(std::int64_t value);

/// Takes the first character off `text`, which must not be empty. A broken sequence gives U+FFFD.
char32_t PopCodePoint(std::string_view& text);
void AppendCodePoint(std::string& text, char32_t codePoint);
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);

}  // namespace Engine::Strings
