/*
 * Checks that files, settings and cached resources survive interruption, damage and concurrent
 * use. Files are replaced through a ".tmp" neighbor, and a batch also through a journal that lets
 * a later start finish the renames. Settings read from the data folder on demand and are written
 * when the application pauses. The tests create the broken situations themselves, by limiting the
 * file size or by laying out the files a killed process would leave behind.
 */
#include <array>
#include <atomic>
#include <csignal>
#include <thread>

#include <sys/resource.h>

#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "engine/scene/Application.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using StorageTest = EngineTest;

TEST_F(StorageTest, AWriteThatRunsOutOfRoomLeavesTheOldFile) {
    const auto file = DataFolder() / "save";
    ASSERT_TRUE(Files::Replace(file, "old"));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops, to 8 bytes. The hard limit stays, so the process may raise the
    // soft one again.
    const rlimit tiny{8, usual.rlim_max};
    // Exceeding the limit raises this signal, which ends the process by default. When it is
    // ignored, the write just fails with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const Files::Result result = Files::Replace(file, "more than there is room for");
    // The limit holds for the whole process, so it is lifted before anything else writes a file.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(result);
    EXPECT_EQ(Files::Read(file).bytes, "old");
    EXPECT_FALSE(Files::Exists(DataFolder() / "save.tmp"));
}

TEST_F(StorageTest, FilesReplacedTogetherAreAllNewOrAllOld) {
    const auto first = DataFolder() / "first";
    const auto second = DataFolder() / "second";
    const auto journal = DataFolder() / "journal";
    ASSERT_TRUE(Files::Replace(first, "old"));
    ASSERT_TRUE(Files::Replace(second, "old"));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{8, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    // The first text fits into 8 bytes and the second does not, so the batch fails with one file
    // already prepared. That one must be discarded, not renamed.
    const std::vector<Files::Replacement> tooLong{{first, "new"}, {second, "more than there is room for"}};
    const Files::Result result = Files::ReplaceTogether(tooLong, journal);
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_FALSE(result);
    EXPECT_EQ(Files::Read(first).bytes, "old");
    EXPECT_FALSE(Files::Exists(DataFolder() / "first.tmp"));
    EXPECT_FALSE(Files::Exists(journal));

    // A kill before the journal was written: the half-written batch is ignored and later overwritten.
    ASSERT_TRUE(Files::Replace(DataFolder() / "first.tmp", "unfinished"));
    EXPECT_TRUE(Files::FinishReplacing(journal));
    EXPECT_EQ(Files::Read(first).bytes, "old");

    // A kill after the first rename: the next start renames the second.
    ASSERT_TRUE(Files::Replace(first, "new"));
    ASSERT_TRUE(Files::Replace(DataFolder() / "second.tmp", "new"));
    // The journal lists the file names, one per line. Its existence means that the whole batch was
    // written, so finishing goes forward and never back.
    ASSERT_TRUE(Files::Replace(journal, "first\nsecond\n"));
    EXPECT_TRUE(Files::FinishReplacing(journal));
    EXPECT_EQ(Files::Read(second).bytes, "new");
    EXPECT_FALSE(Files::Exists(journal));

    const std::vector<Files::Replacement> newer{{first, "newer"}, {second, "newer"}};
    EXPECT_TRUE(Files::ReplaceTogether(newer, journal));
    EXPECT_EQ(Files::Read(first).bytes + Files::Read(second).bytes, "newernewer");
    EXPECT_FALSE(Files::Exists(DataFolder() / "first.tmp"));
    EXPECT_FALSE(Files::Exists(journal));
}

TEST_F(StorageTest, TwoThreadsReplacingOneFileLeaveOneWholeVersion) {
    const auto file = DataFolder() / "session";
    // The versions differ greatly in length and share no letter, so a mixture of both or a
    // truncated one would match neither.
    const auto versions = std::to_array<std::string>({std::string(100'000, 'a'), "b"});
    std::atomic<int> failures = 0;
    {
        // The threads join at the end of this block, so the checks below see a file nobody is
        // writing any more.
        std::vector<std::jthread> writers;
        writers.reserve(versions.size());
        for (const std::string& version : versions) {
            writers.emplace_back([&] {
                for (int i = 0; i < 200; ++i) {
                    failures += Files::Replace(file, version) ? 0 : 1;
                }
            });
        }
    }
    EXPECT_EQ(failures, 0);
    EXPECT_THAT(Files::Read(file).bytes, testing::AnyOfArray(versions));
}

TEST_F(StorageTest, MissingDiffersFromUnreadable) {
    EXPECT_EQ(Files::Read(DataFolder() / "none").status, Files::Contents::Status::Missing);
    // A folder exists but cannot be read as a file. A caller can thus tell "nothing saved yet"
    // from "something is there but cannot be read".
    EXPECT_EQ(Files::Read(DataFolder()).status, Files::Contents::Status::Unreadable);
}

TEST_F(StorageTest, DamagedSettingsAreKeptAsideAndNewOnesAreWrittenAtPause) {
    Files::Replace(DataFolder() / "settings.json", "{\"volume\":");
    // The first name for a damaged file is taken, so the new one becomes ".bad1" and the earlier
    // copy survives.
    Files::Replace(DataFolder() / "settings.json.bad", "earlier");
    EXPECT_EQ(Settings::GetInt("volume", 3), 3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("settings.json")));
    EXPECT_EQ(Files::Read(DataFolder() / "settings.json.bad").bytes, "earlier");
    EXPECT_EQ(Files::Read(DataFolder() / "settings.json.bad1").bytes, "{\"volume\":");

    Settings::SetInt("volume", 7);
    // Going to the background writes the settings out.
    Application::SetPaused(Application::PauseReason::Background, true);
    Application::SetPaused(Application::PauseReason::Background, false);
    // Changing the folder discards the values in memory, so the 7 read after the return must come
    // from the file. DataFolder() keeps naming the test's own folder meanwhile.
    Files::SetDataFolder(DataFolder() / "elsewhere");
    EXPECT_FALSE(Settings::Has("volume"));
    Files::SetDataFolder(DataFolder());
    EXPECT_EQ(Settings::GetInt("volume"), 7);
    // A value of another type reads as the fallback, without conversion.
    EXPECT_EQ(Settings::GetString("volume", "other type"), "other type");
}

TEST_F(StorageTest, SettingsOutsideTheirTypesRangeReadAsTheFallback) {
    Files::Replace(
        DataFolder() / "settings.json",
        R"({"far": 1e300, "many": 99999999999, "few": -99999999999, "top": 18446744073709551615, "near": 0.5, "some": -12})");
    EXPECT_EQ(Settings::GetFloat("far", 1.5f), 1.5f);
    EXPECT_EQ(Settings::GetInt("many", 7), 7);
    EXPECT_EQ(Settings::GetInt("few", 7), 7);
    EXPECT_EQ(Settings::GetInt("top", 7), 7);
    EXPECT_EQ(Settings::GetFloat("near"), 0.5f);
    EXPECT_EQ(Settings::GetInt("some"), -12);
}

TEST_F(StorageTest, AnUnloadedResourceStaysTheSameForItsHolders) {
    int made = 0;
    Resources::Register<int>("number", [&made] { return std::make_shared<int>(++made); });
    auto held = Resources::Load<int>("number");
    // The holder keeps the object alive, so loading again finds the same one and does not run the
    // factory a second time.
    Resources::Unload(held.get());
    EXPECT_EQ(Resources::Load<int>("number"), held);
    // Asking for a type other than the registered one gives null.
    EXPECT_EQ(Resources::Load<float>("number"), nullptr);

    held.reset();
    Resources::UnloadUnused();
    // With no holder left the object is really gone, and the factory's second run returns 2.
    EXPECT_EQ(*Resources::Load<int>("number"), 2);
}

}  // namespace
