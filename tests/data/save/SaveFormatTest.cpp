/*
 * Pins down the save files to the character: how records are written, what missing, odd or damaged
 * members are read as, and what a reset leaves. Two sets of documents, a new game and a played
 * one, serve both as input and as expected output. Most tests plant documents, reopen the store so
 * that it reads them, and compare what Saved gets back. A file that cannot be read is moved aside,
 * and its record alone starts as in a new game.
 */
#include <array>
#include <map>

#include "data/SaveTest.h"
#include "data/save/FileSaveUtil.h"
#include "data/save/records/SaveData_Building.h"
#include "data/save/records/SaveData_Chest.h"
#include "data/save/records/SaveData_Event.h"
#include "data/save/records/SaveData_Quest.h"
#include "data/save/records/SaveData_UserCurrency.h"
#include "data/save/records/SaveData_Weapon.h"
#include "data/save/records/SaveData_World.h"
#include "engine/core/Random.h"

namespace Zentoria {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum E_StackableItemType;
using Documents = std::map<std::string, std::string>;

// Saved takes its list of records from here, so a record without an entry would not be compared.
// Numbers are stored as quoted text, and the inner maps as documents within strings.
const Documents NewGame = {
    {"save_currency", R"({"gold":"0", "gem":"0", "lv":"1", "exp":"0", "stack":"{}", "max":"15", "stack_c":"{}", )"
                      R"("s_lv":"1", "s_exp":"0", "pot":"0"})"},
    {"save_weap", R"({"e_main":"-1", "l_index":"0", "max_sc":"1", "nai":"0", "e_list":"{}", "o_list":"{}", )"
                  R"("g_count":"{}", "f_weapon":"[]"})"},
    {"save_bld", R"({"b_list":[  ]})"},
    {"save_world", R"({"stage":"1", "exit_time":"0", "player_pos_x":"0", "player_pos_y":"0", "player_pos_z":"0", )"
                   R"("e_list":"{}"})"},
    {"save_onboarding", R"({"flag":"{}", "tuto":"1", "openTypes":"{}"})"},
    {"save_ability", R"({"lvs":"{}"})"},
    {"save_event", R"({"evs":"{}"})"},
    {"save_quest", R"({"act":"{}", "cmp":"[]", "mq":"{}"})"},
    {"save_chest", R"({"o_list":"[]", "c_list":"{}", "max_sc":"1"})"},
    {"save_costume", R"({"e_id":"1", "o_list":"{}"})"},
};

// 9007199254740993 is 2^53 + 1, which a double cannot hold, so amounts must stay integers all the
// way. The stack lists 20 before 10, so the order of the entries has to survive too. The DPS
// values agree with the fixture's tables: the second weapon, level 1 and rarity 4, has 100 × 2.0 +
// 50 = 250.
const Documents Played = {
    {"save_currency",
     R"({"gold":"9007199254740993", "gem":"-4", "lv":"3", "exp":"350", "stack":"{\"20\":3,\"10\":9007199254740993}", )"
     R"("max":"40", "stack_c":"{\"0\":7}", "s_lv":"2", "s_exp":"6", "pot":"639028656000000001"})"},
    {"save_weap",
     R"({"e_main":"1", "l_index":"2", "max_sc":"3", "nai":"4", "e_list":"{\"0\":2}", "o_list":"{)"
     R"(\"1\":{\"UniqueId\":1,\"WeaponId\":7,\"Level\":10,\"Rarity\":3,\"AddRate\":0.05,\"FixedDPSAdd\":2,)"
     R"(\"IsLock\":true,\"IsNew\":false,\"BonusOptions\":[{\"BonusOptionType\":4,\"Value\":0.125},)"
     R"({\"BonusOptionType\":1,\"Value\":0.012345679}],\"DPS\":1587,\"OriginDPS\":170},)"
     R"(\"2\":{\"UniqueId\":2,\"WeaponId\":9,\"Level\":1,\"Rarity\":4,\"AddRate\":0.0,\"FixedDPSAdd\":0,)"
     R"(\"IsLock\":false,\"IsNew\":true,\"BonusOptions\":[],\"DPS\":250,\"OriginDPS\":250}}", )"
     R"("g_count":"{\"3\":5}", "f_weapon":"[7,9]"})"},
    {"save_bld",
     R"({"b_list":[ {"id":"5", "level":"2", "install_type":"2", "cur_storage_amount":"30", "paidv":"{}"}, )"
     R"({"id":"3", "level":"0", "install_type":"1", "paidv":"{\"Stackable_Wood\":4,\"Stackable_Gold\":10}"} ]})"},
    {"save_world", R"({"stage":"2", "exit_time":"639028656000000002", "player_pos_x":"1.5", "player_pos_y":"0", )"
                   R"("player_pos_z":"-12.34568", )"
                   R"("e_list":"{\"12\":{\"id\":12,\"EnemyCount\":3,\"LastRespawnedTimeTick\":639028656000000003}}"})"},
    {"save_onboarding", R"({"flag":"{\"2\":true}", "tuto":"7", "openTypes":"{\"3\":true,\"1\":false}"})"},
    {"save_ability", R"({"lvs":"{\"2\":4,\"1\":6}"})"},
    {"save_event", R"({"evs":"{\"4\":{\"0\":120,\"10\":40}}"})"},
    {"save_quest", R"({"act":"{\"11\":2}", "cmp":"[3,5,8]", "mq":"{\"0\":true}"})"},
    {"save_chest", R"({"o_list":"[null,{\"ID_Chest\":2,\"SlotIndex\":1,\"State\":2,\"RevealStartTimeTick\":5,)"
                   R"(\"RevealFinishTimeTick\":6}]", "c_list":"{\"4\":{\"id\":-1,\"SpawnedChestID\":3,)"
                   R"(\"RespawnFinishTimeTick\":8,\"NextChestIndex\":1,\"IsChestSpawned\":true}}", "max_sc":"2"})"},
    {"save_costume", R"({"e_id":"3", "o_list":"{\"1\":{\"CostumeID\":1},\"3\":{\"CostumeID\":3}}"})"},
};

class SaveFormat : public SaveTest {
protected:
    void Write(const Documents& documents) {
        for (const auto& [record, text] : documents) {
            WriteDocument(record, text);
        }
    }

    /// What the records hold, as they write it.
    Documents Saved() {
        // The files are deleted first, so what is read back was written by this SaveAll and is not
        // left over from the test's own input. SaveAll therefore has to write unchanged records as
        // well.
        Documents documents;
        for (const auto& [record, text] : NewGame) {
            Files::Delete(PathOf(record));
        }
        SaveDataManager::SaveAll();
        for (const auto& [record, text] : NewGame) {
            documents[record] = DocumentOf(record);
        }
        return documents;
    }

    std::filesystem::path AsideOf(std::string_view record) const { return PathOf(record) += ".bad"; }
};

TEST_F(SaveFormat, NamesAndBytesAreBase64OfUtf16) {
    Reopen();
    SaveDataManager::SaveAll();
    // Name and content are spelled out, since going through PathOf and DocumentOf would only check
    // the encoder against its own reverse.
    EXPECT_EQ(Files::Read(DataFolder() / "cwBhAHYAZQBfAGIAbABkAF8AMgAzAA==").bytes,
              "ewAiAGIAXwBsAGkAcwB0ACIAOgBbACAAIABdAH0A");
    EXPECT_EQ(Saved(), NewGame);
}

TEST_F(SaveFormat, EveryMemberIsReadIntoItsFieldAndWrittenBackToTheByte) {
    Write(Played);
    Reopen();

    // Spot checks, since a writer and a reader that swap the same two members would still agree.
    const auto& wallet = Data<SaveData_UserCurrency>();
    EXPECT_EQ(std::tuple(wallet.Gold, wallet.Gem, wallet.SmithyLevel), std::tuple(9007199254740993, -4, 2));
    EXPECT_THAT(wallet.StackableItems.Keys(), ElementsAre(Stackable_Rock, Stackable_Wood));
    const WeaponStatus& weapon = *Data<SaveData_Weapon>().OwnList.At(1);
    EXPECT_EQ(std::tuple(weapon.WeaponId(), weapon.Level(), weapon.AddRate(), weapon.IsLock(), weapon.IsNew()),
              std::tuple(7, 10, 0.05f, true, false));
    // Hands out the stored 2 plus 1 and moves the counter on. The next line sets it back, or the
    // comparison with Played would fail.
    EXPECT_EQ(Data<SaveData_Weapon>().GetUniqueId(), 3);
    --Data<SaveData_Weapon>().LastInsertIndex;
    EXPECT_EQ(Data<SaveData_Building>().LoadBuildingStatusBase(3)->PaidValues().At(Stackable_Wood), 4);
    EXPECT_EQ(Data<SaveData_Chest>().OwnChestList.at(1)->RevealFinishTimeTick, 6);
    EXPECT_EQ(Data<SaveData_Event>().EventCountList.At(E_GlobalEventType::Collect).At(10), 40);
    EXPECT_THAT(Data<SaveData_Quest>().CompletedQuests, ElementsAre(3, 5, 8));
    EXPECT_THAT(Data<SaveData_World>().PlayerPosition, IsNear(Vec3(1.5f, 0.0f, -12.345678f)));
    // The writer keeps seven significant digits, so -12.345678 has to come out as the -12.34568 in
    // Played.
    Data<SaveData_World>().PlayerPosition.z = -12.345678f;

    EXPECT_EQ(Saved(), Played);
}

// A missing member and an unreadable one can get different values: a missing max gives 15, while
// "abc" gives 0. An empty onboarding document gives tuto 0, although a new game has 1. A position
// counts only as a whole, so one without its z is dropped.
TEST_F(SaveFormat, MissingAndOddMembersReadAsTheirStandIns) {
    struct Case {
        std::string record;
        std::string stored;
        std::string rewritten;
    };
    // 9223372036854775808 is one past the 64-bit maximum and becomes 0, a level of -3 is raised to
    // 1, and entries with the key -1 are left out. Weapon members are matched whatever their case.
    // The DPS "x" does no harm, because the value is worked out anew: 100 × 2.0 + 50 = 250.
    const auto cases = std::to_array<Case>({
        {"save_currency", R"({"stack":"{}"})", NewGame.at("save_currency")},
        {"save_currency",
         R"({"gold":" +12 ", "gem":"9223372036854775808", "lv":"-3", "exp":"-50", "stack":"{\"-1\":5,\"10\":7}",
             "max":"abc", "stack_c":"{\"-1\":1}", "s_lv":"1.5", "s_exp":"-1", "pot":99})",
         R"({"gold":"12", "gem":"0", "lv":"1", "exp":"0", "stack":"{\"10\":7}", "max":"0", "stack_c":"{}", )"
         R"("s_lv":"1", "s_exp":"0", "pot":"99"})"},
        {"save_weap", "{}", NewGame.at("save_weap")},
        {"save_weap",
         R"({"o_list":"{\"5\":{\"uniqueid\":5,\"RARITY\":4,\"level\":1,\"BonusOptions\":null,\"DPS\":\"x\"},\"6\":null}"})",
         R"({"e_main":"-1", "l_index":"0", "max_sc":"1", "nai":"0", "e_list":"{}", "o_list":"{\"5\":{\"UniqueId\":5,)"
         R"(\"WeaponId\":0,\"Level\":1,\"Rarity\":4,\"AddRate\":0.0,\"FixedDPSAdd\":0,\"IsLock\":false,\"IsNew\":false,)"
         R"(\"BonusOptions\":[],\"DPS\":250,\"OriginDPS\":250}}", "g_count":"{}", "f_weapon":"[]"})"},
        {"save_bld", R"({"b_list":"[]"})", NewGame.at("save_bld")},
        {"save_bld", R"({"b_list":[null, {}]})",
         R"({"b_list":[ {"id":"-1", "level":"0", "install_type":"0", "paidv":"{}"} ]})"},
        {"save_world", R"({"player_pos_x":"1", "player_pos_y":"2"})", NewGame.at("save_world")},
        {"save_world", R"({"player_pos_x":"NaN", "player_pos_y":"1e99", "player_pos_z":"inf"})",
         NewGame.at("save_world")},
        {"save_onboarding", "{}", R"({"flag":"{}", "tuto":"0", "openTypes":"{}"})"},
        {"save_chest", R"({"o_list":"[]", "c_list":"{}"})", NewGame.at("save_chest")},
        {"save_costume", R"({"o_list":"{}"})", NewGame.at("save_costume")},
    });
    for (const Case& each : cases) {
        WriteDocument(each.record, each.stored);
        Reopen();
        EXPECT_EQ(Saved().at(each.record), each.rewritten) << each.stored;
    }
}

TEST_F(SaveFormat, AResetEmptiesTheFilesAndIsNotQuiteANewGame) {
    Write(Played);
    Reopen();
    SaveDataManager::ResetDataAll();
    for (const auto& [record, text] : Played) {
        // The files are emptied and not deleted, so the next start has to take an empty file for a
        // new game.
        EXPECT_EQ(std::filesystem::file_size(PathOf(record)), 0u) << record;
    }

    // The cleared records in memory differ from a new game in tuto and e_id, and the exit time
    // from Played is kept.
    Documents reset = NewGame;
    reset["save_onboarding"] = R"({"flag":"{}", "tuto":"0", "openTypes":"{}"})";
    reset["save_costume"] = R"({"e_id":"-1", "o_list":"{}"})";
    reset["save_world"] = R"({"stage":"1", "exit_time":"639028656000000002", "player_pos_x":"0", "player_pos_y":"0", )"
                          R"("player_pos_z":"0", "e_list":"{}"})";
    EXPECT_EQ(Saved(), reset);

    // Saved has just filled the files, so they are emptied again. This time the store starts from
    // them, and the differences above are gone.
    SaveDataManager::ResetDataAll();
    Reopen();
    EXPECT_EQ(Saved(), NewGame);
}

TEST_F(SaveFormat, ADamagedFileCostsOnlyItself) {
    const auto encode = &ExtensionMethod::EncodeToBase64;
    const std::string whole = encode(Played.at("save_currency"));
    // 101 characters are not whole Base64 groups of four. 104 are, and decode to 78 bytes or 39
    // UTF-16 units, but the document breaks off midway. The 200,000 brackets must be refused
    // without exhausting the call stack, once in the document itself and once in a document held
    // in a string.
    const auto cases = std::to_array<std::pair<std::string, std::string>>({
        {"save_currency", whole.substr(0, 101)},
        {"save_currency", whole.substr(0, 104)},
        {"save_currency", std::string(whole.size(), '\0')},
        {"save_currency", encode(R"({"gold":"5"})")},
        {"save_currency", encode(R"({"gold":"5", "stack":"{\"10\":1}", "stack_c":"{\"10\":1.5}"})")},
        {"save_world", encode(R"({"stage":"4", "exit_time":"9", "e_list":"[]"})")},
        {"save_onboarding", encode(R"({"tuto":"9", "openTypes":"{\"x\":true}"})")},
        {"save_ability", encode(R"({"lvs":"{\"1\":2147483648}"})")},
        {"save_quest", encode(R"({"act":"{\"1\":1}", "cmp":"[1]", "mq":"null"})")},
        {"save_bld", encode(R"({"b_list":[{"id":"1"}, {"id":"1"}]})")},
        {"save_costume", encode("[]")},
        {"save_chest", encode(R"({"max_sc":"4", "o_list":"[7]", "c_list":"{}"})")},
        {"save_weap", encode(R"({"x":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}")},
        {"save_event", encode(R"({"evs":")" + std::string(200'000, '[') + R"("})")},
    });
    for (const auto& [record, bytes] : cases) {
        SCOPED_TRACE(ExtensionMethod::DecodeFromBase64(bytes).value_or("(not Base64)").substr(0, 80));
        // Saved has rewritten the files, so the played state is planted again for each case. With
        // the other records holding played data, a reset that spread to one of them would show.
        Write(Played);
        Files::Replace(PathOf(record), bytes);
        Reopen();

        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(record + "_23")));
        Documents expected = Played;
        expected[record] = NewGame.at(record);
        EXPECT_EQ(Saved(), expected);
        // Compares inside EXPECT_TRUE, so a mismatch does not print several hundred thousand
        // characters.
        EXPECT_TRUE(Files::Read(AsideOf(record)).bytes == bytes);
        // Frees the name for the next case with the same record, which would otherwise be put
        // under another name.
        Files::Delete(AsideOf(record));
    }
}

TEST_F(SaveFormat, AnUnreadableFileDoesNotReplaceAnEarlierOneThatWasKeptAside) {
    Files::Replace(AsideOf("save_quest"), "earlier");
    // A directory under the file's name exists but cannot be read as a file.
    std::filesystem::create_directory(PathOf("save_quest"));
    Reopen();
    SaveDataManager::SaveAll();

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("save_quest_23")));
    EXPECT_EQ(Files::Read(AsideOf("save_quest")).bytes, "earlier");
    // With .bad taken, the directory goes to .bad1. Moving it also clears the path, so the new
    // save can be written there.
    EXPECT_TRUE(std::filesystem::is_directory(AsideOf("save_quest") += "1"));
    EXPECT_EQ(DocumentOf("save_quest"), NewGame.at("save_quest"));
}

TEST_F(SaveFormat, NoMutationOfADocumentGetsPastTheReader) {
    constexpr int rounds = 150;
    using namespace std::string_view_literals;
    // The sv suffix keeps "\0" as one character; as a plain C string it would be empty.
    const std::array splices = {R"(")"sv,  R"(\")"sv,     R"(\)"sv, "{"sv, "}"sv,    "["sv,    "]"sv,
                                ","sv,     ":"sv,         "-"sv,    "."sv, "null"sv, "true"sv, "99999999999999999999"sv,
                                "1e999"sv, R"(\ud800)"sv, "\xFF"sv, "\0"sv};
    // The seed is fixed, so a failing round comes up again on the next run.
    Rng rng(1);
    const auto below = [&rng](std::size_t count) { return rng.Next() % count; };

    int damaged = 0;
    for (int round = 0; round < rounds; ++round) {
        Documents mutated = Played;
        for (auto& [record, text] : mutated) {
            // Replaces zero to three characters at a random place with one splice; with zero it is
            // a pure insertion. Each document gets one such change per round.
            text.replace(below(text.size()), below(4), splices[below(std::size(splices))]);
        }
        Write(mutated);
        Reopen();
        for (const auto& [record, text] : mutated) {
            // A file set aside means that the reader refused the document. remove returns true
            // just for those, and it frees the name for later rounds.
            damaged += std::filesystem::remove(AsideOf(record));
        }

        // Whatever was made of it, what the game writes next it must be able to read.
        const Documents once = Saved();
        // The first reading may complain about the mutation. Dropping its errors leaves only those
        // of the second reading, which must have none.
        TakeErrors();
        Reopen();
        ASSERT_THAT(TakeErrors(), IsEmpty());
        // A second pass of reading and writing must change nothing more.
        ASSERT_EQ(Saved(), once);
        TakeErrors();
    }
    // Of 150 × 10 = 1500 documents some must be refused and some accepted, or the rounds would
    // have covered only one of the two paths.
    EXPECT_GT(damaged, 0);
    EXPECT_LT(damaged, rounds * std::ssize(Played));
}

TEST_F(SaveFormat, PlainFilesAndBytesAreStoredAsTheyAre) {
    // With both flags false neither the name nor the text is encoded, and Load has to be given the
    // same pair.
    FileSaveUtil::Save("note", "숲", false, false);
    EXPECT_EQ(Files::Read(DataFolder() / "note").bytes, "숲");
    EXPECT_EQ(FileSaveUtil::Load("note", false, false), "숲");

    // The length is passed because the string would otherwise end at its first zero byte.
    const std::string bytes("\0\xFF", 2);
    FileSaveUtil::SaveBytes("blob", bytes);
    // Saving no value leaves the earlier bytes in place.
    FileSaveUtil::SaveBytes("blob", std::nullopt);
    EXPECT_EQ(FileSaveUtil::LoadBytes("blob"), bytes);
    // An absent file is no value for LoadBytes and empty text for Load, and neither reports an
    // error. An empty file name does.
    EXPECT_EQ(FileSaveUtil::LoadBytes("absent"), std::nullopt);
    EXPECT_EQ(FileSaveUtil::Load("absent"), "");
    EXPECT_THAT(TakeErrors(), IsEmpty());

    FileSaveUtil::Save("", "text");
    EXPECT_THAT(TakeErrors(), ElementsAre("[Quillfen.Core.FileSaveUtil.Save] 파일명이 비어있습니다."));
}

}  // namespace
}  // namespace Zentoria
