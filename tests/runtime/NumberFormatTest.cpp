/*
 * Checks the short texts made from numbers, and that texts with letter units survive being read
 * and written again.
 */
#include <array>

#include <gtest/gtest.h>

#include "runtime/BigNumberFormat.h"

namespace Zentoria::Common::Exrensions {
namespace {

TEST(NumberFormat, ShortTextsRoundBelowAHundredAndAreCutOffAbove) {
    // The number of decimals follows the value before rounding: 9.999 gets two and becomes 10.00K.
    // From a hundred up the rest is cut off, so 999'999 does not turn into 1000K.
    const auto cases = std::to_array<std::pair<std::int64_t, const char*>>({
        {-5000, "-5000"},
        {999, "999"},
        {1000, "1.00K"},
        {1125, "1.13K"},
        {9999, "10.00K"},
        {99'999, "100.0K"},
        {999'999, "999K"},
        {45'600'000, "45.6M"},
        {789'900'000'000, "789B"},
        {INT64_MAX, "9223AA"},
    });
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(To1000KFormat(value), text);
    }
    EXPECT_EQ(To1000KFormat(INT32_MAX), "2147M");
    EXPECT_EQ(SetFormat(-123'456.0f, TextFormatType::Number), "-123,456");
    EXPECT_EQ(SetFormat(1.5f, TextFormatType::AtkSpd), "1.50/s");
}

TEST(NumberFormat, LetterUnitsAreReadBackAndNonsenseIsRefused) {
    for (const char* text : {"999", "1.50A", "-12.3B", "456Z", "7.89AA", "1.00ZZ"}) {
        EXPECT_EQ(ToDigitString(ToBigInt(text)), text);
    }
    EXPECT_EQ(ToBigInt("1.5A"), 1500);
    // A unit without a number, a fraction without a unit, an unknown letter and a unit of three
    // letters.
    for (const char* text : {"A", "1.5", "1x", "1AAA"}) {
        EXPECT_THROW(ToBigInt(text), std::invalid_argument) << text;
    }
}

}  // namespace
}  // namespace Zentoria::Common::Exrensions
