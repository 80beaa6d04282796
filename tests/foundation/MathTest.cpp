/*
 * Pins down how the math, colour, enum and shuffle helpers behave at the edges, such as overflow,
 * zero divisors, empty ranges and unreadable text. The tests build their own inputs and compare
 * mostly exact results, so a changed rounding rule shows up as a failure. The shuffle check rests
 * on a fixed seed and on a copy of the shared generator.
 */
#include <array>
#include <numeric>

#include "foundation/math/BigIntegerUtil.h"
#include "foundation/math/ColorExtensions.h"
#include "foundation/math/EnumUtil.h"
#include "foundation/math/TransformExtensions.h"
#include "foundation/math/VectorExtensions.h"
#include "foundation/text/CollectionExtensions.h"
#include "foundation/text/NamedColors.h"
#include "support/EngineTest.h"

namespace Quillfen {
namespace {

enum class Coin { Heads = 1, Tails };
BOOST_DESCRIBE_ENUM(Coin, Heads, Tails)

class MathHelpersTest : public EngineTest {};

TEST_F(MathHelpersTest, NegativeAndExtremeOperandsGiveDefinedResults) {
    using namespace MathUtil;
    constexpr int lowest = std::numeric_limits<int>::min();
    EXPECT_EQ(PowInt(-3, 3), -27);
    EXPECT_EQ(PowInt(2, 31), lowest);
    EXPECT_EQ(Lerp(0, 3, 0.5f), 1);
    // The distance of 4,000,000,000 does not fit an int, so the interpolation has to run in a
    // wider type.
    EXPECT_EQ(Lerp(-2'000'000'000, 2'000'000'000, 0.5), 0);
    EXPECT_EQ(Repeat(-1, 3, false), 2);
    // With true, 4 turns back from the limit 3 to 2; plain wrapping would give 1.
    EXPECT_EQ(Repeat(4, 3, true), 2);
    // A range of no width would divide by zero; instead the result is 0 below the point and 1 on
    // it.
    EXPECT_EQ(Calc_Percent_Between_A_and_B(5, 5, 4), 0.0f);
    EXPECT_EQ(Calc_Percent_Between_A_and_B(5, 5, 5), 1.0f);

    const auto divide = [](auto a, auto b) {
        decltype(a) remainder{};
        const auto quotient = DivRem(a, b, remainder);
        return std::pair(quotient, remainder);
    };
    // Integers cut towards zero, -7 = -3 * 2 - 1, while doubles round down, -7 = -4 * 2 + 1. A
    // zero divisor yields quotient 0 with the dividend as remainder, and lowest / -1, which
    // overflows in plain C++, wraps to lowest.
    EXPECT_EQ(divide(-7, 2), std::pair(-3, -1));
    EXPECT_EQ(divide(-7.0, 2.0), std::pair(-4.0, 1.0));
    EXPECT_EQ(divide(7, 0), std::pair(0, 7));
    EXPECT_EQ(divide(lowest, -1), std::pair(lowest, 0));
    EXPECT_EQ(VectorExtensions::Remainder(Vec2(-7, 7), Vec2(2, -2)), Vec2(-1, 1));
    EXPECT_EQ(VectorExtensions::Divide(glm::ivec2(-7, 7), glm::ivec2(2, 0)), glm::ivec2(-3, 0));
    // The arguments run start, two control points, end. At 0.5 the weights are 1/8, 3/8, 3/8, 1/8,
    // so x = 3 + 1 = 4 and y = 3 + 3 = 6.
    EXPECT_EQ(VectorExtensions::CalcBezier(Vec2(0, 0), Vec2(0, 8), Vec2(8, 8), Vec2(8, 0), 0.5f), Vec2(4, 6));
}

TEST_F(MathHelpersTest, UnitNotationCutsDigitsOffAndReadsBack) {
    using namespace BigIntegerUtil;
    const BigInteger ten = 10;
    // Each letter step is a factor of a thousand: Z is 10^78 and AA follows at 10^81. 12399 is
    // 12.399 thousand, cut to three digits as 12.3A, so reading it back gives 12300.
    const auto cases =
        std::to_array<std::tuple<BigInteger, const char*, BigInteger>>({{999, "999", 999},
                                                                        {1000, "1.00A", 1000},
                                                                        {12399, "12.3A", 12300},
                                                                        {999999, "999A", 999000},
                                                                        {pow(ten, 78), "1.00Z", pow(ten, 78)},
                                                                        {pow(ten, 81), "1.00AA", pow(ten, 81)}});
    for (const auto& [value, text, readBack] : cases) {
        EXPECT_EQ(ToUnitString(value), text);
        EXPECT_EQ(ParseFromUnitString(text), readBack);
    }
    EXPECT_EQ(ParseFromUnitString("0.19A"), 190);
    // Rejected text reads as 0, just like a real zero. Eight letters would ask for a number with
    // hundreds of billions of digits, so the parser has to refuse before building it.
    for (const char* text : {"1234", "a1", "A", ".", "-1", "1A2", "1ZZZZZZZZ"}) {
        EXPECT_EQ(ParseFromUnitString(text), 0) << text;
    }
}

TEST_F(MathHelpersTest, ByteColoursTruncateAndAlphaCountsOnlyOnRequest) {
    using namespace ColorExtensions;
    const Color32 red{255, 0, 0, 10};
    EXPECT_EQ(GetLightness(red), 127);
    EXPECT_EQ(Complementary(red), (Color32{0, 255, 255, 10}));
    EXPECT_EQ(Lerp(red, Color32{0, 255, 0, 20}, 0.5f, true), (Color32{127, 127, 0, 15}));
    // Without the alpha flag the result is opaque, even though both inputs are fully transparent.
    EXPECT_EQ(Lerp(Color::Clear(), Color::Clear(), 0.5f, false), Color::Black());
    EXPECT_EQ(Clamp(Color::White(), Color::Clear(), Color{0.5f, 1, 1, 0.25f}, true), (Color{0.5f, 1, 1, 0.25f}));
    EXPECT_EQ(Tomato("plain"), "plain");
}

TEST_F(MathHelpersTest, PresetsAndHeadingsPointTheWayTheirNamesSay) {
    using namespace TransformExtensions;
    auto& rect = Node::Create("Rect").Add<RectTransform>();
    const auto cases = std::to_array<std::pair<AnchorType, Rect>>({{AnchorType::LeftTop, {{0, 1}, {0, 1}}},
                                                                   {AnchorType::RightBottom, {{1, 0}, {1, 0}}},
                                                                   {AnchorType::LeftStretch, {{0, 0}, {0, 1}}},
                                                                   {AnchorType::MiddleStretch, {{0, 0.5f}, {1, 0.5f}}},
                                                                   {AnchorType::FullStretch, {{0, 0}, {1, 1}}}});
    for (const auto& [type, anchors] : cases) {
        SetAnchor(rect, type);
        EXPECT_EQ((Rect{rect.AnchorMin(), rect.AnchorMax()}), anchors) << Enum::ToInt(type);
    }
    Node& unit = Node::Create("Unit");
    // The height of 9 is left out of the direction, so the heading is exactly along x.
    LookAt_OnlyYAxis(unit, Vec3(3, 9, 0));
    EXPECT_THAT(unit.Forward(), IsNear(Math::Right));
}

TEST_F(MathHelpersTest, ShufflingRepeatsBySeedAndLeavesTheGamesLuckAlone) {
    std::vector<int> sorted(20);
    std::iota(sorted.begin(), sorted.end(), 0);
    auto first = sorted;
    auto second = sorted;
    // A copy of the shared generator's state. Both must give the same next number afterwards,
    // which fails if a seeded shuffle draws from the shared one.
    Rng untouched = Random();
    CollectionExtensions::Shuffle(first, 5);
    CollectionExtensions::Shuffle(second, 5);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, sorted);
    EXPECT_THAT(first, testing::UnorderedElementsAreArray(sorted));
    EXPECT_EQ(Random().Next(), untouched.Next());
}

TEST_F(MathHelpersTest, ARandomMemberAvoidsIgnoredOnesAndGivesUpWhenAllAre) {
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(EnumUtil::GetRandomValueWithIgnoreValue(Coin::Heads), Coin::Tails);
    }
    // The members start at 1, so Coin{} is 0 and names no coin; callers can tell it from a real
    // draw.
    EXPECT_EQ(EnumUtil::GetRandomValueWithIgnoreValues<Coin>(std::array{Coin::Heads, Coin::Tails}), Coin{});
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::EndsWith("enum: Coin")));
}

}  // namespace
}  // namespace Quillfen
