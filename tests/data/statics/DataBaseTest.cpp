/*
 * Feeds small hand-written tables to the static-data loader and checks what can be looked up
 * afterwards and which error lines are logged. In a table passed whole, the first element is a
 * header that marks the indexed columns, so data starts with the second. Text reaches the loader
 * directly through Parse, as packaged resources chosen by a version index, or from a fake HTTP
 * server. Logged errors are compared as complete lists, so an extra line fails a test as surely as
 * an absent one.
 */
#include <array>
#include <thread>

#include "Zentoria.h"
#include "app/App.h"
#include "app/BuildSetting.h"
#include "data/statics/DataBaseParse.h"
#include "data/statics/Helper.h"
#include "data/statics/Locale.h"
#include "data/statics/TableTest.h"
#include "engine/core/Files.h"
#include "engine/core/Http.h"
#include "engine/core/Resources.h"

using namespace Zentoria;
using namespace testing;

namespace {

using DataBaseTest = TableTest;

void Package(std::string_view name, std::string text) {
    // The factory owns the text, so the caller's string need not outlive this call.
    Resources::Register<TextAsset>(fmt::format("text/statics/{}", name),
                                   [text = std::move(text)] { return std::make_shared<TextAsset>(TextAsset{text}); });
}

TEST_F(DataBaseTest, ALaterRowTakesTheEarlierOnesPlaceAndBadIdsAreNotIndexed) {
    // Only 3 and "2" are usable ids: 0, -1, "abc", the fraction 1.0 and the bare 7 go unindexed
    // without an error line. The second row 3 replaces the first but keeps its place, hence the
    // order 3, 2.
    Give("StageData", R"({"id": 3, "Name": "old"}, {"id": "2", "key": "Two"}, {"id": 0}, {"id": -1}, {"id": "abc"},
                         {"id": 1.0}, 7, {"id": 3, "Name": "new", "Comment": "x"})");
    EXPECT_THAT(DataBase::GetIds<StageData>(), ElementsAre(3, 2));
    EXPECT_EQ(StageData::Get(3)->Name, "new");
    EXPECT_EQ(DataBase::Get<StageData>("Two"), StageData::Get(2));
    EXPECT_FALSE(DataBase::ContainsKey<StageData>("two"));
    // The one error expected below comes from this lookup; asking ContainsKey for an unknown key
    // logs nothing.
    EXPECT_EQ(StageData::Get(0), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("데이터가 없습니다! : 0 (StageData)"));
}

TEST_F(DataBaseTest, OnlyTheHeaderAsksForAnIndex) {
    // The header marks key but not id, so the row's id 1 is not indexed. The lookup by item type
    // works all the same, 304 being the code of the rare weapon scroll.
    DataBase::Parse<StackableItemData>(R"([{"id": "", "key": 1}, {"id": 1, "key": "a", "Type": 304}])");
    EXPECT_EQ(DataBase::GetCount<StackableItemData>(), 0);
    EXPECT_THAT(DataBase::GetKeys<StackableItemData>(), ElementsAre("a"));
    EXPECT_TRUE(StackableItemData::Get(E_StackableItemType::Stackable_WeaponScroll_Rare)->IsScroll);
}

TEST_F(DataBaseTest, UnusableTextIsOneErrorLineAndNoRows) {
    // These are valid JSON without a data row: an empty array, a header alone, and an object in
    // place of the array.
    for (const char* text : {"[]", R"([{"key": 1}])", R"({"key": 1})"}) {
        DataBase::Parse<SoundData>(text);
        EXPECT_THAT(TakeErrors(), ElementsAre("Static - SoundData이 비어있습니다.")) << text;
    }
    // A complete row before the cut is dropped as well, so a truncated table yields nothing rather
    // than a part. The last text ends on a backslash, where the escape has no second character to
    // read.
    for (const char* text : {"", R"([{"key": 1}, {"key": "a"}, {"key": "cut)", R"([{"key": 1}, {"key": "a\)"}) {
        DataBase::Parse<SoundData>(text);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("SoundData is not valid JSON"))) << text;
    }
    EXPECT_THAT(DataBase::GetKeys<SoundData>(), IsEmpty());
}

TEST_F(DataBaseTest, SpreadsheetQuirksInTextsDoNotCostTheTable) {
    // Once C++ has read its own escapes, the name holds a raw line break, which JSON forbids
    // inside a string, and \', which is no JSON escape. The raw break is dropped, while the
    // escapes become the characters they stand for.
    Give("StageData", "{\"id\": 1, \"Name\": \"a\r\nb\\nc\\'d\\\\\\\"\\u00e9\"}");
    EXPECT_EQ(StageData::Get(1)->Name, "ab\nc'd\\\"é");
}

TEST_F(DataBaseTest, AnUndefinedCodeIsReportedAndTheRowIsStillUsed) {
    // Quest type 9 has no enum member and becomes Unknown, while the valid reward type 3 in the
    // same row is still read.
    Give("QuestData", R"({"id": 4, "Quest_Type": 9, "Reward_Type": 3})");
    Give("EffectData", R"({"id": 5, "PoolType": 7})");
    Give("SkillData", R"({"id": 6, "SkillKeyType": 2607, "Rarity": 12})");
    Give("CostumeData", R"({"id": 7, "OptionType": 13})");
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[Parse QuestData] E_QuestType 으로 파싱이 불가능한 데이터입니다. :Quest_Type = 9, id = 4",
                            "[Parse Quillfen.Statics.EffectData] Zentoria.Common.E_PoolType 으로 파싱이 불가능한 "
                            "데이터입니다. :value = 7, id = 5",
                            EndsWith(":Rarity_Enum = NONE, id = 6"), EndsWith(": OptionType = 13, id = 7")));
    EXPECT_EQ(QuestData::Get(4)->Quest_Type_Enum, E_QuestType::Unknown);
    EXPECT_EQ(QuestData::Get(4)->Reward_Type_Enum, E_ItemType::Exp);
}

TEST_F(DataBaseTest, TheIndexPicksTheVersionAndABrokenTableCostsOnlyItself) {
    // No NpcData_77 is packaged, which leaves that table empty without an error. Names match by
    // exact case, so "stagedata" does not count for StageData, and a version that is not a number
    // is taken as 0, which selects RemoteConfig_0.
    Package("versions", R"({"NpcData": 77, "QuestData": 12, "stagedata": 1, "StageData": 12, "RemoteConfig": "x"})");
    Package("QuestData_12", "[{");
    Package("StageData_12", R"([{"id": 1}, {"id": 9}])");
    Package("RemoteConfig_0", R"([{"key": 1}, {"key": "a", "value": 1.5}, {"key": "b", "value": "1,5"}])");
    bool isLoaded = false;
    Helper::Load([&](bool isSucceed) { isLoaded = isSucceed; });

    EXPECT_TRUE(isLoaded);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("QuestData")));
    // Id 1 belongs to the header, so 9 is the only row.
    EXPECT_THAT(DataBase::GetIds<StageData>(), ElementsAre(9));
    EXPECT_EQ(DataBase::GetCount<NpcData>(), 0);
    EXPECT_EQ(StringExtension::RemoteConfigToFloat("a"), 1.5f);
    EXPECT_EQ(StringExtension::RemoteConfigToFloat("b"), 0.0f);
    EXPECT_EQ(StringExtension::RemoteConfigToString("c"), "");
}

TEST_F(DataBaseTest, ABrokenIndexIsOneErrorLineThatNamesIt) {
    for (const char* index : {"{\"StageData\": ", "[1]"}) {
        Package("versions", index);
        EXPECT_TRUE(Helper::LoadFromResources());
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("text/statics/versions")));
    }
    EXPECT_EQ(Helper::staticVersions(), "");
}

/// A database that has a newer quest table, and no NPC table.
class TableServer : public Http::Transport {
    // Anything but the index and the quest table is a 404, so the NpcData version that the index
    // promises cannot be fetched.
    Http::Response Perform(const Http::Request& request, std::stop_token) override {
        if (request.url.ends_with("/versions.json")) {
            return {200, R"({"StageData": 1, "QuestData": 2, "NpcData": 2})", ""};
        }
        if (request.url.ends_with("/QuestData/data.json")) {
            return {200, R"([{"id": 1}, {"id": 777}])", ""};
        }
        return {404, "", "not found"};
    }
};

class ServerTablesTest : public TableTest {
protected:
    static bool LoadFrom(const std::string& address) {
        Resources::Register<BuildSetting>(BuildSetting::ResourcePath, [] { return std::make_shared<BuildSetting>(); });
        BuildSetting::singleton()._databaseAddress = address;
        Http::Install(std::make_unique<TableServer>());
        bool result = false;
        Routine loading = Helper::Co_LoadFromServer([&result](bool isSucceed) { result = isSucceed; });
        // The callback writes to a local by reference, so the routine has to be stepped to its end
        // before this function returns. Yielding gives other threads a turn between steps.
        while (loading.Step()) {
            std::this_thread::yield();
        }
        return result;
    }
};

TEST_F(ServerTablesTest, FetchesWhatIsNotPackagedAndAdmitsWhatItCouldNot) {
    // One table that cannot be fetched makes the whole load report false, yet the others are
    // usable: quest 777 from the server and the six packaged stages.
    EXPECT_FALSE(LoadFrom("https://tables.example"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("NpcData")));
    EXPECT_THAT(DataBase::GetIds<QuestData>(), ElementsAre(777));
    EXPECT_EQ(DataBase::GetCount<StageData>(), 6);
    EXPECT_THAT(Files::Read(DataFolder() / "versions.txt").bytes, HasSubstr("QuestData"));
}

TEST_F(ServerTablesTest, WithoutADatabaseThePackagedTablesLoad) {
    EXPECT_TRUE(LoadFrom(""));
    // The server's table has id 1 only in its header, so finding quest 1 shows that the packaged
    // table was loaded.
    EXPECT_NE(DataBase::Get<QuestData>(1), nullptr);
}

TEST_F(DataBaseTest, ATextWithoutATranslationIsItsKey) {
    using Statics::ExtensionMethod::Locale;
    // JSON decoding leaves a backslash and an n in the text; Locale turns them into a line break
    // and fills in {0}.
    DataBase::Parse<Statics::Locale>(R"([{"key": 1}, {"key": "Hello", "en": "Hi\\n{0}", "de": "Hallo"}])");
    const auto name = std::to_array<std::string>({"Kein"});
    EXPECT_EQ(Locale("Hello", name), "Hi\nKein");
    EXPECT_EQ(Locale("Title_Shop"), "Title_Shop");
    App::SetLanguage(SystemLanguage::German);
    EXPECT_EQ(Locale("Hello"), "Hallo");
    // The row has no Dutch text, and the key comes back rather than the English one.
    App::SetLanguage(SystemLanguage::Dutch);
    EXPECT_EQ(Locale("Hello"), "Hello");
}

}  // namespace
