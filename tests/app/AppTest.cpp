/*
 * Exercises the app shell from outside: start-up, version guard, return from the background,
 * resolution, language, notices, the user's profile and error reports. The ShellTest fixture
 * supplies the build settings, a clock that can be moved, and records of kit calls and errors.
 * Settings and kits are changed before Boot, since the start-up is what acts on them, and Boot
 * returns how many seconds that took. Report tests talk to a server on the same machine and
 * compare what it received.
 */
#include "app/App.h"

#include <array>

#include "app/LaunchOptions.h"
#include "app/Loader.h"
#include "app/ShellTest.h"
#include "app/User.h"
#include "app/UserBigCoin.h"
#include "app/notices/AppUpdateNotifyPopupView.h"
#include "app/notices/UpdateNotifyHelper.h"
#include "data/save/FileSaveUtil.h"
#include "data/statics/DataBase.h"
#include "engine/core/Files.h"
#include "engine/core/Screen.h"
#include "engine/core/Settings.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "services/kits/Kits.h"

namespace Quillfen {
namespace {

using namespace testing;

using AppTest = ShellTest;

TEST_F(AppTest, StartsUpBehindTheLogoAndHandsOverToTheGameScene) {
    int completions = 0;
    Loader::OnLoadComplete() += [&completions] { ++completions; };
    EXPECT_NEAR(Boot(), 3.0, 0.2);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(App::IsInitialized() && App::IsInitedAppAnalytics() && DataBase::Initialized());
    EXPECT_EQ(Scenes::CurrentName(), "Empty");
    EXPECT_EQ(Scenes::FindNode("Loader"), nullptr);

    const Engine::Ref<App> first = App::singleton;
    // A second App node has to remove itself and leave the singleton alone, as would happen if the
    // scene that holds it were loaded twice.
    const Engine::Ref<Node> copy = Node::Create("App").Add<App>().GetNode();
    RunFrames();
    EXPECT_TRUE(copy.IsDestroyed());
    EXPECT_EQ(App::singleton, first);
}

TEST_F(AppTest, WithoutAnInterstitialTheGaugeRunsItsFullLength) {
    // With no interstitial configured the start takes 7 seconds, against 3 in the test above.
    Build()._interstitial_aos.clear();
    EXPECT_NEAR(Boot(), 7.0, 0.2);
}

TEST_F(AppTest, AServiceThatNeverAnswersHoldsTheStartForFifteenSecondsOnly) {
    // Drops the callback it is given, so the app never hears that the service is ready. Logging an
    // event to it anyway fails the test.
    struct Silent : IAppAnalyticsKit {
        void CheckDependencies(std::function<void(std::string_view)>) override {}
        void LogEvent(std::string_view, const EventParameters&) override { ADD_FAILURE(); }
    };
    Kits::Current().appAnalytics = std::make_shared<Silent>();
    // The start gives up waiting and goes on: the game scene is reached although analytics stays
    // uninitialised.
    EXPECT_NEAR(Boot(), 15.3, 0.2);
    EXPECT_FALSE(App::IsInitedAppAnalytics());
    EXPECT_EQ(Scenes::CurrentName(), "Empty");
}

struct VersionCase {
    const char* version;
    bool isDeveloperBuild;
    bool quits;
};

class VersionGuardTest : public ShellTest, public WithParamInterface<VersionCase> {};

TEST_P(VersionGuardTest, OnlyAReleaseVersionReachesPlayers) {
    Application::Info().version = GetParam().version;
    Build()._dev = GetParam().isDeveloperBuild;
    Boot();
    EXPECT_EQ(Application::HasQuit(), GetParam().quits);
    // Doubled braces are how fmt writes single ones: version 1.4 is looked up as invalid_ver
    // {"version":"1.4"}. The call is expected once when the app quits and not at all otherwise.
    EXPECT_EQ(TakeCalls(fmt::format(R"(invalid_ver {{"version":"{}"}})", GetParam().version)).size(),
              GetParam().quits ? 1u : 0u);
}

// The refused ones have too few parts, a last part of two zeros, and too many parts. 1.4.2 is
// tried as a developer build only, which must keep running.
INSTANTIATE_TEST_SUITE_P(Versions, VersionGuardTest,
                         Values(VersionCase{"1.4.0", false, false}, VersionCase{"1.4", false, true},
                                VersionCase{"1.4.00", false, true}, VersionCase{"1.4.0.1", false, true},
                                VersionCase{"1.4.2", true, false}));

TEST_F(AppTest, OnlyALongAbsenceCountsAsANewVisit) {
    Boot();
    // Throws away what the start itself recorded, so that only the returns below are counted.
    TakeCalls();
    // The limit lies between the two: 5 seconds away is no visit, 6 seconds is one.
    for (const auto& [secondsAway, visits] : {std::pair(5.0, 0u), std::pair(6.0, 1u)}) {
        Application::SetPaused(Application::PauseReason::Background, true);
        MoveClock(secondsAway);
        Application::SetPaused(Application::PauseReason::Background, false);
        EXPECT_EQ(TakeCalls("ActivateApp").size(), visits);
    }
}

TEST_F(AppTest, TheResolutionKeepsTheDisplaysShapeAndNeverExceedsIt) {
    // The shorter side is brought to 720 and the other scaled with it: 1080 by 2340 shrinks by two
    // thirds to 720 by 1560, upright or lying. A display of 600 by 1000 is already below that and
    // keeps its size.
    const auto cases = std::to_array<std::pair<glm::ivec2, glm::ivec2>>(
        {{{1080, 2340}, {720, 1560}}, {{2340, 1080}, {1560, 720}}, {{600, 1000}, {600, 1000}}});
    for (const auto& [display, expected] : cases) {
        Screen::SetDisplaySize(display.x, display.y);
        App::SetResolution(App::ResolutionType::_720);
        EXPECT_EQ(Screen::Size(), expected) << display.x;
    }
}

TEST_F(AppTest, AStoredLanguageThatDoesNotExistReadsAsEnglish) {
    Settings::SetInt("qa_l", 99);
    EXPECT_EQ(App::Language(), SystemLanguage::English);
    // Choosing the language that is already read does not count as a change; choosing another one
    // does, and its enum number is what gets stored.
    App::SetLanguage(SystemLanguage::English);
    EXPECT_FALSE(App::IsChangedLanguage());
    App::SetLanguage(SystemLanguage::Korean);
    EXPECT_TRUE(App::IsChangedLanguage());
    EXPECT_EQ(Settings::GetInt("qa_l"), 23);
}

TEST_F(AppTest, AnAttributionSecretNeedsExactlyFiveIntegers) {
    // Brackets and spaces are accepted. The last number is above 4294967295, so it would not fit
    // into 32 bits.
    EXPECT_THAT(IAttributionKit::ParseSecret("(1, 22, 333, 4, 9876543210)"),
                Optional(ElementsAre(1, 22, 333, 4, 9876543210)));
    // Nothing at all, one too few, one too many, and one that is no number.
    for (const char* text : {"", "1,2,3,4", "1,2,3,4,5,6", "1,2,x,4,5"}) {
        EXPECT_FALSE(IAttributionKit::ParseSecret(text)) << text;
    }
}

TEST_F(AppTest, UpdateNoticesAnswerOnceWithTheButtonThatWasPressed) {
    using AppUpdateNotify::AppUpdateNotifyManager;
    using Result = AppUpdateNotifyManager::EResult;
    std::vector<Result> results;
    const auto record = [&results](Result result) { results.push_back(result); };
    for (const auto& [language, title] :
         {std::pair(SystemLanguage::French, "Avis"), std::pair(SystemLanguage::Dutch, "Notice")}) {
        App::SetLanguage(language);
        AppUpdateNotifyManager::ShowPopup(record);
        // A second request while the popup is up is answered at once with AlreadyShowing, ahead of
        // the first one's answer, which waits for a button. That gives the order of results
        // checked below.
        AppUpdateNotifyManager::ShowPopup(record);
        EXPECT_EQ(Scenes::FindFirst<AppUpdateNotify::AppUpdateNotifyPopupView>()->TXT_Title->GetText(), title);
        RunSeconds(0.5);
        Tap(language == SystemLanguage::French ? "BTN_Update" : "BTN_NotNow");
        // The popup has already answered by now, so this tap must not add a result.
        Tap("BTN_Update");
    }
    EXPECT_THAT(results, ElementsAre(Result::AlreadyShowing, Result::Update, Result::AlreadyShowing, Result::NotNow));

    std::optional<UpdateNotifyHelper::EResult> answer;
    UpdateNotifyHelper::ShowPopup([&answer](UpdateNotifyHelper::EResult result) { answer = result; });
    EXPECT_FALSE(answer);
    // Hiding the popup without a button press still answers, as NotNow.
    UpdateNotifyHelper::HidePopup();
    EXPECT_EQ(answer, UpdateNotifyHelper::EResult::NotNow);
}

using UserTest = ShellTest;

TEST_F(UserTest, ANewProfileIsWrittenAtOnceInTheStoredFormat) {
    User::Init();
    // Compared as text, so the names, their order and the date format are all fixed here. Only the
    // two ends are checked; the middle of the record is left open.
    EXPECT_THAT(
        FileSaveUtil::Load("UserData"),
        AllOf(StartsWith(R"({"score":0,"last_ranking":0,"fb_id":"","color":-1,"skin":-1,"item":-1,"coin":0,"key":0,)"
                         R"("stage":1,"cur_stage":1,"purchaseCount":0,"adimpressionCount":0,"rvimpressionCount":0,)"
                         R"("isimpressionCount":0,"nick_name":"","country":"US","createTime":"1/1/2026 12:00:00 PM",)"
                         R"("updateTime":"1/1/2026 12:00:00 PM","banner_total_cnt":[0,0,0,0,0,0,0,0,0,0,0],)"),
              EndsWith(R"(false],"is_country_unlocked":false,"is_reward_shown":false,"no_ads":false,"roundCoin":0,)"
                       R"("isOnOpenAppAds":false})")));
    // Setting a flag to the value it already has is no change, so the Save after it has nothing to
    // write.
    User::SetNoAds(false);
    User::Save();
    EXPECT_EQ(FileSaveUtil::Load("UserData_BigCoin"), "") << "Nothing had changed";
}

TEST_F(UserTest, AnOlderProfileLoadsAndItsChangesAreSaved) {
    // Most fields are absent and the lists are shorter than today's; loading has to fill in the
    // rest.
    FileSaveUtil::Save("UserData", R"({"coin":7,"banner_total_cnt":[],"skin_piece_cnt":[4]})");
    FileSaveUtil::Save("UserData_BigCoin", "099999999999999999999999");
    EXPECT_EQ(User::Coin(), 7);
    User::SetCoin(-5);
    // The stored list holds one entry and has to grow to 151 to reach index 150, keeping the 4 it
    // had.
    User::IncreaseSkinCnt(150, 2);
    User::IncreaseBannerCount(10);
    // The banner list has eleven places, 0 to 10, so 11 is out of range and must do no harm.
    User::IncreaseBannerCount(11);
    // Far beyond 64 bits: adding 1 to 23 nines carries through every digit, and the leading zero
    // is gone from the result.
    UserBigCoin::SetBigCoin(UserBigCoin::BigCoin() + 1);
    User::Save();

    // Read back from storage rather than from memory, to show what was really saved. The coin set
    // to -5 is stored as 0.
    const User::UserData stored = User::UserData::LoadFromLocal();
    EXPECT_EQ(stored.coin, 0);
    EXPECT_THAT(stored.skin_piece_cnt, AllOf(SizeIs(151), Contains(4), Contains(2)));
    EXPECT_EQ(FileSaveUtil::Load("UserData_BigCoin"), "100000000000000000000000");
    EXPECT_EQ(User::GetDailyBannerCount(10), 1);
    // One day later the daily count starts again at 0, while the total stays at 1.
    MoveClock(86'400);
    EXPECT_EQ(User::GetDailyBannerCount(10), 0);
    EXPECT_EQ(User::GetBannerCount(10), 1);
}

TEST_F(UserTest, AGarbledProfileIsKeptAsideRatherThanOverwritten) {
    // The text breaks off inside a value. The profile then reads as a new one, with an error that
    // names it, and the broken text stays in a file of its own.
    FileSaveUtil::Save("UserData", R"({"coin":7,"no_ads":tr)");
    EXPECT_EQ(User::Coin(), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("UserData")));
    EXPECT_NE(ReadFile("VQBzAGUAcgBEAGEAdABhAA==.bad"), "");
}

class ErrorReportTest : public ShellTest {
protected:
    static void BootWith(const LoopbackServer& server, bool isDeveloperBuild) {
        Build()._dev = isDeveloperBuild;
        // Chat and database both lead to the test's own server, so one list of requests shows
        // everything that is sent.
        Build()._chatAddress = Build()._databaseAddress = server.Address();
        Build()._chatToken = "not-a-real-token";
        Build()._slack = "C1";
        Build()._developerId = "U1";
        Build()._exDeveloperIds = {"U2"};
        // Writes a known word instead of a picture, by which the upload can be recognised.
        LaunchOptions::Current().saveScreenshot = [](const std::filesystem::path& file) {
            Files::Replace(file, "pixels");
        };
        Boot();
    }

    void Fail(std::string_view text) {
        // Every call logs from this one line, so to the reporter they are the same place, whatever
        // the text.
        Log::Error("{}", text);
        TakeErrors();
    }
};

TEST_F(ErrorReportTest, EachFailingPlaceIsReportedOnceWithItsThreadAndScreenshot) {
    LoopbackServer server(LoopbackServer::Reply{.body = R"({"ok":true,"ts":"17.5"})"});
    BootWith(server, true);
    Log::Warning("Only a warning");
    Fail("Broken");
    Fail("Broken again at the same place");
    // The screenshot is the last thing sent, so its arrival means that the report is complete.
    ASSERT_TRUE(
        RunUntil([&] { return !server.Requests().empty() && server.Requests().back().path == "/files.upload"; }));

    auto requests = server.Requests();
    // Sorting by path gives fixed indexes whatever order the requests came in. It has to be
    // stable, so that requests with equal paths stay in the order of their arrival.
    std::ranges::stable_sort(requests, {}, &LoopbackServer::Request::path);
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_THAT(requests[0].fields,
                ElementsAre(Pair("attachments", R"([{"color":"ff5040","title":"Exception type","text":"Broken"}])"),
                            Pair("channel", "C1"), Pair("icon_emoji", ":zen:"),
                            Pair("text", "`Alert!`  `DEV`  Android  v1.0.0  Zentoria\n<@U1> <@U2>"),
                            Pair("token", "not-a-real-token"), Pair("username", "Zentoria")));
    // The details go into the thread of the alert, by the ts that the server returned for it.
    EXPECT_THAT(requests[1].fields, IsSupersetOf({Pair("thread_ts", "17.5")}));
    EXPECT_THAT(requests[1].fields["attachments"], AllOf(HasSubstr("Device Model"), HasSubstr("AppTest.cpp")));
    EXPECT_EQ(requests[2].method + requests[2].path + " " + requests[2].body,
              "PUT/error_log/com_quillfen_zentoria/aos/1_0_0.json 1");
    EXPECT_EQ(requests[3].fields["file"], "pixels");
    // The chat token must not turn up in any recorded kit call.
    EXPECT_THAT(TakeCalls("not-a-real-token"), IsEmpty());
}

TEST_F(ErrorReportTest, ARefusedAlertEndsTheReport) {
    LoopbackServer server(LoopbackServer::Reply{.body = R"({"ok":false,"error":"invalid_auth"})"});
    BootWith(server, true);
    bool hasGivenUp = false;
    // The listener writes to a local variable, so it is removed before the test returns.
    const Log::ListenerId listener = Log::AddListener(
        [&](const Log::Line& line) { hasGivenUp |= line.text == "SEND_TO_SLACK] Failed to send main message."; });
    Fail("[Expected] trouble");
    EXPECT_TRUE(RunUntil([&] { return hasGivenUp; }));
    Log::RemoveListener(listener);
    // Without an accepted alert there is no thread to reply to, so the one refused request is all
    // the server sees.
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(ErrorReportTest, AReleaseBuildTellsOnlyTheCrashReporter) {
    LoopbackServer server(LoopbackServer::Reply{.body = "{}"});
    BootWith(server, false);
    Fail("Broken");
    // Just over ten minutes, so that a report sent late would be noticed too.
    RunSeconds(601.0);
    EXPECT_THAT(TakeCalls("crash-reporter"), ElementsAre(HasSubstr("Broken")));
    EXPECT_THAT(server.Requests(), IsEmpty());
}

}  // namespace
}  // namespace Quillfen
