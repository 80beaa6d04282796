/*
 * Drives the quest chain by reporting events and pressing the panel's buttons, then checks
 * progress, rewards and what the panel shows. Events go through GlobalEventManager, which lets a
 * test achieve a quest without playing it, and SkipTo jumps along the main chain. Several tests
 * kill the game moments after a deed and start it again, to prove that the deed was stored
 * promptly. Expected balances are worked out before the reward is claimed, because afterwards the
 * payment is already included.
 */
#include <set>

#include "battle/AbilityManager.h"
#include "content/tutorial/Villagers.h"
#include "data/statics/EnemyData.h"
#include "foundation/currency/CurrencyParticle.h"
#include "gear/GearTest.h"
#include "meta/quests/MainQuestView.h"
#include "meta/quests/QuestManager.h"
#include "meta/quests/QuestPanelView.h"
#include "meta/quests/QuestPopupView.h"
#include "runtime/GlobalEventManager.h"

namespace Zentoria {
namespace {

class QuestTest : public GearTest {
protected:
    using Happening = E_GlobalEventType;
    enum QuestId { DaggerQuest = 1, SlimeQuest = 2, TalkQuest = 21, CaptainsQuest = 500, StoryQuest = 900 };
    static constexpr Vec3 CaptainSpot{-4, 0, 7};
    static constexpr Vec3 ElderSpot{-14, 0, 7};

    QuestTest() {
        // The former furnish is copied into the capture, because the member is being replaced by
        // this very lambda: calling the member from here would never end. The camp is laid out
        // first, then the two villagers are added to it.
        furnish = [camp = furnish](Node& yard) {
            camp(yard);
            Content::AddCaptain(yard, CaptainSpot);
            Content::AddElder(yard, ElderSpot);
        };
    }

    static QuestPanelView& Panel() { return *ViewManager::GetView<QuestPanelViewList>()->_questPanelView; }
    static QuestInstancePtr Active(int id) { return QuestManager::GetActiveQuestInstance(id); }
    // Reports the kills as events, so no enemy has to be present or fought.
    static void Slay(int enemyId, int count = 1) {
        GlobalEventManager::AddEventCount(Happening::Kill_SpecificEnemy, count, enemyId);
    }
    // Completes the main quests that come before the given one, which is then the active one. The
    // wait lets the panel catch up.
    void SkipTo(int id) {
        QuestManager::SetSkipCamera(true);
        QuestManager::CheatCompleteUntil(id);
        Wait(4.0);
    }
};

TEST_F(QuestTest, ASideQuestTakenJustBeforeACrashStillCountsAsReceived) {
    constexpr int captainsQuest = 500;
    EarlierRun([&] {
        WaitUntilIdle();
        QuestManager::ReceiveQuest(captainsQuest);
        Wait(0.1);
        Kill();
    });
    Begin();
    EXPECT_EQ(GlobalEventManager::GetEventAccumulativeCount(E_GlobalEventType::Quest_Receive, captainsQuest), 1);
}

TEST_F(QuestTest, ProgressSurvivesARestartAndTheRewardIsPaidOnce) {
    // The enemy's id is read from the quest's own row, so the test follows the data.
    const auto slime = [] { return QuestData::Get(SlimeQuest)->Condition_Param; };
    EarlierRun([&] {
        WaitUntilIdle();
        SkipTo(SlimeQuest);
        Slay(slime(), 2);
        // A different enemy must not count, so the progress stays at 2 of 3 and completing the
        // quest is refused.
        Slay(slime() + 1);
        EXPECT_FALSE(QuestManager::TryCompleteQuest(SlimeQuest));
    });
    Begin();
    EXPECT_TRUE(Shows("Defeat 3 Slimes"));
    EXPECT_TRUE(Shows("2/3"));
    Shot("quest_panel");

    Slay(slime());
    Wait(0.5);
    Shot("quest_done");
    const QuestInstancePtr quest = Active(SlimeQuest);
    const std::int64_t paid = Owned(Stackable_Gold) + quest->Reward_Count();
    Press({"BTN_Complete"});
    EXPECT_EQ(Owned(Stackable_Gold), paid);
    EXPECT_EQ(Panel().QuestID(), quest->NextID());

    // Neither completing the finished quest again nor receiving it again may succeed, and the gold
    // stays as it was.
    EXPECT_FALSE(QuestManager::TryCompleteQuest(SlimeQuest));
    EXPECT_EQ(QuestManager::ReceiveQuest(SlimeQuest), nullptr);
    EXPECT_EQ(Owned(Stackable_Gold), paid);
}

TEST_F(QuestTest, TheRewardsFlyOutFromUnderTheNextQuestsTitle) {
    Begin();
    // Reporting an equipped weapon achieves the first quest, so its reward can be claimed.
    GlobalEventManager::AddEventCount(Happening::Weapon_Equip);
    Wait(0.5);
    Tap("BTN_Complete");
    const Node& title = Panel().TMP_Desc->GetNode();
    int flying = 0;
    // Twelve samples, five frames apart, catch the icons at different points of their flight.
    for (int frame = 0; frame < 60; frame += 5) {
        for (const CurrencyParticle* icon : Scenes::FindAll<CurrencyParticle>()) {
            const Node& node = icon->GetNode();
            if (Interface::IsVisible(node)) {
                ++flying;
                // An icon covers the title if their rectangles overlap and the title is drawn
                // before it. Passing beneath the title is allowed.
                EXPECT_FALSE(Interface::VisibleScreenRect(node).Overlaps(Interface::VisibleScreenRect(title)) &&
                             IsDrawnBefore(title, node))
                    << "a reward covers the title at frame " << frame;
            }
        }
        Game().RunFrames(5);
    }
    // Without a visible icon the loop would check nothing and the test would pass for no reason.
    EXPECT_GT(flying, 0) << "no reward flew";
}

TEST_F(QuestTest, ACrashRightAfterTheDeedKeepsTheQuestAchieved) {
    EarlierRun([this] {
        WaitUntilIdle();
        GlobalEventManager::AddEventCount(Happening::Weapon_Equip);
        Game().RunFrames(3);
        Kill();
    });
    Begin();
    EXPECT_TRUE(Panel().IsCompleted());
    Press({"BTN_Complete"});
    EXPECT_TRUE(QuestManager::IsQuestCompleted(DaggerQuest));
}

// Levels and slots are saved at once. Counted only loosely, a purchase would be lost to a crash, and a quest that asks
// for it would then ask for one more: a level that the first land cannot pay for, or a slot beyond the last.
TEST_F(QuestTest, PurchasesJustBeforeACrashStillCountForTheQuestsThatAskForThem) {
    constexpr int healthQuest = 20;
    constexpr int trainings = 5;
    constexpr int slots = 6;
    EarlierRun([this] {
        WaitUntilIdle();
        for (int training = 0; training < trainings; ++training) {
            AbilityManager::IncreaseAbilityLevel(E_AbilityType::Hp);
        }
        // A single call unlocks several slots, and the event count must equal the number of slots,
        // not the number of calls.
        WeaponManager::SetUnlockedSlotCount(slots);
        Game().RunFrames(3);
        Kill();
    });
    Begin();
    ASSERT_EQ(AbilityManager::GetAbilityLevel(E_AbilityType::Hp), trainings);
    ASSERT_EQ(WeaponManager::UnlockedSlotCount(), slots);
    EXPECT_EQ(GlobalEventManager::GetEventAccumulativeCount(Happening::Upgrade, Enum::ToInt(E_AbilityType::Hp)),
              trainings);
    EXPECT_EQ(GlobalEventManager::GetEventAccumulativeCount(Happening::UnlockWeaponSlot, 0), slots);
    // The quest comes up long after the trainings, yet it must be achieved on arrival, because it
    // looks at the accumulated count.
    SkipTo(healthQuest);
    ASSERT_TRUE(Active(healthQuest));
    EXPECT_TRUE(Active(healthQuest)->IsAchieved());
}

TEST_F(QuestTest, TheCaptainsQuestBorrowsThePanelAndGivesItBack) {
    Begin();
    SkipTo(TalkQuest);
    Shot("quest_captain");
    WalkTo(CaptainSpot);
    Wait(0.6);
    ASSERT_TRUE(IsOpen<QuestPopupView>());
    Shot("quest_popup");
    Press({"BTN_Confirm"});

    // Talking to him has completed the main quest from within the walk over its listeners.
    EXPECT_TRUE(QuestManager::IsQuestCompleted(TalkQuest));
    const int bossQuest = QuestManager::GetActiveQuestId(E_QuestType::Main);
    EXPECT_EQ(Panel().QuestID(), bossQuest);
    // These kills fulfil the captain's quest while the panel shows the main quest, whose state
    // must not change.
    GlobalEventManager::AddEventCount(Happening::Kill, Active(CaptainsQuest)->Condition_Count());
    EXPECT_FALSE(Panel().IsCompleted()) << "It followed a quest that it no longer shows";

    // He has to leave and come back for the captain's popup to open again, this time to hand over
    // the reward.
    WalkTo(StartPoint);
    WalkTo(CaptainSpot);
    Wait(0.6);
    const std::int64_t paid = Owned(Stackable_Gem) + Active(CaptainsQuest)->Reward_Count();
    Press({"BTN_Confirm"});
    EXPECT_EQ(Owned(Stackable_Gem), paid);
    EXPECT_TRUE(Panel().GetNode().IsActiveSelf());
    EXPECT_EQ(Panel().QuestID(), bossQuest);
}

TEST_F(QuestTest, EachBossGivesItsStoneOnceAndTheLastEndsTheStory) {
    EarlierRun([this] {
        WaitUntilIdle();
        QuestManager::ReceiveQuest(StoryQuest);
        // Receiving the story quest must not push the current main quest off the panel.
        EXPECT_EQ(Panel().QuestID(), DaggerQuest);
        Slay(QuestManager::MainQuestBossIDList.front());
        Wait(1.0);
        EXPECT_TRUE(Shows("1/3"));
        Shot("quest_stones");
    });
    Begin();
    EXPECT_EQ(QuestManager::GetMainQuestClearCount(), 1);
    // The same boss again, now in a new session: his stone is already counted, so the story view
    // stays closed.
    Slay(QuestManager::MainQuestBossIDList.front());
    EXPECT_FALSE(IsOpen<MainQuestView>());

    const std::int64_t paid = Owned(Stackable_Gem) + Active(StoryQuest)->Reward_Count();
    // The count stood at 1 of 3, yet the last boss in the list completes the story and pays its
    // reward at once.
    Slay(QuestManager::MainQuestBossIDList.back());
    EXPECT_TRUE(IsOpen<MainQuestView>());
    EXPECT_EQ(Owned(Stackable_Gem), paid);
}

TEST_F(QuestTest, EveryQuestOfTheChainHasItsWordsAndPicturesAndThePanelGoesAfterTheLast) {
    Begin();
    QuestManager::SetSkipCamera(true);
    std::set<int> shown;
    // Ends when the active main id no longer has an instance, which is the state after the last
    // quest.
    while (const QuestInstancePtr quest = Active(QuestManager::GetActiveQuestId(E_QuestType::Main))) {
        SCOPED_TRACE(quest->ID());
        shown.insert(quest->ID());
        // A brace left in the text would be a placeholder that was never filled in.
        EXPECT_EQ(Panel().TMP_Desc->GetText().find('{'), std::string::npos);
        EXPECT_NE(quest->ConditionTypeIcon(), nullptr);
        EXPECT_NE(quest->RewardTypeIcon(), nullptr);
        QuestManager::CheatCompleteUntil(quest->NextID());
    }
    EXPECT_FALSE(Panel().GetNode().IsActiveSelf());
    // Built from the data rather than from the walk, so a main quest that no other leads to shows
    // up as a difference.
    std::set<int> chain;
    for (const QuestData* row : QuestData::GetAllData()) {
        if (row->Quest_Type_Enum == E_QuestType::Main) {
            chain.insert(row->id);
        }
    }
    EXPECT_EQ(shown, chain) << "Not every main quest came up in turn";
}

}  // namespace
}  // namespace Zentoria
