#pragma once

#include "foundation/math/BigIntegerUtil.h"
#include "runtime/NumberFormat.h"

/// Numbers of any size in letter units: "A" is a thousand, "B" a million, on to "Z", "AA" and "ZZ".
namespace Zentoria::Common::Exrensions {

using Quillfen::Util::BigInteger;

/// The unit of a number too large for the table.
inline constexpr std::string_view OverDigit = "??";

std::string SetFormat(const BigInteger& value, TextFormatType type);

/// The unit that stands for 1000 to the power `index` + 1; empty for a negative index.
std::string_view GetDigitUnit(int index);
/// Three digits, cut off, and the unit. Magnitudes below `converHuddle`, at least 100, are written in full.
std::string ToDigitString(const BigInteger& value, int converHuddle = 1000);
/// "1.5A" gives 1500. Throws for a text that is not a number with an optional unit.
BigInteger ToBigInt(std::string_view text);
std::string ParseBigIntToDigitString(int value);

/// Their quotient, from the leading digits.
float EstimateRate(const BigInteger& value, const BigInteger& totalValue);

}  // namespace Zentoria::Common::Exrensions
