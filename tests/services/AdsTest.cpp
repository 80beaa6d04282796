/*
 * Boots the app on a local mediation and checks that each request for an ad gets its answer once,
 * whatever the ad does. A `Script` for each format decides how loads and displays turn out. It is
 * set before `Boot` where the first load must already obey it, and afterwards where only later
 * ones should. Requests go through `AdsHelper` or directly to `AdManager`, and their callbacks
 * fill `answers` or `codes`. Time moves only as the tests run frames or shift the clock, so the
 * order of those steps is part of each case.
 */
#include "app/ShellTest.h"
#include "app/User.h"
#include "data/statics/Parser.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdTestUI.h"
#include "services/ads/AdsHelper.h"
#include "services/kits/Kits.h"
#include "services/local/LocalMediation.h"
#include "services/local/PlaceholderAd.h"

namespace Quillfen {
namespace {

using namespace testing;
using Code = AdManager::Code;
using Mediation::Format;
using Outcome = LocalMediation::Script::Outcome;

class AdsTest : public ShellTest {
protected:
    // Returns the live script, so an assignment changes what later loads and displays do. The cast
    // throws if the current mediation is not the local one.
    static LocalMediation::Script& Script(Format format) {
        return dynamic_cast<LocalMediation&>(*Kits::Current().mediation).ScriptOf(format);
    }

    /// Leaves the ad on the screen for that long, closes it, and waits for the answer.
    static void Watch(double seconds = PlaceholderAd::CountdownSeconds) {
        // The default lasts the whole countdown and so earns the reward; 0 closes the ad at once.
        // The last second gives the answer time to arrive.
        RunSeconds(seconds);
        Tap("BTN_CloseAd");
        RunSeconds(1.0);
    }

    // Both values are texts, as in the remote config. The window needs two numbers, as in "60;2";
    // without the second, interstitials are refused.
    static void AllowInterstitials(std::string_view interval, std::string_view window) {
        Parser().ParseStatic(
            "RemoteConfig",
            fmt::format(R"([{{"key":"key"}},{{"key":"IS_ON","value":"1"}},{{"key":"IS_INTERVAL","value":"{}"}},)"
                        R"({{"key":"IS_N_SECSHOW","value":"{}"}}])",
                        interval, window));
    }

    void Offer() {
        AdsHelper::RewardedVideo::Show(ERewardedPlacement::GoldRV,
                                       [this](bool isEarned) { answers.push_back(isEarned); });
    }

    void ShowVideo(bool waits = true) {
        AdManager::ShowRewardedVideo([this](Code code) { codes.push_back(code); }, "test", waits);
    }

    void ShowInterstitial() {
        AdManager::ShowInterstitial([this](bool wasShown) { answers.push_back(wasShown); }, "test");
    }

    std::vector<bool> answers;
    std::vector<Code> codes;
};

TEST_F(AdsTest, AVideoPaysOnceWhenWatchedAndNotWhenClosedEarly) {
    Boot();
    ASSERT_TRUE(AdsHelper::RewardedVideo::IsAdReady());
    Offer();
    EXPECT_FALSE(AdsHelper::RewardedVideo::IsAdReady());
    const double playedBefore = Time::Now();
    RunSeconds(2.5);
    EXPECT_EQ(Time::Now(), playedBefore) << "The game ran on behind the video";
    // Only 2.5 seconds have been watched, so the video closes unpaid.
    Watch(0.0);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_FALSE(User::IsRewardShown());

    Offer();
    Watch();
    // The reward now comes after the closing and must still be paid. The 40 seconds that follow
    // would reveal a second answer.
    Script(Format::Rewarded).rewardsAfterClosing = true;
    Offer();
    Watch();
    RunSeconds(40.0);
    EXPECT_THAT(answers, ElementsAre(false, true, true));
    EXPECT_TRUE(User::IsRewardShown());
    // Three videos were shown, the unpaid one included, and 3 x 2 = 6.
    EXPECT_EQ(User::RvImpressionCount(), 6) << "The helper and the adapter each count a video";
}

TEST_F(AdsTest, EveryWayAVideoCanFailIsAnsweredOnce) {
    // Nothing has been booted yet, so this fails inside the call.
    ShowVideo();
    EXPECT_THAT(codes, ElementsAre(Code::FAIL));
    Boot();

    Script(Format::Rewarded) = {.load = Outcome::Fails, .display = Outcome::Fails};
    ShowVideo();
    RunSeconds(1.0);
    // Without waiting, the missing video is reported on the next frame, not from within the call.
    ShowVideo(false);
    EXPECT_THAT(codes, SizeIs(2)) << "An answer came inside the call";
    RunFrames();
    ShowVideo();
    // A request that waits gives up after about five seconds: at 4.9 there is still no fourth
    // code.
    RunSeconds(4.9);
    EXPECT_THAT(codes, SizeIs(3));
    RunSeconds(20.0);
    // With no ad unit left to load, the answer is a plain FAIL instead of a timeout.
    Build()._rewardedVideo_aos.clear();
    ShowVideo();
    RunSeconds(20.0);
    EXPECT_THAT(codes, ElementsAre(Code::FAIL, Code::LOAD_FAIL, Code::LOAD_FAIL, Code::TIME_OUT, Code::FAIL));
    EXPECT_FALSE(Application::IsPaused());
}

TEST_F(AdsTest, AShowRequestedFromInsideAnAnswerIsAnsweredToo) {
    Boot();
    // The first answer requests another video before its own request has returned. Each video
    // needs its own `Watch`, and only the second notes its code.
    AdManager::ShowRewardedVideo([this](Code) { ShowVideo(); }, "first");
    Watch();
    Watch();
    EXPECT_THAT(codes, ElementsAre(Code::REWARED));

    // Without ad units both requests fail. Only the inner one writes to `answers`, hence the
    // single false.
    Build()._interstitial_aos.clear();
    AdManager::ShowInterstitial([this](bool) { ShowInterstitial(); }, "first");
    RunFrames(3);
    EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(AdsTest, TheWaitOfAReplacedRequestDoesNotTimeOutItsSuccessor) {
    Script(Format::Rewarded).load = Outcome::NeverAnswers;
    Boot();
    ShowVideo();
    RunSeconds(4.0);
    // This replaces the request made four seconds earlier, whose wait would end at second 5.
    // Nothing may arrive by second 8; the new wait ends at 9, just before the check at 9.1. The
    // replaced request gets no answer.
    ShowVideo();
    RunSeconds(4.0);
    EXPECT_THAT(codes, IsEmpty());
    RunSeconds(1.1);
    EXPECT_THAT(codes, ElementsAre(Code::TIME_OUT));
}

TEST_F(AdsTest, TheSkipCheatWorksInDeveloperBuildsOnly) {
    Boot();
    AdsHelper::RewardedVideo::SetIsOnSkippedCheat(true);
    Offer();
    Watch(0.0);
    // The same cheat now takes effect: the answer is true inside the call, and no service hears of
    // it. The calls recorded so far are cleared first to prove that.
    Build()._dev = true;
    TakeCalls();
    Offer();
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(AdsTest, FailedInterstitialLoadsBackOffUpToAMinute) {
    std::vector<int> gaps;
    double failedAt = 0.0;
    Script(Format::Interstitial).load = Outcome::Fails;
    // Subscribed before `Boot` so that the very first failure is heard.
    Kits::Current().mediation->NotificationsOf(Format::Interstitial).OnLoadFailed += [&](const Mediation::Error&) {
        // The exchange stores this failure's time and gives back the previous one, so each entry
        // is the gap between two failures. The gaps double up to 64 and then stay there; together
        // they fill the 190 seconds.
        gaps.push_back(Math::RoundToInt(Time::Now() - std::exchange(failedAt, Time::Now())));
    };
    Boot();
    RunSeconds(190.0);
    EXPECT_THAT(gaps, ElementsAre(0, 2, 4, 8, 16, 32, 64, 64));
}

TEST_F(AdsTest, AWaitingInterstitialIsShownIfItLoadsInTimeAndGivenUpOtherwise) {
    Script(Format::Interstitial).load = Outcome::NeverAnswers;
    Boot();
    ShowInterstitial();
    // Just past the five seconds that a request waits for its ad.
    RunSeconds(5.1);
    EXPECT_THAT(answers, ElementsAre(false));

    Script(Format::Interstitial).load = Outcome::Succeeds;
    ShowInterstitial();
    Watch();
    // Time enough for a late second answer to show itself, and for the next ad to be loaded.
    RunSeconds(10.0);
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_TRUE(AdManager::IsInterstitialReady());
}

TEST_F(AdsTest, InterstitialsKeepToTheirIntervalAndTheirWindow) {
    Boot();
    EXPECT_FALSE(AdManager::CheckInterstitial(1)) << "The game ships with them off";
    AllowInterstitials("0", "60;2");
    EXPECT_FALSE(AdManager::CheckInterstitial(0));
    EXPECT_TRUE(AdManager::CheckInterstitial(1)) << "The very first needs no interval";
    EXPECT_FALSE(AdManager::CheckInterstitial(1)) << "The interval is never under five seconds";
    // Exactly the minimum interval, which applies although the config asks for 0.
    MoveClock(5.0);
    for (const bool passes : {true, true, false}) {
        EXPECT_EQ(AdManager::CheckInterstitial(1), passes);
    }
    // 5 + 56 = 61 seconds after the first pass, the window of 60 is over.
    MoveClock(56.0);
    EXPECT_TRUE(AdManager::CheckInterstitial(1));

    AllowInterstitials("0", "60");
    // The long pause rules out the interval and the old window as reasons for the refusal.
    MoveClock(100.0);
    EXPECT_FALSE(AdManager::CheckInterstitial(1));
}

TEST_F(AdsTest, TheGameGoesOnAfterAnInterstitialWhateverBecomesOfIt) {
    Boot();
    AllowInterstitials("0", "60;9");
    int continued = 0;
    const auto show = [&continued] {
        AdsHelper::Interstitial::Show(EInterstitialPlacement::Unknown, [&continued] { ++continued; });
    };
    TakeCalls();
    show();
    Watch();
    EXPECT_EQ(continued, 1);
    EXPECT_THAT(TakeCalls("ADFN_"), AllOf(SizeIs(12), Contains(HasSubstr("ADFN_ISC_E"))));

    // With ads removed the game continues inside the call, and nothing is reported.
    AdsHelper::Interstitial::SetHasNoAds(true);
    show();
    EXPECT_EQ(continued, 2);
    EXPECT_THAT(TakeCalls(), IsEmpty());

    AdsHelper::Interstitial::SetHasNoAds(false);
    Script(Format::Interstitial).display = Outcome::NeverAnswers;
    // Gets past the minimum interval; a refusal would let the game continue at once and the
    // display would never be tried.
    MoveClock(10.0);
    show();
    RunSeconds(29.9);
    EXPECT_EQ(continued, 2);
    RunSeconds(0.2);
    // The cancel comes just after the 30 seconds are over. However the two fall together, the game
    // may continue only once.
    AdManager::CancelInterstitial();
    RunSeconds(1.0);
    EXPECT_EQ(continued, 3);
}

TEST_F(AdsTest, AHiddenBannerComesBackWhereItWas) {
    Boot();
    // Showing a banner that was never loaded is an error, not a silent no-op.
    AdsHelper::Banner::Show();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("AdsHelper_Banner.Show")));
    AdsHelper::Banner::Load(EBannerPosition::Bottom);
    // The second round shows that hiding does not lose the position: the lower edge is at 0 again.
    for (int round = 0; round < 2; ++round) {
        AdsHelper::Banner::Show();
        RunFrames(3);
        const Node* banner = Scenes::FindNode("Banner");
        ASSERT_TRUE(banner != nullptr && banner->IsActiveSelf());
        EXPECT_EQ(banner->Child(0).GetRect()->ScreenRect().min.y, 0.0f);
        AdsHelper::Banner::Hide();
        RunFrames();
        EXPECT_EQ(Scenes::FindNode("Banner"), nullptr);
    }
}

TEST_F(AdsTest, TheTestPanelOpensOnceAndLogsWhatItTried) {
    Boot();
    AdTestUI::Create();
    // The second call must not put another panel on top of the first.
    AdTestUI::Create();
    ASSERT_THAT(Scenes::FindAll<AdTestUI>(), SizeIs(1));
    RunSeconds(0.5);
    Tap("BTN_Rewarded");
    Watch();
    EXPECT_EQ(Scenes::FindFirst<AdTestUI>()->_log->GetText(),
              "\nAdManager.ShowRewardedVideo\nAdManager.ShowRewardedVideo.onComplete : REWARED");
    Tap("BTN_Close");
    EXPECT_THAT(Scenes::FindAll<AdTestUI>(), IsEmpty());
}

TEST_F(AdsTest, ClicksAndRevenueReachAnalyticsOnlyWhenThereAreAny) {
    Boot();
    Offer();
    Watch();
    EXPECT_THAT(TakeCalls("revenue"), IsEmpty());

    // Assigning a whole script sets the fields that are not named back to their defaults.
    Script(Format::Rewarded) = {.isClicked = true, .revenue = 0.25};
    Offer();
    Watch();
    EXPECT_THAT(
        TakeCalls("local-rewarded"),
        IsSupersetOf(
            {R"(app-analytics ad_impression {"ad_platform":"applovin","ad_source":"Local","ad_unit_name":"local-rewarded",)"
             R"("ad_format":"placeholder","currency":"USD","value":0.25,"revenue":0.25})",
             R"(attribution TrackAdRevenue {"source":"applovin_max_sdk","revenue":0.25,"currency":"USD","network":"Local",)"
             R"("unit":"local-rewarded","placement":"GoldRV"})",
             R"(app-analytics ad_rewarded {"action":"click","placement":"local-rewarded","is_first":0})"}));
}

}  // namespace
}  // namespace Quillfen
