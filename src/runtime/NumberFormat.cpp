/*
 * Writes numbers as short texts and reads them back. Machine integers go through Shorten and its
 * small unit table. Both SetFormat overloads share ApplyFormat and differ only in how they write
 * decimals. Big integers use letter units from "A" to "ZZ", which ToDigitString writes and
 * ToBigInt reads, both working on decimal digits and not on floats.
 */
#include "runtime/NumberFormat.h"

#include "Zentoria.h"
#include "engine/core/Strings.h"
#include "runtime/BigNumberFormat.h"

namespace Zentoria::Common::Exrensions {

namespace {

// A different scale from GetDigitUnit: "B" is 10^9 here and 10^6 there, so ToBigInt must not be
// given these texts.
constexpr std::array<std::string_view, 5> ShortUnits{"K", "M", "B", "T", "AA"};
constexpr int LetterCount = 26;

std::string Shorten(std::int64_t value, std::size_t unitCount) {
    if (value < 1000) {
        return std::to_string(value);
    }
    std::size_t unit = 0;
    std::int64_t divisor = 1000;
    // The last allowed unit takes whatever is left, which also keeps the index inside the table:
    // with two units, 2,000,000,000 becomes "2000M".
    for (; unit + 1 < unitCount && value / divisor >= 1000; ++unit) {
        divisor *= 1000;
    }
    const std::int64_t whole = value / divisor;
    const float quotient = static_cast<float>(value) / static_cast<float>(divisor);
    // About three digits are shown: 1234 gives "1.23K" and 45,600 gives "45.6K". From 100 up the
    // integer quotient is used, so 789,999 gives "789K".
    std::string text = whole >= 100 ? std::to_string(whole) : Strings::Fixed(quotient, whole >= 10 ? 1 : 2);
    return text.append(ShortUnits[unit]);
}

/// Puts a comma before every third digit of a whole number's text.
std::string Group(std::string digits) {
    const int first = digits.starts_with('-') ? 1 : 0;
    // Going from the right keeps the remaining positions valid. Stopping at `first` keeps a comma
    // from following the sign: "-123" stays as it is, and "-1234567" becomes "-1,234,567".
    for (int at = static_cast<int>(digits.size()) - 3; at > first; at -= 3) {
        digits.insert(at, 1, ',');
    }
    return digits;
}

/// `fixed(decimals)` writes the value with that many decimals; `plain` is the value as it is.
template <class Fixed>
std::string ApplyFormat(TextFormatType type, const std::string& plain, Fixed fixed) {
    switch (type) {
        case TextFormatType::Percent: return plain + "%";
        case TextFormatType::Percent_F1: return fixed(1) + "%";
        case TextFormatType::Percent_F2: return fixed(2) + "%";
        case TextFormatType::Percent_F3: return fixed(3) + "%";
        case TextFormatType::AtkSpd: return fixed(2) + "/s";
        case TextFormatType::Number: return Group(fixed(0));
        case TextFormatType::Number_F1: return fixed(1);
        case TextFormatType::Number_F2: return fixed(2);
    }
    // Reached only by a value outside the enum, since every named case returns.
    return plain;
}

const std::vector<std::string>& DigitUnits() {
    static const std::vector<std::string> units = [] {
        std::vector<std::string> all;
        // 26 single letters and 26 * 26 pairs make 702 units: index 25 is "Z", 26 is "AA" and 701
        // is "ZZ".
        for (int index = 0; index < LetterCount * (LetterCount + 1); ++index) {
            std::string& unit = all.emplace_back(1, static_cast<char>('A' + index % LetterCount));
            if (index >= LetterCount) {
                unit.insert(0, 1, static_cast<char>('A' + index / LetterCount - 1));
            }
        }
        return all;
    }();
    return units;
}

}  // namespace

std::string To1000KFormat(std::int64_t value) {
    return Shorten(value, ShortUnits.size());
}

std::string To1000KFormat(int value) {
    return Shorten(value, 2);
}

std::string SetFormat(float value, TextFormatType type) {
    return ApplyFormat(type, Strings::General(value),
                       [value](int decimals) { return Strings::Fixed(value, decimals); });
}

std::string SetFormat(const BigInteger& value, TextFormatType type) {
    const std::string digits = value.str();
    return ApplyFormat(type, digits, [&digits](int decimals) {
        // A whole number has only zeros after the point, so 15 as Percent_F1 gives "15.0%".
        return decimals > 0 ? digits + '.' + std::string(decimals, '0') : digits;
    });
}

std::string_view GetDigitUnit(int index) {
    if (index < 0) {
        return {};
    }
    return index < std::ssize(DigitUnits()) ? std::string_view(DigitUnits()[index]) : OverDigit;
}

std::string ToDigitString(const BigInteger& value, int converHuddle) {
    if (value < 0) {
        return '-' + ToDigitString(-value, converHuddle);
    }
    if (value < converHuddle) {
        return SetFormat(value, TextFormatType::Number);
    }
    std::string text = value.str();
    const int exponent = static_cast<int>(text.size()) - 1;
    // Three digits are kept and the rest cut, not rounded. 1234567 has exponent 6: the point goes
    // after the first digit and unit index 1 is "B", giving "1.23B". 123456 has exponent 5, needs
    // no point and gives "123A".
    text.resize(3, '0');
    if (exponent % 3 < 2) {
        text.insert(exponent % 3 + 1, 1, '.');
    }
    return text.append(GetDigitUnit(exponent / 3 - 1));
}

BigInteger ToBigInt(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    const bool negative = text.starts_with('-');
    // For a text of capitals alone the search gives npos, which wraps to 0 here; the digits are
    // then empty and the text is refused below.
    const std::size_t unitStart = text.find_last_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") + 1;
    int unit = 0;
    for (const char letter : text.substr(unitStart, 2)) {
        // Letters count from 1, unlike the index of GetDigitUnit: "A" is 1, "Z" 26 and "AA" 27.
        unit = unit * LetterCount + (letter - 'A' + 1);
    }
    int zeros = 3 * unit;
    std::string digits(text.substr(0, unitStart).substr(negative ? 1 : 0));
    if (const std::size_t point = digits.find('.'); point != std::string::npos) {
        digits.erase(point, 1);
        // Each decimal uses up one of the unit's zeros: "1.23B" has 6 zeros less 2, so 123 gets 4
        // more and reads 1230000.
        zeros -= static_cast<int>(digits.size() - point);
    }
    // Zeros below 0 mean more decimals than the unit can hold, as in "1.2345A". A second point is
    // still among the digits and is refused too.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || zeros < 0 ||
        text.size() - unitStart > 2) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a number with a unit", text));
    }
    BigInteger value;
    for (const char digit : digits.append(zeros, '0')) {
        value = value * 10 + (digit - '0');
    }
    return negative ? -value : value;
}

std::string ParseBigIntToDigitString(int value) {
    return ToDigitString(value);
}

float EstimateRate(const BigInteger& value, const BigInteger& totalValue) {
    if (totalValue == 0) {
        Log::Error("[Extensions.EstimateRate] 0으로 나누었습니다!");
        return 0.0f;
    }
    constexpr std::size_t keptDigits = 9;
    const std::string part = value.str();
    const std::string total = totalValue.str();
    // Both numbers lose the same count of trailing digits, so their ratio holds while the longer
    // keeps nine. For 250000000000 of 1000000000000 the cut is 4, leaving 25000000 / 100000000 =
    // 0.25.
    const std::size_t cut = std::max({part.size(), total.size(), keptDigits}) - keptDigits;
    const auto leading = [cut](std::string_view digits, float whenNone) {
        // A number with no digits left after the cut counts as 0 for the part and 1 for the total,
        // so a tiny part gives 0.
        return Strings::Parse<float>(digits.substr(0, digits.size() - std::min(cut, digits.size()))).value_or(whenNone);
    };
    return leading(part, 0.0f) / leading(total, 1.0f);
}

}  // namespace Zentoria::Common::Exrensions
