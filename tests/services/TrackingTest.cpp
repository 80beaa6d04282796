/*
 * Checks what is kept between starts: play time and sessions, the installation dates, the device's
 * country and id, and the revenue records that are posted. Most tests write JSON files into the
 * data folder, start the app with Boot, move frames or the clock, and read back both the getters
 * and the files. Lookups and posts go to loopback servers whose answers a test picks, and since
 * those answers arrive on their own time, Eventually waits for them before anything is compared.
 */
#include "app/LaunchOptions.h"
#include "app/ShellTest.h"
#include "engine/scene/Application.h"
#include "services/revenue/QfAnalyticHelper.h"
#include "services/tracking/DeviceInfoManager.h"
#include "services/tracking/DeviceInstallationInfo.h"
#include "services/tracking/SessionData.h"
#include "services/tracking/SessionTimeTracker.h"

namespace Quillfen {
namespace {

using namespace testing;
using namespace SessionTimeTracker;

class TrackingTest : public ShellTest {
protected:
    // The second after the return is played time and shows up in each later total.
    static void StayAway(double seconds) {
        Application::SetPaused(Application::PauseReason::Background, true);
        RunSeconds(seconds);
        Application::SetPaused(Application::PauseReason::Background, false);
        RunSeconds(1.0);
    }
};

TEST_F(TrackingTest, PlayTimeIsOnDiskEverySecondAndOnlyALongGapStartsASession) {
    // Asking before the tracker has started is a logic error, not a count of zero.
    EXPECT_THROW(GetSessionCount(), std::logic_error);
    // Boot returns the seconds it has used, so ten have been played in all when this ends.
    RunSeconds(10.0 - Boot());
    EXPECT_THAT(ReadFile("session_data.json"),
                AllOf(HasSubstr(R"("elapsedTime": "00:00:10")"), HasSubstr(R"("totalPlayTime": "00:00:10")")));

    // Four minutes away continue the session and six start another. Time away is not played time:
    // today's total is 10 + 1 + 1 = 12 seconds, and the new session has had one.
    StayAway(4 * 60.0);
    EXPECT_EQ(GetSessionCount(), 1);
    StayAway(6 * 60.0);
    EXPECT_EQ(GetSessionCount(), 2);
    EXPECT_EQ(GetElapsedTimeSeconds(), 1.0);
    EXPECT_EQ(GetTodayPlayTimeSeconds(), 12.0);

    // Thirteen hours back from shortly after noon is the evening before. The change of date starts
    // a third session and restarts today's time at one second, while the total goes on to 13.
    MoveClock(-13 * 3600.0);
    RunSeconds(1.0);
    EXPECT_EQ(GetSessionCount(), 3) << "Only a start on a new day resets the count";
    EXPECT_EQ(GetTodayPlayTimeSeconds(), 1.0);
    EXPECT_EQ(GetTotalPlayTimeSeconds(), 13.0);
}

TEST_F(TrackingTest, AStartOnALaterDayCarriesOnFromTheFiles) {
    // The stored day is the one before the test clock's, so the count of 4 and the ten minutes of
    // that day are dropped, while the total and the session id carry on. Four seconds on top of
    // 1.23:59:58 roll over into 2.00:00:02.
    WriteFile("session_data.json",
              R"({"sessionCount":4,"sessionId":"0f8fad5b-d9cb-469f-a165-70867728950e","todayPlayTime":"00:10:00",)"
              R"("totalPlayTime":"1.23:59:58","currentDate":"2025-12-31"})");
    WriteFile("device_installation_info.json",
              R"({"userAcquisitionChannel":"Unknown","installationDate":"2025-12-29T23:59:00.0000000-05:00",)"
              R"("accessedDates":["2025-12-29","2025-12-31"]})");
    WriteFile("device_info.json", R"({"countryCode":"NL","deviceId":"mine","buildVersion":"0.9.0"})");
    Boot();
    Application::Quit();

    const SessionData saved = SessionFileManager::LoadSessionData().value();
    EXPECT_EQ(saved.sessionCount, 1);
    EXPECT_EQ(saved.todayPlayTime + " " + saved.totalPlayTime, "00:00:04 2.00:00:02");
    EXPECT_EQ(saved.SessionIdGuid().ToString(), "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(saved.LastSessionEndTimeDateTime(), DateTime::Now());

    // Days are counted by calendar date, with the installation date taken as written: 29 December
    // to 1 January is 3, although less than two and a half days have passed.
    EXPECT_EQ(DeviceInstallationInfo::GetDaysSinceInstallation(), 3);
    EXPECT_EQ(DeviceInstallationInfo::GetActiveDaysCount(), 2);
    // Only the first channel replaces "Unknown"; a later one is ignored.
    DeviceInstallationInfo::SetUserAcquisitionChannel("first campaign");
    DeviceInstallationInfo::SetUserAcquisitionChannel("second campaign");
    EXPECT_THAT(ReadFile("device_installation_info.json"), HasSubstr("first campaign"));
    EXPECT_EQ(DeviceInfoManager::CountryCode() + DeviceInfoManager::DeviceId(), "NLmine");
    EXPECT_FALSE(DeviceInfoManager::IsVaildBuildVersion()) << "The version is that of the first run";
}

TEST_F(TrackingTest, ASessionFileWithoutUsablePlayTimesCountsAsCorrupt) {
    // Besides empty, cut and wrongly shaped JSON, a time with 61 minutes and a time given as a
    // number must be refused. Each text costs exactly one error line, which is taken inside the
    // loop so that it can't count for the next.
    for (const char* text : {"", "{}", "[]", R"({"todayPlayTime":"00:00:01","totalPlay)",
                             R"({"todayPlayTime":"00:00:01","totalPlayTime":"0:61:0"})",
                             R"({"todayPlayTime":1,"totalPlayTime":"00:00:01"})"}) {
        WriteFile("session_data.json", text);
        EXPECT_FALSE(SessionFileManager::LoadSessionData()) << text;
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Failed to load session data: ")));
    }
}

TEST_F(TrackingTest, CorruptFilesAreReplacedAndTheStartGoesOn) {
    for (const char* name : {"session_data.json", "device_info.json", "device_installation_info.json"}) {
        WriteFile(name, "{\"cut");
    }
    Boot();
    // One line for each file. The start then writes new contents, with a Guid as device id and the
    // test clock's date as installation date.
    EXPECT_THAT(TakeErrors(), SizeIs(3));
    EXPECT_TRUE(SessionFileManager::LoadSessionData());
    EXPECT_TRUE(Guid::Parse(DeviceInfoManager::DeviceId()));
    EXPECT_THAT(ReadFile("device_info.json"), HasSubstr(DeviceInfoManager::DeviceId()));
    EXPECT_THAT(ReadFile("device_installation_info.json"), HasSubstr("2026-01-01T12:00:00"));
}

TEST_F(TrackingTest, InRealTimeTheThreadCountsAndEndsAtQuit) {
    LaunchOptions::Current().realTime = true;
    Initialize();
    ASSERT_TRUE(Eventually([] { return GetTotalPlayTimeSeconds() >= 2.0; }));
    // The second Quit must change nothing. The counter has to stand still by now, or the saved
    // total and the one in memory would differ.
    Quit();
    Quit();
    EXPECT_EQ(SessionFileManager::LoadSessionData()->TotalPlayTimeSpan().TotalSeconds(), GetTotalPlayTimeSeconds());
}

TEST_F(TrackingTest, TheCountryIsLookedUpUntilItIsKnown) {
    LoopbackServer broken(LoopbackServer::Reply{.status = 500});
    LoopbackServer portal(LoopbackServer::Reply{.body = "<html><body>Sign in to the network</body></html>"});
    LoopbackServer working(LoopbackServer::Reply{.body = " NL\n"});
    // Atomic because the callback may come from another thread. It comes once for every start,
    // also when there is nothing to look up.
    std::atomic<int> settled = 0;
    int starts = 0;
    // A sign-in page with a good status is no country, and the one from the working server is
    // trimmed of its blank and line break. By the last start NL is stored, so the broken server is
    // not asked: four starts leave two error lines.
    for (const auto& [server, country] : {std::pair(&portal, "Unknown"), std::pair(&broken, "Unknown"),
                                          std::pair(&working, "NL"), std::pair(&broken, "NL")}) {
        Build()._countryLookupAddress = server->Address();
        DeviceInfoManager::Initialize([&settled] { ++settled; });
        ++starts;
        ASSERT_TRUE(Eventually([&] { return settled == starts; }));
        EXPECT_EQ(DeviceInfoManager::CountryCode(), country);
    }
    EXPECT_THAT(TakeErrors(),
                ElementsAre(StartsWith("Error fetching country code: "), StartsWith("Error fetching country code: ")));
    EXPECT_EQ(working.Requests().at(0).path, "/country");
    EXPECT_THAT(ReadFile("device_info.json"), Not(HasSubstr("html")));
}

TEST_F(TrackingTest, AStoredCountryThatIsNoCountryIsLookedUpAgain) {
    LoopbackServer broken(LoopbackServer::Reply{.status = 500});
    LoopbackServer working(LoopbackServer::Reply{.body = "NL"});
    for (const auto& [server, country] : {std::pair(&broken, "Unknown"), std::pair(&working, "NL")}) {
        // Written again in each round, because the lookup replaces the stored page even when it
        // fails and the country falls back to "Unknown".
        WriteFile("device_info.json", R"({"countryCode":"<html><body>Sign in</body></html>","deviceId":"mine"})");
        Build()._countryLookupAddress = server->Address();
        std::atomic<bool> settled = false;
        DeviceInfoManager::Initialize([&settled] { settled = true; });
        ASSERT_TRUE(Eventually([&] { return settled.load(); }));
        EXPECT_EQ(DeviceInfoManager::CountryCode(), country);
        EXPECT_THAT(ReadFile("device_info.json"), Not(HasSubstr("html")));
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Error fetching country code: ")));
}

TEST_F(TrackingTest, QuittingAbandonsRequestsWithoutAnErrorLine) {
    LoopbackServer silent(LoopbackServer::Reply{.neverComes = true});
    Build()._countryLookupAddress = Build()._revenueAddress = silent.Address();
    Build()._uploadsRevenue = true;
    Boot();
    QfAnalyticHelper::Log(QfAnalyticHelper::ItemCategory::inapp, "pack", 4.99f);
    // The country lookup and the revenue post are both open and unanswered here. Quit must return
    // in spite of them and must not send either again.
    ASSERT_TRUE(Eventually([&] { return silent.Requests().size() == 2; }));
    Application::Quit();
    EXPECT_EQ(silent.Requests().size(), 2u);
}

TEST_F(TrackingTest, ARevenueRecordIsPostedInTheEndpointsFormatUntilItIsAccepted) {
    std::atomic<std::size_t> tries = 0;
    LoopbackServer server([&tries](const LoopbackServer::Request&) {
        // Acceptance is judged by the code in the body: a page and a 500 are tried again, 200 ends
        // it. The index stays on the last answer, so a surplus try would still get a reply.
        constexpr std::array answers{"<html>", R"({"code":500})", R"({"code":200,"msg":"ok"})"};
        return LoopbackServer::Reply{.body = answers[std::min(tries++, answers.size() - 1)]};
    });
    Build()._revenueAddress = server.Address();
    Boot();
    // Dropped and not stored for later: every request below carries the second record.
    QfAnalyticHelper::Log(QfAnalyticHelper::ItemCategory::inapp, "while uploading is off", 1.0f);

    Build()._uploadsRevenue = true;
    // Moves the time of day to 15:00:03, which the record writes on a 12-hour clock as 03:00:03.
    // It adds no play time, so playtime_device stays at 4.
    MoveClock(3 * 3600.0);
    QfAnalyticHelper::SetAbStatus("exp", "b");
    // Revenue is cut after six decimals and not rounded: 0.0123456789 becomes 0.012345.
    QfAnalyticHelper::Log(QfAnalyticHelper::AdFormat::reward, "GoldRV", "unit", "net", "slot", "fall", 0.0123456789);
    ASSERT_TRUE(Eventually([&] { return tries == 3; }));
    for (const LoopbackServer::Request& request : server.Requests()) {
        EXPECT_EQ(request.method + request.path + " " + request.contentType,
                  "POST/revenue_records application/json; charset=utf-8");
        EXPECT_EQ(
            request.body,
            R"({"t_id":"iaa","data":{"date":"2026-01-01 03:00:03","install_date":"2026-01-01","country":"Unknown",)"
            R"("cohort":0,"cohort_play":0,"user_id":"","os":"None","session_count":1,"version":"1.0.0",)"
            R"("playtime_user":0,"playtime_device":4,"lv_current":1,"lv_max":1,"ab_status":"on","ab_config":"exp_b",)"
            R"("dynamic_tier":0,"ad_format":"reward","placement":"GoldRV","ad_unit_id":"unit","idfa":"","idfv":"",)"
            R"("network":"net","ad_placement":"slot","waterfall":"fall","revenue":0.012345}})");
    }
}

}  // namespace
}  // namespace Quillfen
