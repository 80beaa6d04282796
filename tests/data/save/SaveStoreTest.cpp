/*
 * Drives the save records frame by frame and checks on disk when their files are written, what
 * they hold, and what survives a damaged file, a failed write or a write cut short. A one-number
 * record, called directly, covers a single file; the quest and currency records, reached through
 * SaveDataManager after Reopen, cover several files written together. A record has to be loaded
 * before its saves reach the disk, and reserved saves fall due as RunFrames moves the frame count,
 * so the order of these calls decides the results.
 */
#include "data/SaveTest.h"
#include "data/save/SaveReader.h"
#include "data/save/SaveWriter.h"
#include "data/save/records/SaveData_Quest.h"
#include "data/save/records/SaveData_UserCurrency.h"

namespace Zentoria {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A record of one number, which notes the frames in which it is written.
class Counter final : public SaveDataBase {
public:
    std::string name = "counter";
    int value = 0;
    // Mutable because OnSave is const. One frame number is added per write, so an empty list shows
    // that OnSave was not reached at all.
    mutable std::vector<int> savedInFrames;

private:
    std::string_view Filename() const override { return name; }
    void OnSave(SaveWriter& node) const override {
        node.Add("n", value);
        savedInFrames.push_back(Time::FrameCount());
    }
    void OnLoad(const SaveReader& node) override { value = node.Int("n"); }
    void RestoreDefaults() override { value = 0; }
};

class SaveStore : public SaveTest {
protected:
    std::shared_ptr<Counter> counter = std::make_shared<Counter>();
};

TEST_F(SaveStore, ReservationsShareTheEarliestWrite) {
    counter->Load();
    RunFrames();
    const int start = Time::FrameCount();
    std::string heard;

    // Delays of 0 and -5 both mean the next frame, and the loosy reservation joins that write: one
    // entry, start + 1, and three callbacks in the order they were given.
    counter->ReserveSave(0, [&] { heard += 'a'; });
    counter->ReserveSave(-5, [&] { heard += 'b'; });
    counter->ReserveLoosySave([&] { heard += 'c'; });
    RunFrames(20);
    // Reserved at start + 20, this would wait 600 frames, but the save reserved at start + 25 with
    // a delay of 2 takes it along at start + 27.
    counter->ReserveLoosySave();
    RunFrames(5);
    counter->ReserveSave(2);
    RunFrames(700);
    // Due 600 frames after start + 725. The repeat at start + 1025 must neither postpone it nor
    // add a write of its own, which would show at start + 1625, within the frames run below.
    counter->ReserveLoosySave();
    RunFrames(300);
    counter->ReserveLoosySave();
    RunFrames(1000);

    EXPECT_THAT(counter->savedInFrames, ElementsAre(start + 1, start + 27, start + 725 + 600));
    EXPECT_EQ(heard, "abc");
}

TEST_F(SaveStore, ASaveReservedFromASavesCallbackIsNotLost) {
    counter->Load();
    // The first frame's write still holds 0; the 8 set by its callback reaches the file in the
    // second frame. A store that cleared its reservation after running the callbacks would lose
    // it.
    counter->ReserveSave(1, [this] {
        counter->value = 8;
        counter->ReserveSave();
    });
    RunFrames(2);
    EXPECT_EQ(DocumentOf("counter"), R"({"n":"8"})");
}

TEST_F(SaveStore, NothingIsWrittenOverAFileThatHasNotBeenRead) {
    WriteDocument("counter", R"({"n":"5"})");
    int saves = 0;
    // Not loaded yet, the record holds its default 0, and writing that would replace the 5.
    counter->ReserveSave(1, [&] { ++saves; });
    RunFrames(20);
    EXPECT_EQ(DocumentOf("counter"), R"({"n":"5"})");
    EXPECT_EQ(saves, 0);

    // Once loaded, a reservation made without a callback also answers the one kept from before,
    // hence one save is counted.
    counter->Load();
    counter->ReserveSave();
    RunFrames();
    EXPECT_EQ(counter->value, 5);
    EXPECT_EQ(saves, 1);
}

TEST_F(SaveStore, ADamagedFileThatCannotBeMovedIsNeverOverwritten) {
    // Stored, this name is as long as a name can be once encoded: there is no room for ".bad".
    counter->name = std::string(91, 'n');
    // Two kinds of damage: bytes that are not Base64, and Base64 that decodes to broken JSON.
    // Append adds to what is there, so the first round's file is removed before the second.
    for (const std::string& bytes : {std::string("?"), ExtensionMethod::EncodeToBase64("{")}) {
        std::filesystem::remove(PathOf(counter->name));
        ASSERT_TRUE(Files::Append(PathOf(counter->name), bytes));
        counter->Load();
        counter->Save();

        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not be moved")));
        EXPECT_THAT(counter->savedInFrames, testing::IsEmpty());
    }
}

TEST_F(SaveStore, AFullDiskLeavesThePreviousFileWhole) {
    WriteDocument("counter", R"({"n":"5"})");
    counter->Load();
    counter->value = 6;
    // Writes to /dev/full fail for lack of space. The save goes to the .tmp name first, so the
    // failure does not reach the real file.
    std::filesystem::create_symlink("/dev/full", PathOf("counter") += ".tmp");
    bool isDone = false;
    counter->ReserveSave(1, [&] { isDone = true; });
    RunFrames(20);

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("counter_23")));
    // The callback tells that the attempt is over, not that it succeeded.
    EXPECT_TRUE(isDone);
    EXPECT_EQ(DocumentOf("counter"), R"({"n":"5"})");

    counter->Save();
    EXPECT_EQ(DocumentOf("counter"), R"({"n":"6"})");
}

TEST_F(SaveStore, ASaveOfOneRecordWritesEveryChangeAsOne) {
    Reopen();
    RunFrames();
    Data<SaveData_Quest>().CompletedQuests = {4};
    Data<SaveData_UserCurrency>().Gold = 30;
    SaveDataManager::GetData<SaveData_UserCurrency>()->ReserveSave();
    SaveDataManager::GetData<SaveData_Quest>()->ReserveSave();
    RunFrames(2);
    EXPECT_THAT(DocumentOf("save_currency"), HasSubstr(R"("gold":"30")"));
    EXPECT_THAT(DocumentOf("save_quest"), HasSubstr(R"("cmp":"[4]")"));
    EXPECT_FALSE(Files::Exists(DataFolder() / "saves.journal"));

    // The state a kill leaves between two renames: the next start completes them.
    const auto nameOf = [&](std::string_view record) { return PathOf(record).filename().native() + '\n'; };
    // The journal lists both files, but only the quest still has a .tmp. The currency file counts
    // as renamed already and must keep its 30.
    ASSERT_TRUE(Files::Replace(PathOf("save_quest") += ".tmp",
                               ExtensionMethod::EncodeToBase64(R"({"act":"{}", "cmp":"[4,5]", "mq":"{}"})")));
    ASSERT_TRUE(Files::Replace(DataFolder() / "saves.journal", nameOf("save_quest") + nameOf("save_currency")));
    Reopen();
    EXPECT_THAT(Data<SaveData_Quest>().CompletedQuests, ElementsAre(4, 5));
    EXPECT_EQ(Data<SaveData_UserCurrency>().Gold, 30);
    EXPECT_FALSE(Files::Exists(DataFolder() / "saves.journal"));
}

TEST_F(SaveStore, ALoosySaveFallsDueWhateverOtherRecordsWrite) {
    // A fight's pickups: the wallet saves every few frames while the quest's progress waits for its loosy save.
    Reopen();
    RunFrames();
    const int start = Time::FrameCount();
    Data<SaveData_Quest>().ActiveQuests = {{6, 25}};
    SaveDataManager::GetData<SaveData_Quest>()->ReserveLoosySave();
    for (int gold = 1; Time::FrameCount() < start + SaveDataBase::LOOSY_SAVE_WATTING_FRAME_COUNT + 20; ++gold) {
        Data<SaveData_UserCurrency>().Gold = gold;
        SaveDataManager::GetData<SaveData_UserCurrency>()->ReserveSave();
        SaveDataManager::GetData<SaveData_Quest>()->ReserveLoosySave();
        RunFrames(7);
        // In steps of 7 frames the checks fall on 595 and 602, either side of the 600. Reserving
        // again in each round must not move the due frame.
        const bool isDue = Time::FrameCount() > start + SaveDataBase::LOOSY_SAVE_WATTING_FRAME_COUNT;
        // The quests are JSON kept inside a JSON string, hence the escaped quotes.
        ASSERT_EQ(DocumentOf("save_quest").find(R"(\"6\":25)") != std::string::npos, isDue)
            << "frame " << Time::FrameCount() - start;
    }
}

TEST_F(SaveStore, ReservingAllAnswersOnceAndSavesBeforeItLoads) {
    std::string heard;
    SaveDataManager::ReserveSaveAll([&] { heard += "empty "; });

    Reopen();
    Data<SaveData_Quest>().CompletedQuests = {4};
    SaveDataManager::SetIsDoNotSave(true);
    SaveDataManager::SaveAll();
    EXPECT_FALSE(Files::Exists(PathOf("save_quest")));

    WriteDocument("save_quest", R"({"act":"{}", "cmp":"[1]", "mq":"{}"})");
    // The load is reserved first, yet the save runs first: the 4 in memory replaces the 1 on disk
    // and is then read back. In the other order the list would end as 1.
    SaveDataManager::ReserveLoadAll([&] { heard += "loaded"; });
    SaveDataManager::ReserveSaveAll([&] { heard += Files::Exists(PathOf("save_costume")) ? "saved " : "early "; });
    RunFrames(20);
    EXPECT_EQ(heard, "empty saved loaded");
    EXPECT_THAT(Data<SaveData_Quest>().CompletedQuests, ElementsAre(4));
}

}  // namespace
}  // namespace Zentoria
