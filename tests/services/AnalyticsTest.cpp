/*
 * Calls the analytics senders and compares the lines that TakeCalls gives back, each naming a
 * service, a call and its JSON payload. The fixture puts a small table of attribution tokens in
 * place of the asset and opens app analytics before every test. Impression counts, first-time
 * flags and stage start times carry over from one send to the next within a test, so the order of
 * the sends is part of what is expected. Other tests cover the ready switch, a returning player,
 * missing assets and the size limit of the journal.
 */
#include <array>

#include "app/App.h"
#include "app/ShellTest.h"
#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "services/analytics/AdjustEventSettings.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/AnalyticsSender.h"
#include "services/local/CallJournal.h"

namespace Quillfen {
namespace {

using namespace testing;
using Sender = AnalyticsSender;

class AnalyticsTest : public ShellTest {
protected:
    AnalyticsTest() {
        Resources::Register<AdjustEventSettings>(AdjustEventSettings::RESOURCE_PATH, [] {
            using Value = ESpecificValueStyle;
            using Action = ESpecificActionStyle;
            auto tokens = std::make_shared<AdjustEventSettings>();
            tokens->_firstOpenEventInfos = {{EFirstOpenStyle::App, "opened"}};
            // A row holds a kind, an action, a count and a token. The counts are low so that a few
            // sends reach them: the first interstitial sends interstitial1, and a rewarded video
            // after it is the second impression of all and sends ads2.
            tokens->_specificValueEventInfos = {
                {Value::Level, Action::End, 3, "won3"},
                {Value::AdImpression_All, Action::Allways, 2, "ads2"},
                {Value::AdImpression_Interstitial, Action::Allways, 1, "interstitial1"}};
            return tokens;
        });
        // The flag belongs to App and not to the fixture, and one test switches it off, so it is
        // set again for each.
        App::SetIsInitedAppAnalytics(true);
    }
};

TEST_F(AnalyticsTest, EachFamilyReachesItsServicesInOrderWithItsExactWords) {
    // One service gets the code as the name NoFill and the other as the string "509". The message
    // must turn up in neither line.
    const ErrorInfo noFill{EErrorFromType::MaxSdk, 509, "never sent"};
    // The cases lean on each other and must keep this order. Stage 3 starts in the first and ends
    // in the second after the clock has moved by 2.5 seconds, hence timespent 2.5; the failed
    // stage was never started, so its line has no timespent. The interstitial's Show has is_first
    // 1 and its Complete 0. An empty placement is left out of ad_ex_rv but kept in notification.
    const auto cases = std::to_array<std::pair<std::function<void()>, std::vector<std::string>>>({
        {[] { Sender::StageEvent().StartStage(3); },
         {R"(game-analytics Progression {"status":"Start","parts":"stage_3"})",
          R"(app-analytics level_start {"stage_id":"stage_003"})",
          R"(game-analytics Design {"id":"Tutorial:Level003:Start"})"}},
        {[this] { MoveClock(2.5), Sender::StageEvent().CompleteStage(3, 100); },
         {R"(game-analytics Progression {"status":"Complete","parts":"stage_3","score":100})",
          R"(app-analytics level_end {"success":1,"fail":0,"stage_id":"stage_003","timespent":2.5})",
          R"(attribution TrackEvent {"token":"won3"})", R"(game-analytics Design {"id":"Tutorial:Level003:End"})"}},
        {[] {
             // App analytics gets numbers padded to at least three digits, so 2 becomes isle_002
             // while 1234 stays cave_1234. Game analytics gets them plain.
             Sender::StageEvent().FailStage({"isle", 2, "cave", 1234, "night"});
         },
         {R"(game-analytics Progression {"status":"Fail","parts":"isle_2:cave_1234:night"})",
          R"(app-analytics level_end {"success":0,"fail":1,"world_id":"isle_002","stage_id":"cave_1234","stage_state":"night"})"}},
        {[] { Sender::AdsAppOpen().Prompt("start"); },
         {R"(app-analytics ad_openad {"action":"prompt","placement":"start","is_first":1})"}},
        {[] { Sender::AdsInterstitialEvent().Show("end"), Sender::AdsInterstitialEvent().Complete("end"); },
         {R"(game-analytics Ad {"action":"Show","type":"Interstitial","sdk":"applovin","placement":"end"})",
          R"(app-analytics ad_interstitial {"action":"show","placement":"end","is_first":1})",
          R"(attribution TrackEvent {"token":"interstitial1"})",
          R"(app-analytics ad_interstitial {"action":"complete","placement":"end","is_first":0})"}},
        {[] { Sender::AdsRewardedVideoEvent().Show("GemRV"); },
         {R"(app-analytics ad_rewarded {"action":"show","placement":"GemRV","is_first":1})",
          R"(game-analytics StartTimer {"name":"GemRV"})", R"(game-analytics StopTimer {"name":"GemRV"})",
          R"(game-analytics Ad {"action":"Show","type":"RewardedVideo","sdk":"applovin","placement":"GemRV","duration":0})",
          R"(attribution TrackEvent {"token":"ads2"})"}},
        {[&] { Sender::AdsBannerEvent().FailedToLoad("top", noFill); },
         {R"(game-analytics Ad {"action":"FailedShow","type":"Banner","sdk":"applovin","placement":"top","error":"NoFill"})",
          R"(app-analytics ad_banner {"action":"fail_load","placement":"top","fail_platform":"MaxSdk","fail_code":"509"})"}},
        {[] { Sender::NativeAdEvent().Click("unit"); },
         {R"(game-analytics Design {"id":"NativeAd:Click:unit"})",
          R"(app-analytics ad_native {"action":"click","placement":"unit","is_first":1})"}},
        {[] { Sender::ResourceEvent().Sink("gold", 40, "smithy", "sword"); },
         {R"(game-analytics Resource {"flow":"Sink","currency":"gold","amount":40,"itemType":"smithy","itemId":"sword"})",
          R"(app-analytics spend_virtual_currency {"virtual_currency_name":"gold","value":40,"placement":"smithy","item_name":"sword"})"}},
        {[] { AnalyticsHelper::SendFunnel_Start("Quest Start:12"); },
         {R"(game-analytics Design {"id":"Tutorial:Quest Start:12:Start"})"}},
        {[] { AnalyticsHelper::SendADExtensionRVEvent(7, "GoldRV"), AnalyticsHelper::SendADExtensionRVEvent(8, ""); },
         {R"(app-analytics ad_ex_rv {"placement":"GoldRV","playerlevel":7})",
          R"(app-analytics ad_ex_rv {"playerlevel":8})"}},
        {[] {
             // The price is in hundredths: 499 reaches attribution as the float nearest to 4.99,
             // which reads 4.989999771118164 as a double. The first field, pack, is the token.
             Sender::PaymentEvent().Send({"pack", "EUR", 499, "gems", "small", "shop"});
         },
         {R"(game-analytics Business {"currency":"EUR","amount":499,"itemType":"gems","itemId":"small","cartType":"shop"})",
          R"(app-analytics in_app_purchase {"action":"in_app_purchase","currency":"EUR","amount":499,"item_type":"gems",)"
          R"("item_id":"small","cart_type":"shop"})",
          R"(attribution TrackEvent {"token":"pack","revenue":4.989999771118164,"currency":"EUR"})"}},
        {[] {
             Sender::DesignEvent().SendEvent({"Camp", "Smithy", "Open"}, 1.5f);
         },
         {R"(game-analytics Design {"id":"Camp:Smithy:Open","value":1.5})"}},
        {[] { Sender::MobileNotificationEvent().Send("open", ""); },
         {R"(app-analytics notification {"action":"open","placement":""})"}},
    });
    // Init makes calls of its own. Taking them here keeps them out of the exact list of the first
    // case.
    Sender::Init();
    TakeCalls();
    for (const auto& [send, expected] : cases) {
        send();
        EXPECT_THAT(TakeCalls(), ElementsAreArray(expected));
    }
}

TEST_F(AnalyticsTest, OnlyTheFirstStagesAreFunnelStepsAndOnlyOurTypesAreMilestones) {
    // Columns are the stage, its name in the Start step and its name in the End step. Level 1 of
    // the first world starts as FirstOpen, but level 1 of world 2 does not. Start uses the fixed
    // words World and Level, while End keeps the caller's own type names: cave 3 gives Level003
    // and then cave003.
    const auto cases = std::to_array<std::tuple<StageRef, std::string, std::string>>({
        {1, "FirstOpen", "Level001"},
        {{2, 1}, "World002_Level001", "World002_Level001"},
        {{1, 1, "boss"}, "FirstOpen", "World001_Level001_boss"},
        {{"cave", 3}, "Level003", "cave003"},
        {{"isle", 2, "cave", 4, "boss"}, "World002_Level004_boss", "isle002_cave004_boss"},
    });
    for (const auto& [stage, start, end] : cases) {
        Sender::StageEvent().StartStage(stage);
        Sender::StageEvent().CompleteStage(stage, 0);
        EXPECT_THAT(TakeCalls("Tutorial:"),
                    ElementsAre(HasSubstr(":" + start + ":Start"), HasSubstr(":" + end + ":End")));
    }
    // Level 4 above is still a funnel step; level 6 is past the last one.
    Sender::StageEvent().StartStage(6);
    EXPECT_THAT(TakeCalls("Tutorial:"), IsEmpty());

    // Three completions of a level 3 give one token: the types cave and isle do not count, world
    // with stage does.
    Sender::StageEvent().CompleteStage({"cave", 3}, 0);
    Sender::StageEvent().CompleteStage({"isle", 1, "stage", 3}, 0);
    Sender::StageEvent().CompleteStage({"world", 1, "stage", 3}, 0);
    EXPECT_THAT(TakeCalls("won3"), SizeIs(1));
}

TEST_F(AnalyticsTest, AppAnalyticsHearsNothingUntilItIsReadyAndThenTheUserPropertiesToo) {
    App::SetIsInitedAppAnalytics(false);
    // Nothing is sent, yet this uses up the banner's first time, so the later Show reports
    // is_first 0.
    Sender::AdsBannerEvent().Show("top");
    EXPECT_THAT(TakeCalls("app-analytics"), IsEmpty());

    App::SetIsInitedAppAnalytics(true);
    // Properties follow the event's own fields, sorted by name and not by the order of adding, and
    // keep their types. Removal goes by name alone: 99 is not the value that was added.
    Sender::AddUserProperty("share", 0.5);
    Sender::AddUserProperty("level", 3);
    Sender::AddUserProperty("group", "a");
    Sender::AddUserProperty("gone", 1);
    Sender::RemoveUserProperty("gone", 99);
    Sender::AdsBannerEvent().Show("top");
    EXPECT_THAT(
        TakeCalls(),
        ElementsAre(
            R"(app-analytics ad_banner {"action":"show","placement":"top","is_first":0,"group":"a","level":3,"share":0.5})"));
}

TEST_F(AnalyticsTest, AReturningPlayerIsNeitherNewNorOpeningForTheFirstTime) {
    // A stored version marks the player as old, and the key named after the first-open token marks
    // that token as sent. Init must leave the stored version as it is.
    Settings::SetString("C_V", "0.9.0");
    Settings::SetInt("opened", 1);
    Sender::Init();
    EXPECT_THAT(TakeCalls(), AllOf(Contains(HasSubstr("OLD")), Not(Contains(HasSubstr("opened")))));
    EXPECT_EQ(Settings::GetString("C_V"), "0.9.0");
}

TEST_F(AnalyticsTest, MissingAssetsAndOddPricesCostAnErrorLineAndNothingElse) {
    Resources::Register<AnalyticsV2Settings>(AnalyticsV2Settings::ResourcePath, [] { return nullptr; });
    Resources::Register<AdjustEventSettings>(AdjustEventSettings::RESOURCE_PATH, [] { return nullptr; });
    Sender::StageEvent().CompleteStage(3, 0);
    // 500 comes to 5, which is refused as a price with an error line and sends no attribution
    // call.
    Sender::PaymentEvent().Send({"pack", "EUR", 500, "gems", "small", "shop"});
    EXPECT_THAT(TakeCalls(), AllOf(Contains(HasSubstr("stage_003")), Not(Contains(HasSubstr("attribution")))));
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("LoadSettings"), HasSubstr("found invalid price. 5,  itemType: gems")));
}

TEST_F(AnalyticsTest, TheJournalDropsItsOldestLinesWholeRatherThanGrow) {
    for (int call = 0; call < 1000; ++call) {
        // The byte 0xFF is not valid UTF-8, so the journal must also cope with text that it can't
        // write as it stands. The limit is checked after every record, not just at the end.
        CallJournal::Record("test", std::to_string(call), {{"text", std::string(1000, '\xff')}});
        ASSERT_LE(std::filesystem::file_size(CallJournal::FilePath()), CallJournal::MaxBytes);
    }
    const std::vector<std::string> calls = TakeCalls();
    // Trimming has to leave a useful stretch of recent calls, with the newest among them.
    ASSERT_GT(calls.size(), 50u);
    EXPECT_THAT(calls.back(), StartsWith("test 999 "));
}

}  // namespace
}  // namespace Quillfen
