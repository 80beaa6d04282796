/*
 * Trims, splits, parses and formats text, and converts between UTF-8 and UTF-16. Numbers with a
 * fraction are formatted through Decimal, which rounds decimal digits instead of the binary value;
 * Rounded and Shortest choose the layout once NotFinite has dealt with infinities and NaN. Both
 * UTF-16 conversions go one code point at a time, through PopCodePoint or AppendCodePoint.
 */
#include "engine/core/Strings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace Engine::Strings {

namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;
// A float widened to double shows digits beyond its precision: 0.1f is about 0.10000000149. Cut to
// 7 digits, it is 0.1 again.
constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;

char LowerOf(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

char UpperOf(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

bool IsSurrogate(char32_t codePoint) {
    return codePoint >= 0xD800 && codePoint < 0xE000;
}

/// A finite number as 0.d1d2d3... x 10^point, cut to the significant digits of its type.
class Decimal {
public:
    // 1234.5 with 7 digits is written as "1.234500e+03". The digits are text[0] and the six from
    // text[2], and the exponent's sign stands at index 9. Exponent 3 gives point 4, and without
    // the trailing zeros the number is 0.12345 x 10^4.
    Decimal(double value, int significant) : _count(significant), _negative(value < 0.0) {
        std::array<char, 32> text{};  // "d.dddde+dd"
        const char* end =
            std::to_chars(text.begin(), text.end(), std::abs(value), std::chars_format::scientific, significant - 1)
                .ptr;
        _digits[0] = text[0];
        std::copy_n(&text[2], significant - 1, &_digits[1]);
        _point = Parse<int>({&text[significant + 2], end}).value_or(0) + 1;
        DropTrailingZeros();
    }

    int Exponent() const { return _point - 1; }

    /// Halves go away from zero.
    void Round(int decimals) {
        // The count of digits that stay. 1.005 has the digits 1005 and point 1, so two decimals
        // keep 3; the next digit is 5, and 100 becomes 101, read as 1.01. A negative count means
        // that the number is too small to reach even half a unit, so it becomes zero.
        const int keep = _point + decimals;
        if (keep >= _count) {
            return;
        }
        const bool up = keep >= 0 && _digits[keep] >= '5';
        _count = std::max(keep, 0);
        if (up) {
            // Nines at the end carry over and are dropped, as they would turn into zeros. If no
            // digit is left, a 1 goes in front and the point moves: 9.99 to one decimal becomes
            // 0.1 x 10^2, which is 10.
            while (_count > 0 && _digits[_count - 1] == '9') {
                --_count;
            }
            if (_count > 0) {
                ++_digits[_count - 1];
            } else {
                _digits[_count++] = '1';
                ++_point;
            }
        }
        DropTrailingZeros();
    }

    std::string Plain(int leastDecimals) const {
        // A number rounded down to nothing loses its sign, so -0.001 to two decimals is "0.00".
        std::string text = _negative && _count > 0 ? "-" : "";
        // With a point of 0 or less this runs once, on an index before the digits, and so writes
        // the single "0" in front of the decimal point.
        for (int i = std::min(_point - 1, 0); i < _point; ++i) {
            text += DigitAt(i);
        }
        const int decimals = std::max(leastDecimals, _count > 0 ? _count - _point : 0);
        for (int i = 0; i < decimals; ++i) {
            text.append(i == 0 ? 1 : 0, '.').push_back(DigitAt(_point + i));
        }
        return text;
    }

    std::string Scientific() const {
        // A copy with its point at 1 prints as one digit and its decimals; the true exponent
        // follows with a sign and at least two digits.
        Decimal mantissa = *this;
        mantissa._point = 1;
        return fmt::format("{}E{:+03}", mantissa.Plain(0), Exponent());
    }

private:
    char DigitAt(int index) const { return index >= 0 && index < _count ? _digits[index] : '0'; }

    void DropTrailingZeros() {
        while (_count > 0 && _digits[_count - 1] == '0') {
            --_count;
        }
    }

    std::array<char, DoubleDigits> _digits{};
    // Zero stands for the number 0, since trailing zeros are always dropped.
    int _count;
    int _point = 0;
    bool _negative;
};

std::string NotFinite(double value) {
    return std::isnan(value) ? "NaN" : (value < 0.0 ? "-Infinity" : "Infinity");
}

std::string Rounded(double value, int significant, int decimals, int leastDecimals) {
    if (!std::isfinite(value)) {
        return NotFinite(value);
    }
    Decimal decimal(value, significant);
    decimal.Round(decimals);
    return decimal.Plain(leastDecimals);
}

std::string Shortest(double value, int significant) {
    if (!std::isfinite(value)) {
        return NotFinite(value);
    }
    const Decimal decimal(value, significant);
    // For a float, 1234567 has exponent 6 and stays plain, while 10000000 has 7 and gives "1E+07".
    // At the small end 0.0001 is the last power of ten written plainly.
    return decimal.Exponent() > -5 && decimal.Exponent() < significant ? decimal.Plain(0) : decimal.Scientific();
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    // When all is blank, npos is cut to the size and everything goes; below, npos + 1 wraps to 0
    // and gives an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest after the last separator counts even when empty, so an empty text gives one empty
    // piece.
    pieces.push_back(text);
    return pieces;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // Only the rest of the text is searched, never what was put in: "aaa" with "aa" replaced by
    // "b" gives "ba". An empty `from` is found everywhere and would loop forever, so it changes
    // nothing.
    for (auto at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), LowerOf);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), UpperOf);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerOf, LowerOf);
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a minus but no plus, so the plus is taken off here. "+-5" keeps it and is
    // refused.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number value{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // Text left over, as in "12px", is refused, and so are "inf" and "nan", which from_chars reads
    // as floating-point numbers.
    if (error != std::errc() || end != last || !std::isfinite(static_cast<double>(value))) {
        return std::nullopt;
    }
    return value;
}

// The template's body is visible only here, so these are the types that other files can link to.
template std::optional<int> Parse(std::string_view);
template std::optional<std::int64_t> Parse(std::string_view);
template std::optional<std::uint64_t> Parse(std::string_view);
template std::optional<float> Parse(std::string_view);
template std::optional<double> Parse(std::string_view);

std::string Fixed(float value, int decimals) {
    return Rounded(value, FloatDigits, decimals, decimals);
}

std::string Fixed(double value, int decimals) {
    return Rounded(value, DoubleDigits, decimals, decimals);
}

std::string UpToDecimals(float value, int decimals) {
    return Rounded(value, FloatDigits, decimals, 0);
}

std::string UpToDecimals(double value, int decimals) {
    return Rounded(value, DoubleDigits, decimals, 0);
}

std::string General(float value) {
    return Shortest(value, FloatDigits);
}

std::string General(double value) {
    return Shortest(value, DoubleDigits);
}

std::string Grouped(std::int64_t value) {
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Stopping above the first digit avoids a leading comma: "-123456" gets one at index 4, and
    // index 1 ends the loop.
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) {
        text.insert(at, 1, ',');
    }
    return text;
}

char32_t PopCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) {
        return lead;
    }
    // A continuation byte without a lead, or a byte that cannot lead, is consumed alone.
    if (lead < 0xC0 || lead >= 0xF8) {
        return ReplacementCharacter;
    }
    const int following = lead >= 0xF0 ? 3 : (lead >= 0xE0 ? 2 : 1);
    // The mask leaves 5, 4 or 3 payload bits for 1, 2 or 3 following bytes. E2 82 AC starts with
    // 2, grows to 0x82 and ends as 0x20AC.
    char32_t codePoint = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The byte that breaks a sequence stays in the text for the next call: E2 82 41 gives
        // U+FFFD and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return ReplacementCharacter;
        }
        codePoint = codePoint << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // The least value that needs each length. Longer spellings are refused, such as C0 80 for
    // zero.
    constexpr std::array<char32_t, 4> least{0, 0x80, 0x800, 0x10000};
    const bool valid = codePoint >= least[following] && codePoint <= 0x10FFFF && !IsSurrogate(codePoint);
    return valid ? codePoint : ReplacementCharacter;
}

// Surrogates are not filtered here; FromUtf16 replaces them before it calls.
void AppendCodePoint(std::string& text, char32_t codePoint) {
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
        return;
    }
    constexpr std::array<char32_t, 4> leadMarks{0, 0xC0, 0xE0, 0xF0};
    const int following = codePoint >= 0x10000 ? 3 : (codePoint >= 0x800 ? 2 : 1);
    text += static_cast<char>(leadMarks[following] | codePoint >> (6 * following));
    for (int i = following - 1; i >= 0; --i) {
        text += static_cast<char>(0x80 | (codePoint >> (6 * i) & 0x3F));
    }
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    // Enough for any input, as no code point takes more UTF-16 units than the bytes it was read
    // from.
    units.reserve(text.size());
    while (!text.empty()) {
        const char32_t codePoint = PopCodePoint(text);
        if (codePoint < 0x10000) {
            units += static_cast<char16_t>(codePoint);
        } else {
            units += static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10));
            // The low ten bits are the same with or without 0x10000 subtracted. U+1F600 becomes
            // D83D DE00.
            units += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
        }
    }
    return units;
}

std::string FromUtf16(std::u16string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t codePoint = text[i];
        // Only a high half directly followed by a low one forms a pair, and ++i then skips the low
        // one. A lone half becomes U+FFFD.
        if ((codePoint & 0xFC00) == 0xD800 && i + 1 < text.size() && (text[i + 1] & 0xFC00) == 0xDC00) {
            codePoint = 0x10000 + ((codePoint & 0x3FF) << 10 | (text[++i] & 0x3FF));
        }
        AppendCodePoint(result, IsSurrogate(codePoint) ? ReplacementCharacter : codePoint);
    }
    return result;
}

}  // namespace Engine::Strings
