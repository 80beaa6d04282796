/*
 * Checks the conversions between text and values: table cells into described structs, separated
 * lists, digests, Base64, dates and log lines. Cells are decoded into a fresh row whose odd
 * defaults tell a cleared field from an untouched one. Unreadable integers and dates end as zero
 * rather than as an error, so a zero below often stands for a refusal.
 */
#include <nlohmann/json.hpp>

#include "foundation/text/CollectionExtensions.h"
#include "foundation/text/Columns.h"
#include "foundation/text/LogClassPrinter.h"
#include "foundation/text/StringExtensions.h"
#include "support/EngineTest.h"

namespace Quillfen {
namespace {

using namespace CollectionExtensions;
using namespace StringExtensions;
using Json = nlohmann::ordered_json;
using testing::ElementsAre;

enum class Side { None, Left = 1, Right = 4 };
BOOST_DESCRIBE_ENUM(Side, None, Left, Right)

struct Keyed {
    int id = -1;
    std::string key = "unset";
};
BOOST_DESCRIBE_STRUCT(Keyed, (), (id, key))

struct Row : Keyed {
    bool flag = true;
    std::int64_t big = -1;
    float rate = -1.0f;
    Side side = Side::Left;
    double precise = 2.5;
};
BOOST_DESCRIBE_STRUCT(Row, (Keyed), (flag, big, rate, side, precise))

Row Decoded(const char* column, const Json& cell) {
    Row row;
    EXPECT_TRUE(DecodeTo(Json{{column, cell}}, row));
    return row;
}

template <class Field, class Owner>
void ExpectCells(const char* column, Field Owner::*field, std::initializer_list<std::pair<Json, Field>> cases) {
    for (const auto& [cell, expected] : cases) {
        EXPECT_EQ(Decoded(column, cell).*field, expected) << column << " = " << cell.dump();
    }
}

TEST(TextTest, CellsConvertAsTheTablesExpect) {
    // 2147483648 is one above the largest int. Fractions and exponents are refused for an integer
    // field even when their value is whole.
    ExpectCells("id", &Row::id,
                {{"+12", 12}, {" 12 ", 12}, {12, 12}, {"1.0", 0}, {1.0, 0}, {"1e3", 0}, {"2147483648", 0}});
    ExpectCells("key", &Row::key, {{" a ", " a "}, {7, "7"}, {true, "true"}});
    // The word false is found whatever its case and outer spaces, and empty text also gives false;
    // "0" and "no" give true.
    ExpectCells("flag", &Row::flag,
                {{"0", true}, {"no", true}, {" TRUE ", true}, {" False ", false}, {"", false}, {false, false}});
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the number must not pass
    // through one. The second value is 2^63, one too large.
    ExpectCells("big", &Row::big, {{9007199254740993, 9007199254740993}, {"9223372036854775808", 0}});
    ExpectCells("rate", &Row::rate, {{"0,5", 0.0f}, {"1.5e2", 150.0f}, {0.1, 0.1f}});
    // Names match by exact case and may be joined by commas: Left is 1 and Right is 4, which makes
    // 5. A number is taken even when no member has it, as with 7.
    ExpectCells(
        "side", &Row::side,
        {{"Right", Side::Right}, {"right", Side::None}, {" Left, Right", Side{5}}, {"7", Side{7}}, {"", Side::None}});
    ExpectCells("precise", &Row::precise, {{"9", 2.5}});
}

TEST(TextTest, AMissingCellClearsItsFieldButAMissingRowTouchesNothing) {
    Row row;
    EXPECT_FALSE(DecodeTo(Json(), row));
    EXPECT_EQ(row.key, "unset");
    // "Id" does not match "id", so the row finds no cell: id goes from -1 to 0 and flag from true
    // to false, while precise, a double, is not decoded and keeps 2.5.
    EXPECT_EQ(EncodeToJsonClass(Decoded("Id", 5)).dump(),
              R"({"id":"0","flag":"false","rate":"0","side":"0","precise":"2.5"})");
    EXPECT_THAT(Obj2String(row), testing::HasSubstr("Row\nid:-1\nkey:unset\nflag:true\nbig:-1\nrate:-1\nside:Left\n"));
}

TEST(TextTest, TypedListsDropBlankPiecesAndTextListsKeepThem) {
    // Blank and "null" pieces vanish, so later values move up; the unreadable x stays in the list
    // as 0.
    EXPECT_THAT(ToIntList("1,,2,null,x"), ElementsAre(1, 2, 0));
    // Values outside a byte become 0 and do not wrap, or -1 would read as 255.
    EXPECT_THAT(ToByteList("255/256/-1", '/'), ElementsAre(255, 0, 0));
    EXPECT_THAT(ToBoolList("TRUE,1"), ElementsAre(true, false));
    EXPECT_THAT(ToStringList("1,,2"), ElementsAre("1", "", "2"));
    EXPECT_THAT(ToStringList("null"), ElementsAre());
    EXPECT_THAT(ToStringList("NULL"), ElementsAre("NULL"));
}

TEST(TextTest, DigestsAndBase64MatchTheStandardVectors) {
    EXPECT_EQ(Md5Sum("a"), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(ToSha256("abc"), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
    // The text is encoded as UTF-16 little-endian: A is 41 00 and 한, U+D55C, is 5C D5.
    EXPECT_EQ(EncodeToBase64("A한"), "QQBc1Q==");
    EXPECT_EQ(DecodeFromBase64("QQBc\n1Q=="), "A한");
    EXPECT_EQ(BytesFromBase64(""), "");
    for (const char* damaged : {"QQB", "Q===", "QQ=A", "QQ==QQ==", "Q!Bc"}) {
        EXPECT_EQ(BytesFromBase64(damaged), std::nullopt) << damaged;
    }
}

TEST(TextTest, SmallConversionsCountCharactersNotBytes) {
    // Seven syllables take 21 bytes in UTF-8 and still fit the default limit.
    EXPECT_EQ(Short("일이삼사오육칠"), "일이삼사오육칠");
    EXPECT_EQ(Short("일이삼사", 2), "일이...");
    EXPECT_EQ(UTF8("a한\n"), "a\\ud55c\\u000a");
    EXPECT_EQ(ConvertClassString("_max__hit_points"), "_MaxHitPoints");
    EXPECT_EQ(
        ReplaceChar("a한b", [](char32_t c) { return c == U'한' ? std::nullopt : std::optional<char32_t>(c + 1); }),
        "bc");
}

TEST(TextTest, OnlyAnExactExistingDateParses) {
    EXPECT_EQ(DateTimeToString(ToDateTime("2024/02/29 23:05:09")), "2024/02/29 23:05:09");
    EXPECT_EQ(DateTimeToString(ToDateTime("3.11.2025", "d.M.yyyy")), "2025/11/03 00:00:00");
    // In turn: a day that does not exist, wrong separators, missing leading zeros and a trailing
    // space.
    for (const char* text :
         {"2023/02/29 00:00:00", "2024-02-29 23:05:09", "2024/2/29 23:05:09", "2024/02/29 23:05:09 "}) {
        EXPECT_EQ(ToDateTime(text).ticks, 0) << text;
    }
}

TEST(TextTest, LogLinesCarryTheirTagsAndTheCallersPlace) {
    std::vector<std::string> lines;
    Log::SetMinimumLevel(Log::Level::Info);
    const auto listener = Log::AddListener([&](const Log::Line& line) {
        // The place must be this file, so the printer has to pass on its caller's location instead
        // of its own.
        EXPECT_THAT(line.site.file_name(), testing::EndsWith("TextTest.cpp"));
        lines.emplace_back(line.text);
    });
    LogClassPrinter printer("Shop", "ff8c00");
    const FuncLogPrinter& log = printer.GetFuncPrinter("Buy");
    log.Begin();
    log.Call("Pay", "id: {7}");
    log.Warning("poor");
    // Switching the printer off also silences the function printer obtained earlier, errors
    // included.
    printer.SetEnable(false);
    log.Error("silent");
    Log::RemoveListener(listener);
    EXPECT_THAT(lines, ElementsAre("[Quillfen.Shop.Buy] BEGIN", "[Quillfen.Shop.Buy] CALL | Pay | id: {7}",
                                   "[Quillfen.Shop.Buy] poor"));
}

}  // namespace
}  // namespace Quillfen
