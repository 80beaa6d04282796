/*
 * Pins down the exact results of conversions, rotations, color packing, curves, random ranges,
 * text formatting, parsing and dates. Most cases sit on a boundary: ties, overflow, NaN, poles of
 * a rotation, malformed text or a leap day. Floating-point results are compared with a tolerance
 * where rounding may differ, and exactly where the result itself is the rule.
 */
#include <array>
#include <set>
#include <tuple>

#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

TEST(MathTest, FloatToIntegerSaturatesAndTiesGoToEven) {
    EXPECT_EQ(Math::Truncate(-2.9f), -2);
    // 2147483648 is one more than an int can hold, and a plain cast of it would be undefined
    // behavior. NaN becomes 0.
    EXPECT_EQ(Math::Truncate(2147483648.0f), INT32_MAX);
    EXPECT_EQ(Math::Truncate<std::int64_t>(-INFINITY), INT64_MIN);
    EXPECT_EQ(Math::Truncate(NAN), 0);
    EXPECT_EQ(Math::RoundToInt(2.5f), 2);
    EXPECT_EQ(Math::RoundToInt(3.5f), 4);
}

TEST(MathTest, RotationsAreLeftHandedAndReadBack) {
    EXPECT_THAT(Math::Euler(0, 90, 0) * Math::Forward, IsNear(Math::Right));
    EXPECT_THAT(Math::Euler(90, 0, 0) * Math::Forward, IsNear(Math::Down));
    // Angles read back lie in 0 to 360, so -30 returns as 330.
    EXPECT_THAT(Math::EulerAngles(Math::Euler(-30, 200, 45)), IsNear(Vec3(330, 200, 45), 0.01f));
    // At a pitch of 90 yaw and roll turn about the same axis. The reading puts all of it into yaw
    // and is less precise, hence the wider tolerance.
    EXPECT_THAT(Math::EulerAngles(Math::Euler(90, 40, 0)), IsNear(Vec3(90, 40, 0), 0.05f));
    // From 350 to 10 the short way leads through 0, not back through 180.
    EXPECT_THAT(Math::Slerp(Math::Euler(0, 350, 0), Math::Euler(0, 10, 0), 0.5f) * Math::Forward,
                IsNear(Math::Forward));
    // Up and down leave no heading to look along, and the opposite of forward has no single
    // shortest arc. These cases must still end at the direction.
    for (const Vec3& direction : {Math::Up, Math::Down, -Math::Forward, Vec3(0.6f, 0.0f, 0.8f)}) {
        EXPECT_THAT(Math::LookRotation(direction) * Math::Forward, IsNear(direction));
        EXPECT_THAT(Math::Slerp(Math::Forward, direction, 1.0f), IsNear(direction));
    }
    EXPECT_EQ(Math::LookRotation(Math::Zero), Math::Identity);
}

TEST(MathTest, APoseUnderAParentIsTheProductOfTheirMatrices) {
    const Mat4 parent = Math::Compose({3, -1, 7}, Math::Euler(10, 120, -35), {2, 0.5f, 1});
    for (const auto& [position, rotation, scale] : {std::tuple(Vec3(1, 2, 3), Math::Euler(0, 45, 0), Vec3(1)),
                                                    std::tuple(Vec3(-4, 0, 0.5f), Math::Euler(80, -20, 170), Vec3(0)),
                                                    std::tuple(Vec3(0), Math::Identity, Vec3(-1, 3, 0.25f))}) {
        const Mat4 expected = parent * Math::Compose(position, rotation, scale);
        const Mat4 composed = Math::ComposeUnder(parent, position, rotation, scale);
        for (int column = 0; column < 4; ++column) {
            EXPECT_THAT(Vec3(composed[column]), IsNear(Vec3(expected[column]), 1e-5f)) << column;
            // The bottom row of such a matrix is exactly 0, 0, 0, 1, so it needs no tolerance. The
            // scales include zero and a mirrored axis.
            EXPECT_EQ(composed[column].w, expected[column].w) << column;
        }
    }
}

TEST(ColorTest, PackingClampsAndRoundsEveryChannelAsAtCompileTime) {
    constexpr std::array<std::pair<float, std::uint32_t>, 10> Channels{{{-1.0f, 0},
                                                                        {NAN, 0},
                                                                        {0.0f, 0},
                                                                        {0.001f, 0},
                                                                        {0.5f / 255.0f, 1},
                                                                        {0.5f, 128},
                                                                        {0.998f, 254},
                                                                        {1.0f, 255},
                                                                        {7.0f, 255},
                                                                        {INFINITY, 255}}};
    for (std::size_t i = 0; i < Channels.size(); ++i) {
        const auto [value, byte] = Channels[i];
        // Red and alpha take one value, green and blue the one three places on, so a mixed-up
        // channel order shows. Red is the lowest byte.
        const auto [other, otherByte] = Channels[(i + 3) % Channels.size()];
        EXPECT_EQ((Color{value, other, other, value}.Pack()), byte | otherByte << 8 | otherByte << 16 | byte << 24)
            << value << " " << other;
    }
    // From the top byte down: alpha 0.998 * 255 = 254.49 gives FE, blue clamps to 00, green to FF,
    // and red 127.5 rounds up to 80.
    static_assert(Color{0.5f, 2.0f, -3.0f, 0.998f}.Pack() == 0xFE00FF80);
}

TEST(MathTest, CurvesHoldTheirEnds) {
    EXPECT_EQ(Curve().Evaluate(0.5f), 0.0f);
    EXPECT_EQ(Curve::EaseIn().Evaluate(7.0f), 1.0f);
    EXPECT_FLOAT_EQ(Curve::EaseIn().Evaluate(0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Curve::Arc().Evaluate(0.5f), 1.0f);
    // A quarter of the way from (2, 4) to (3, 0): 4 - 0.25 * 4 = 3.
    EXPECT_FLOAT_EQ(Curve::Polyline({{0, 0}, {2, 4}, {3, 0}}).Evaluate(2.25f), 3.0f);
}

TEST(MathTest, RandomIntegersExcludeTheTop) {
    Rng rng(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(rng.Range(-1, 2));
    }
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    // An empty range returns its lower bound.
    EXPECT_EQ(rng.Range(4, 4), 4);
}

TEST(StringsTest, FormatsRoundHalvesAwayFromZeroOnSevenDigits) {
    // Rounding starts from seven significant digits, not from the exact binary value: 1.005f is
    // really a little less than 1.005 and still gives 1.01, and 123456789 ends in zeros. A
    // negative number that rounds to zero loses its sign.
    const auto cases = std::to_array<std::pair<std::string, const char*>>({
        {Strings::Fixed(1.125f, 2), "1.13"},
        {Strings::Fixed(1.005f, 2), "1.01"},
        {Strings::Fixed(9.999f, 2), "10.00"},
        {Strings::Fixed(-2.5f, 0), "-3"},
        {Strings::Fixed(-0.004f, 2), "0.00"},
        {Strings::Fixed(0.005f, 2), "0.01"},
        {Strings::Fixed(0.0f, 1), "0.0"},
        {Strings::Fixed(123456789.0f, 0), "123456800"},
        {Strings::UpToDecimals(1.501f, 2), "1.5"},
        {Strings::UpToDecimals(0.0004f, 2), "0"},
        {Strings::General(0.1f), "0.1"},
        {Strings::General(1.5e7f), "1.5E+07"},
        {Strings::General(0.0001), "0.0001"},
        {Strings::General(0.00001), "1E-05"},
        {Strings::Grouped(-123456), "-123,456"},
    });
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

TEST(StringsTest, ParsingTakesTheWholeTextOrNothing) {
    EXPECT_EQ(Strings::Parse<int>(" +12 "), 12);
    // 2^53 + 1 does not fit a double, so this fails if integers are parsed by way of one.
    EXPECT_EQ(Strings::Parse<std::int64_t>("-9007199254740993"), -9007199254740993);
    EXPECT_EQ(Strings::Parse<float>("1e3"), 1000.0f);
    // Surrounding blanks and a single sign are accepted; a fraction, inner blanks or a value one
    // past the int range are not.
    for (const char* bad : {"", "+", "+-1", "1.0", "1 2", "2147483648"}) {
        EXPECT_EQ(Strings::Parse<int>(bad), std::nullopt) << bad;
    }
    for (const char* bad : {"1,5", "1e99", "nan", "inf"}) {
        EXPECT_EQ(Strings::Parse<float>(bad), std::nullopt) << bad;
    }
}

TEST(StringsTest, Utf16RoundTripsAndBrokenTextIsReplaced) {
    EXPECT_EQ(Strings::ToUtf16("a等😀"), u"a等😀");
    EXPECT_EQ(Strings::FromUtf16(u"a等😀"), "a等😀");
    // The cut-off sequence E7 AD becomes one replacement character and the "x" after it survives.
    // C0 80, an overlong zero, also becomes just one.
    EXPECT_EQ(Strings::ToUtf16("\xE7\xADx\xC0\x80"), u"\uFFFDx\uFFFD");
}

TEST(DateTimeTest, TicksCountFromTheYearOne) {
    EXPECT_EQ(DateTime::Parse("1970-01-01")->ticks, 621355968000000000);
    // A tick is 100 ns, so 1.5 s are 15,000,000 of them.
    EXPECT_EQ(DateTime::Parse("0001-01-01 00:00:01.5")->ticks, 15'000'000);
    EXPECT_EQ(DateTime::Parse("2024-02-28T23:59:30")->AddSeconds(45).ToString(), "2024-02-29T00:00:15");
    // Subtraction saturates where it would overflow.
    EXPECT_EQ((DateTime{INT64_MIN} - DateTime{5}).ticks, INT64_MIN);
    for (const char* bad : {"2023-02-29", "2024-01-01T24:00:00", "2024-01-01T", "yesterday"}) {
        EXPECT_EQ(DateTime::Parse(bad), std::nullopt) << bad;
    }
}

}  // namespace
