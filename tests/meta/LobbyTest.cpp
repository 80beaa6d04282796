/*
 * Uses the lobby's menus, toasts, popups and warnings and checks what the screen shows afterwards.
 * Buttons are reached by name, while hit points, cargo and unlocks are set directly through the
 * hunter and the managers to reach a state quickly. Waits separate an action from its check where
 * the interface needs time, and a check without a wait means that the change must show at once.
 * EarlierRun followed by Begin tests what is carried over to the next session.
 */
#include "data/statics/SkillData.h"
#include "gear/GearTest.h"
#include "meta/lobby/InfoToastView.h"
#include "meta/lobby/LobbySideMenuButtons.h"
#include "meta/lobby/PlayerInfoPopupView.h"
#include "meta/lobby/PlayerLowHPWarningView.h"
#include "meta/lobby/SkillInfoToastView.h"
#include "meta/lobby/UI_MenuButton_Portal.h"

namespace Zentoria {
namespace {

using LobbyTest = GearTest;

TEST_F(LobbyTest, ALockedMenuSaysWhatOpensItAndStaysOpenAfterwards) {
    EarlierRun([this] {
        WaitUntilIdle();
        Tap("BTN_AbilityLocked");
        Wait(0.3);
        EXPECT_TRUE(Shows("建造营地！"));
        Shot("lobby_locked");
        Wait(1.0);
        EXPECT_FALSE(Shows("建造营地！"));

        OnBoardingManager::Instance().TryOpenContents(E_OpenContentsType::OpenAbility);
        Wait(0.8);
        EXPECT_TRUE(Shows("Character Ability"));
        Shot("lobby_unlock");
    });
    Begin();
    // In the new session the button answers to its unlocked name, which shows that the unlock was
    // saved. The page it opens takes the place of the side menu until it is closed.
    Press({"BTN_Ability"});
    EXPECT_FALSE(IsOpen<LobbySideMenuButtons>());
    Press({"BTN_Close"});
    EXPECT_TRUE(IsOpen<LobbySideMenuButtons>());
}

TEST_F(LobbyTest, ALockedMenusWordsCoverNoOtherButtonOrLabel) {
    Launch();
    WaitUntilIdle();
    // Opening these two brings further buttons onto the screen that the words might cover.
    for (const auto contents : {E_OpenContentsType::OpenCargo, E_OpenContentsType::OpenWorldMap}) {
        OnBoardingManager::Instance().TryOpenContents(contents);
    }
    Wait(3.0);
    constexpr int bubbleMargin = 12;  ///< Pixels from the words to the edge of their bubble, about.
    // A rectangle is x, y, width, height, and two overlap if their ranges meet on both axes. Words
    // at x 100 with width 50 and margin 12 span 88 to 162, so a neighbour that starts at 162 only
    // touches them and does not count.
    const auto overlaps = [](const Json& a, const Json& b, int margin) {
        const auto range = [](const Json& rect, int axis, int grow) {
            return std::pair(rect[axis].get<int>() - grow, rect[axis].get<int>() + rect[axis + 2].get<int>() + grow);
        };
        for (const int axis : {0, 1}) {
            const auto [from, to] = range(a, axis, margin);
            const auto [otherFrom, otherTo] = range(b, axis, 0);
            if (to <= otherFrom || otherTo <= from) {
                return false;
            }
        }
        return true;
    };
    for (const auto* locked : {"BTN_WeaponLocked", "BTN_ForgeLocked", "BTN_CostumeLocked"}) {
        Tap(locked);
        Wait(0.5);
        const Json widgets = Do("ui")["widgets"];
        const auto words = std::ranges::find_if(
            widgets, [](const Json& widget) { return widget.value("text", "").find("建造") != std::string::npos; });
        ASSERT_NE(words, widgets.end()) << locked;
        for (const Json& other : widgets) {
            // Compared by address, so that the words are not tested against themselves. Widgets
            // without width cover nothing and are passed over.
            if (&other != &*words && other["rect"][2] > 0) {
                EXPECT_FALSE(overlaps((*words)["rect"], other["rect"], bubbleMargin))
                    << (*words)["text"] << " covers " << other["name"] << " " << other.value("text", "");
            }
        }
        // The bubble must be gone before the next tap, or the search would find the old words
        // again.
        Wait(2.0);
    }
}

TEST_F(LobbyTest, ThePortalButtonComesWithAFullCargoAndThenCoolsDown) {
    BeginWithMenus();
    Install(BonfireId);
    Install(PortalId);
    Wait(5.0);
    // Moving him back to the start gives the later distance checks a known origin, and the full
    // cargo is what calls for the portal button.
    const auto fillCargo = [this] {
        Hunter().ForceMove(StartPoint);
        Wait(1.0);
        UserCurrencyManager::AddStackableItem_Cargo(Stackable_Wood, UserCurrencyManager::MaxCargo());
        Wait(0.5);
    };
    fillCargo();
    Shot("lobby_portal");
    Press({"BTN_Portal"});
    EXPECT_TRUE(RunUntil([] { return DistanceTo(PortalPoint) < 3.0f; }, 6));
    Wait(3.0);

    // Emptying and refilling the cargo repeats the conditions of the first trip, so the cooldown
    // is what is left to keep him at the start.
    UserCurrencyManager::ClearAllStackableItem_Cargo();
    fillCargo();
    Shot("lobby_portal_cooling");
    Press({"BTN_Portal"});
    Wait(5.0);
    EXPECT_LT(DistanceTo(StartPoint), 1.0f);
}

TEST(PortalCountdown, MinutesAreRoundedDown) {
    // The text reads one second more than the time left: 100 s is 1 min 40 s and gives "1m 41s",
    // and 60 s gives "1m 1s". Below one minute the minutes are left out, so 30 s gives "31s".
    for (const auto& [seconds, text] : {std::pair{100, "1m 41s"}, {60, "1m 1s"}, {30, "31s"}}) {
        EXPECT_EQ(UI_MenuButton_Portal::CountdownText(DateTime().AddSeconds(seconds) - DateTime()), text);
    }
}

TEST_F(LobbyTest, TheWarningShowsWhileHeIsBadlyHurt) {
    Begin();
    const CanvasGroup& warning = *ViewManager::GetView<PlayerLowHPWarningView>()->_canvasGroup;
    // The division rounds down. With 100 hit points the edge is 40, where the warning shows, and
    // at 41 it does not.
    const std::int64_t edge = Hunter().MaxHp() * 2 / 5;  // The most that counts as badly hurt.
    Hunter().SetHp(Hunter().MaxHp() / 10);
    Wait(0.3);
    EXPECT_EQ(warning.Alpha(), 1.0f);
    Shot("lobby_hurt");
    Hunter().HealFullHp();
    EXPECT_EQ(warning.Alpha(), 0.0f);
    // The warning is switched on again before the last step, so that 0 hit points must turn it off
    // by itself. No time passes between setting and checking.
    for (const auto& [hp, alpha] : {std::pair{edge, 1.0f}, {edge + 1, 0.0f}, {edge, 1.0f}, {0, 0.0f}}) {
        Hunter().SetHp(hp);
        EXPECT_EQ(warning.Alpha(), alpha) << hp << " of " << Hunter().MaxHp();
    }
}

TEST_F(LobbyTest, TheSkillToastStaysOnTheScreenAndPopupsCloseAgain) {
    BeginWithMenus();
    const auto skills = DataBase::GetValues<SkillData>();
    // Needs a skill in the data that is no basic attack and names an icon.
    const SkillData* skill = *std::ranges::find_if(
        skills, [](const SkillData* row) { return !row->IsBasicAttack && !row->IconSprite.empty(); });
    const RectTransform& frame = *ViewManager::GetView<SkillInfoToastView>()->RTF_Frame;
    // One point low on the left and one high on the right, which push the frame towards the left,
    // right and upper edges that are checked below.
    for (const Vec3& corner : {Vec3(-340, -400, 0), Vec3(340, 460, 0)}) {
        ViewManager::ShowView<SkillInfoToastView>({}, corner, skill);
        Wait(0.3);
        Shot(corner.x < 0 ? "lobby_skill_low" : "lobby_skill_high");
        EXPECT_GE(frame.ScreenRect().min.x, 0.0f);
        EXPECT_LE(frame.ScreenRect().max.x, options.size.x);
        EXPECT_LE(frame.ScreenRect().max.y, options.size.y);
        Press({"BTN_Dimmed"});
    }

    Arm();
    Wait(3.0);
    ViewManager::ShowView<PlayerInfoPopupView>();
    Wait(0.5);
    EXPECT_TRUE(Shows("Total power"));
    Shot("lobby_hunter");
    Press({"BTN_Close"});
    EXPECT_FALSE(Shows("Total power"));
}

TEST_F(LobbyTest, ATutorialFlagSurvivesACrash) {
    EarlierRun([this] {
        WaitUntilIdle();
        OnBoardingManager::SetFirstGachaDone(true);
        // Three frames are all that lies between the change and the kill, so the flag cannot rely
        // on a later save.
        Game().RunFrames(3);
        Kill();
    });
    Begin();
    EXPECT_TRUE(OnBoardingManager::FirstGachaDone());
}

}  // namespace
}  // namespace Zentoria
