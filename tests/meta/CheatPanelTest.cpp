/*
 * Operates the developer's cheat panel as a user would and checks that its buttons and typed
 * values reach the game's managers. Most tests launch the game, call Open to reveal the panel and
 * pick a tab, then tap or Apply a value. The rest call the helpers behind the panel directly: the
 * damage meter, the memory text and the scene picture.
 */
#include "battle/AbilityManager.h"
#include "data/currency/UserCurrencyManager.h"
#include "data/statics/MilestonePresetData.h"
#include "engine/core/Files.h"
#include "foundation/debug/ScreenShotUtil.h"
#include "gear/weapons/WeaponManager.h"
#include "meta/cheats/CheatView.h"
#include "meta/cheats/DPSManager.h"
#include "meta/cheats/DebugProgressView.h"
#include "meta/cheats/MemoryHelper.h"
#include "play/PlayTest.h"
#include "runtime/TimeManager.h"
#include "runtime/views/ViewManager.h"

namespace Zentoria {
namespace {

constexpr auto Gold = E_StackableItemType::Stackable_Gold;

class CheatPanelTest : public PlayTest {
protected:
    // Options have to be set before Launch, so the build kind is chosen here; the release test
    // switches it back before launching.
    CheatPanelTest() { options.developerBuild = true; }

    static CheatView& Panel() { return *ViewManager::GetView<CheatView>(); }

    void Open(std::string_view tab) {
        // The panel opens on two quick taps. The second of waiting beforehand keeps the pair apart
        // from earlier taps, and an open panel goes straight to the tab.
        if (!Panel().Visible()) {
            Wait(1.0);
            Tap("BTN_CheatOn");
            Tap("BTN_CheatOn");
            Wait(0.5);
        }
        Tap(fmt::format("Tab{}", tab));
        Wait(0.1);
    }

    void Apply(std::string_view field, std::int64_t value) {
        Tap(field);
        Do(fmt::format("type {}", value));
        Tap("BTN_Apply");
    }
};

TEST_F(CheatPanelTest, NothingOfItShowsInARelease) {
    options.developerBuild = false;
    Launch();
    EXPECT_FALSE(ViewManager::HasView<CheatView>());
    EXPECT_FALSE(Shows("[FPS]"));
    EXPECT_FALSE(Shows("DPS/"));
}

TEST_F(CheatPanelTest, SlowTapsDoNotOpenIt) {
    Launch();
    for (int tap = 0; tap < 2; ++tap) {
        // At 0.6 seconds apart, the two taps must not count as a pair.
        Wait(0.6);
        Tap("BTN_CheatOn");
    }
    EXPECT_FALSE(Panel().Visible());
}

TEST_F(CheatPanelTest, PlayGoesOnFromALatePreset) {
    Launch();
    Do("play quest 22");
    const MilestonePresetData& preset = *MilestonePresetData::GetAllData().back();
    Open("Preset");
    Tap(fmt::format("Preset{}", preset.id));
    EXPECT_EQ(UserCurrencyManager::Level(), preset.LV_Player);
    EXPECT_EQ(AbilityManager::GetAbilityLevel(E_AbilityType::HPRegen), preset.LV_HPRegen);
    ASSERT_EQ(WeaponManager::SubWeaponCount(), 5);
    // Slots count from 0 and the preset's weapons from 1, so slot 5, the last of five sub weapons
    // beside the main one, has the level of weapon 6.
    EXPECT_EQ(WeaponManager::GetWeaponStatusAtSlotIndex(5)->Level(), preset.WeaponLevel_6);

    Open("Util");
    // The meter is switched on before the next quest is played, so that the fight gives it hits to
    // show.
    Tap("BTN_CheckDPS");
    Tap("BTN_Close");
    Do("play quest 23");
    EXPECT_TRUE(Shows("DPS/10s"));
    EXPECT_GT(DPSManager::DPS_10Sec(), 0);
}

TEST_F(CheatPanelTest, TypedValuesReachTheGame) {
    Launch();
    Open("Quest");
    Apply("LastClearId", 10);
    EXPECT_EQ(State()["quest"], 10);

    Open("Player");
    // The currency is selected before the amount is applied; entry 1 is the gold that the check
    // reads.
    Panel()._dropDownCurrencyUp->SetValue(1);
    const std::int64_t before = UserCurrencyManager::GetStackableItemAmount(Gold);
    // Too large for 32 bits, so a narrower type anywhere on the way would show.
    Apply("AddAmount", 5'000'000'000);
    EXPECT_EQ(UserCurrencyManager::GetStackableItemAmount(Gold), before + 5'000'000'000);

    Open("Gacha");
    Apply("SmithyLevel", 3);
    EXPECT_EQ(UserCurrencyManager::SmithyCurLevel(), 3);

    Open("Weapon");
    Apply("WeaponId0", 1001);
    EXPECT_TRUE(WeaponManager::IsEquippingMainWeapon());
    // Typing 0 as the weapon id empties the slot.
    Apply("WeaponId0", 0);
    EXPECT_FALSE(WeaponManager::IsEquippingMainWeapon());
}

TEST_F(CheatPanelTest, UtilitiesSwitchSpeedFeaturesAndReadouts) {
    Launch();
    Open("Util");
    // Each tap moves one step on from normal speed, and the fourth comes round to 1.0 again.
    for (const float speed : {1.5f, 2.0f, 3.0f, 1.0f}) {
        Tap("BTN_ChangeTime");
        EXPECT_EQ(TimeManager::GameSpeed(), speed);
    }
    Tap("BTN_ContentsOpen");
    Tap("BTN_CheckFPS");
    Wait(1.1);
    EXPECT_TRUE(Shows("AVG: 60.0"));
    EXPECT_TRUE(Shows("Total Memory: "));
    Tap("BTN_CheckFPS");
    EXPECT_FALSE(Shows("[FPS]"));
    Common::DebugProgressView::SetProgress(0.425f);
    EXPECT_TRUE(Shows("42.5%"));
}

TEST_F(CheatPanelTest, PlayTimeKeepsItsHours) {
    // 3723.9 seconds are 1 hour, 2 minutes and 3 seconds, with the fraction dropped. Hours are not
    // wrapped at a day and may take three digits.
    EXPECT_EQ(CheatView::PlayTimeText(3723.9), "01:02:03");
    EXPECT_EQ(CheatView::PlayTimeText(100 * 3600), "100:00:00");
}

TEST_F(CheatPanelTest, AWipeIsNotUndoneByTheSavesAtQuit) {
    EarlierRun([this] {
        Do("play quest 5");
        Open("Util");
        Tap("BTN_GetMoney");
        // The wipe is the last act of the run, so whatever is saved while quitting comes after it
        // and must not bring back the quest or the gold.
        Panel().BTN_ResetAll->OnClick();
    });
    Launch();
    EXPECT_EQ(State()["quest"], 1);
    EXPECT_EQ(UserCurrencyManager::GetStackableItemAmount(Gold), 0);
}

TEST_F(CheatPanelTest, TheHiddenDamageMeterForgetsOldHits) {
    Launch();
    // Hits land 6 seconds apart. At the third, the first is 12 seconds old and already dropped
    // before UpdateList is called; the second, 6 seconds old, still counts for ten seconds: 20 +
    // 300 = 320.
    for (const int damage : {1, 20, 300}) {
        Game().MoveWallClock(6.0);
        DPSManager::RegistDamage(damage);
    }
    EXPECT_EQ(DPSManager::RecordCount(), 2u);
    DPSManager::UpdateList();
    EXPECT_EQ(DPSManager::DPS_Sec(), 300);
    EXPECT_EQ(DPSManager::DPS_10Sec(), 320);
}

TEST(MemoryHelperTest, PicksTheUnit) {
    EXPECT_EQ(MemoryHelper::FormatBytes(-1), "Invalid Value");
    // Units step by 1024: 1023 stays in whole bytes, and 1536 / 1024 gives 1.50 KB.
    EXPECT_EQ(MemoryHelper::FormatBytes(1023), "1023 B");
    EXPECT_EQ(MemoryHelper::FormatBytes(1536), "1.50 KB");
    EXPECT_EQ(MemoryHelper::FormatBytes(std::int64_t{3} << 30), "3.00 GB");
}

TEST_F(CheatPanelTest, ASceneShotIsWrittenAndGivesTheCameraBack) {
    Launch();
    Camera* camera = Camera::Main();
    ScreenShotUtil::SaveScene("", "shot", camera, 256);
    EXPECT_EQ(TakeErrors().size(), 1u);
    ScreenShotUtil::SaveScene((Files::DataFolder() / "new/").string(), "shot", camera, 256);
    EXPECT_TRUE(Files::Exists(Files::DataFolder() / "new/shot.png"));
    // Taking the picture must leave the same camera as the main one.
    EXPECT_EQ(Camera::Main(), camera);
}

}  // namespace
}  // namespace Zentoria
