/*
 * Turns big integers into a short text of up to three digits with a letter unit, and back. The
 * private helpers convert between the number of thousands steps and its letters, each undoing the
 * other. Writing drops the lower digits, so 1234 becomes "1.23A", which reads back as 1230.
 */
#include "foundation/math/BigIntegerUtil.h"

#include "engine/core/Strings.h"
#include "foundation/Quillfen.h"

namespace Quillfen::Util::BigIntegerUtil {

namespace {

constexpr unsigned GroupDigits = 3;
constexpr std::string_view UnitLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
/// Three letters reach 10^54834; a longer unit is no amount, and would fill the memory.
constexpr std::size_t MaxUnitLength = 3;

/// Bijective base 26: 1 is A, 27 is AA.
std::string UnitText(std::size_t unit) {
    std::string text;
    // The 1 is taken off because no letter stands for zero: 28 gives B from 27 % 26, then 27 / 26
    // leaves 1, an A in front.
    for (; unit > 0; unit = (unit - 1) / ALPHABET_COUNT) {
        text.insert(text.begin(), static_cast<char>(ALPHABET_START_CHAR + (unit - 1) % ALPHABET_COUNT));
    }
    return text;
}

unsigned UnitNumber(std::string_view text) {
    unsigned unit = 0;
    for (const char letter : text) {
        unit = unit * ALPHABET_COUNT + (letter - ALPHABET_START_CHAR + 1);
    }
    return unit;
}

}  // namespace

std::string ToUnitString(const BigInteger& self) {
    // The sign is set apart first, as it would count as a digit in the size below.
    if (self < 0) {
        return "-" + ToUnitString(-self);
    }
    std::string digits = self.str();
    if (digits.size() <= GroupDigits) {
        return digits;
    }
    std::string text = digits.substr(0, GroupDigits);
    if (const std::size_t leading = digits.size() % GroupDigits; leading != 0) {
        text.insert(leading, ".");
    }
    // 123456 has six digits, so 5 / 3 keeps it in unit A: "123A", without a point.
    return text + UnitText((digits.size() - 1) / GroupDigits);
}

BigInteger ParseFromUnitString(std::string_view str) {
    if (str.empty()) {
        return 0;
    }
    const std::string_view number = str.substr(0, str.find_first_not_of("0123456789."));
    const std::string_view unit = str.substr(number.size());
    const std::string digits = Strings::Replace(number, ".", "");
    if (number.empty() || digits.size() > GroupDigits || unit.size() > MaxUnitLength ||
        unit.find_first_not_of(UnitLetters) != std::string_view::npos) {
        Log::Warning("[ParseFromDigitString] Is Not Unit String!\n\nValue: {}", str);
        return 0;
    }
    if (digits.empty() && unit.empty()) {
        Log::Warning("[ParseFromDigitString] Failed to Parse!\n\nValue: {}", str);
        return 0;
    }
    // Without a point `find` gives npos, which the minimum turns into 0 decimals.
    const auto decimals = static_cast<unsigned>(digits.size() - std::min(number.find('.'), digits.size()));
    const BigInteger ten = 10;
    // Multiplying first saves the decimals: "1.23A" is 123 * 1000 / 100.
    return Strings::Parse<int>(digits).value_or(0) * pow(ten, UnitNumber(unit) * GroupDigits) / pow(ten, decimals);
}

}  // namespace Quillfen::Util::BigIntegerUtil
