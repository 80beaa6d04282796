/*
 * Drives a game session through its text commands and checks the answers, the clocks and the
 * widgets that a tap reaches. Each test gets a fresh session on its own temporary data folder.
 * Execute returns JSON whose "error" field tells of a failure; the tests read it through ErrorOf,
 * which also runs the command, so every call to it has the command's full effect.
 */
#include "drive/Session.h"

#include <array>
#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Zentoria::Drive {
namespace {

using testing::HasSubstr;

struct TemporaryFolder {
    // mkdtemp replaces the trailing X characters inside the string itself, so path names the real
    // folder from here on.
    TemporaryFolder() { EXPECT_NE(mkdtemp(path.data()), nullptr); }
    ~TemporaryFolder() { std::filesystem::remove_all(path); }

    std::string path = std::filesystem::temp_directory_path() / "zentoria-drive-XXXXXX";
};

class SessionTest : public testing::Test {
protected:
    /// Empty when the command succeeds.
    std::string ErrorOf(std::string_view line) { return session.Execute(line).value("error", ""); }

    // Must stay above the session, which reads its path on construction. Members are destroyed in
    // reverse order, so the folder also outlives the session.
    TemporaryFolder folder;
    Session session{{.dataFolder = folder.path}};
};

TEST_F(SessionTest, BadCommandsSayWhatIsWrongAndChangeNothing) {
    const auto cases = std::to_array<std::pair<std::string_view, std::string_view>>({
        {"dance", "unknown command \"dance\""},
        {"wait", "usage: wait SECONDS"},
        {"state now", "usage: state"},
        {"wait soon", "not a number"},
        {"wait nan", "not a number"},
        {"wait -1", "negative"},
        {"clock -1e15", "cannot leave"},
        {"release", "not down"},
        {"tap Nothing", "no widget \"Nothing\""},
        {"type hello", "no input field"},
        {"spawn No/Such", "no template"},
        {"spawn No/Such 1 2", "X, Y and Z"},
        {"sheet No/Such a.png", "no template or sprite"},
        {"shot /no/such/folder/a.png", "Cannot write"},
        {"die soon", "usage: die paying|paid|dagger|unloading|writing"},
        {"trace trace.jsonl", "still loading"},
    });
    EXPECT_FALSE(session.HasFailed());
    for (const auto& [line, error] : cases) {
        EXPECT_THAT(ErrorOf(line), HasSubstr(error)) << line;
    }
    // The failure mark stays set after the last command. Game time is still 0, so none of the
    // refused waits ran a single frame.
    EXPECT_TRUE(session.HasFailed());
    EXPECT_EQ(session.Seconds(), 0.0);
}

TEST_F(SessionTest, TheWallClockFollowsFramesAndJumpsWhileTheGameStandsStill) {
    session.Execute("wait 1");
    // Taken before the pause, because neither the paused wait nor the clock jump may move game
    // time.
    const double played = Time::UnscaledNow();
    for (const char* line : {"pause", "wait 2", "clock -3600"}) {
        ASSERT_EQ(ErrorOf(line), "");
    }
    // From noon, one second played and two paused make 12:00:03; the jump then takes off an hour.
    EXPECT_EQ(DateTime::Now(), DateTime::Parse("2026-01-01T11:00:03"));
    EXPECT_EQ(Time::UnscaledNow(), played);

    session.Execute("resume");
    Application::RequestQuit();
    EXPECT_THAT(ErrorOf("wait 1"), HasSubstr("has quit"));
}

TEST_F(SessionTest, ATapByNameGoesThroughTheHitTest) {
    int clicks = 0;
    Template::Register("Test/BTN_Test", [&clicks](Node& root) {
        root.Add<Image>().SetPointerTarget(true);
        root.Add<Button>().OnClick += [&clicks] { ++clicks; };
    });
    Template::Register("Test/Cover", [](Node& root) { root.Add<Image>().SetPointerTarget(true); });

    ASSERT_EQ(ErrorOf("spawn Test/BTN_Test 100 200 0"), "");
    // The centre of this rectangle is (460, 840), the point that the second tap below names
    // directly.
    EXPECT_THAT(session.Execute("ui").dump(),
                HasSubstr(R"("name":"BTN_Test","kind":"button","rect":[410,790,100,100])"));
    EXPECT_EQ(ErrorOf("tap BTN_Test"), "");
    EXPECT_EQ(ErrorOf("tap 460 840"), "");
    EXPECT_EQ(clicks, 2);

    ASSERT_EQ(ErrorOf("spawn Test/Cover 100 200 0"), "");
    // The cover has no button but is a pointer target at the same spot, so the tap by name must
    // fail and not click through it.
    EXPECT_THAT(ErrorOf("tap BTN_Test"), HasSubstr("covered by Staged/Cover"));
    EXPECT_EQ(clicks, 2);

    // Both templates under Test/ are drawn on the sheet. Doing so must leave the staged cover on
    // top.
    EXPECT_EQ(session.Execute(fmt::format("sheet Test/ {}/sheet.png", folder.path))["count"], 2);
    EXPECT_THAT(ErrorOf("tap BTN_Test"), HasSubstr("covered by Staged/Cover")) << "The sheet reordered the canvases";
}

}  // namespace
}  // namespace Zentoria::Drive
