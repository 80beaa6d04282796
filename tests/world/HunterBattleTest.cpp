/*
 * Plays the hunter's battles in a test yard: hunting on his own, holding weapons through costume
 * changes, growing stronger and opening stages. The hunting tests share a start that lays a slime
 * group and arms him, then put him among the slimes and release the stick, because it is a release
 * that lets auto mode begin. The stage test instead scores kills in an earlier run and launches
 * again to see what was kept.
 */
#include "battle/AbilityManager.h"
#include "battle/weapons/Weapon.h"
#include "content/units/SpawnGroups.h"
#include "data/currency/UserCurrencyManager.h"
#include "data/statics/CostumeData.h"
#include "data/statics/EnemyData.h"
#include "data/statics/EnemySpawnGroupData.h"
#include "data/statics/StageData.h"
#include "data/statics/WeaponData.h"
#include "gear/weapons/WeaponManager.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "play/YardTest.h"
#include "runtime/GlobalEventManager.h"
#include "runtime/TimeManager.h"
#include "runtime/camera/CameraManager.h"
#include "world/characters/enemies/Enemy.h"
#include "world/characters/enemies/EnemySpawnGroup.h"
#include "world/characters/player/PreviewPlayer.h"
#include "world/world/WorldManager.h"

namespace Zentoria {
namespace {

class HunterBattleTest : public YardTest {
protected:
    // Both the centre of the slimes' area and the spot he is moved to, so he starts inside the
    // area whatever its radius.
    static constexpr Vec3 Meadow{-16.0f, 0.0f, 4.0f};

    /// Starts with an armed hunter and a group of slimes some way off, in an area of that radius.
    void BeginHunt(float radius = 5.0f) {
        furnish = [this, radius](Node& yard) {
            slimes = Content::PlaceSpawnGroup(yard, {.key = EnemySpawnGroupData::CH1_Spawn_Slime_2,
                                                     .enemy = EnemyData::CH1_Slime_2,
                                                     .position = Meadow,
                                                     .count = 4,
                                                     .radius = radius});
        };
        Begin();
        Arm();
    }

    /// Puts him into the slimes' area, lets go of the joystick, and waits.
    void LoiterInTheMeadow() {
        Hunter().ForceMove(Meadow);
        Push(Math::Right, 0.1);
        // The extra tenth of a second lets the wait run out before the caller looks at his mode.
        Wait(Player::AUTOMODE_ENTER_WAITTIME + 0.1);
    }

    static std::int64_t Kills() { return GlobalEventManager::GetEventAccumulativeCount(E_GlobalEventType::Kill); }

    Ref<EnemySpawnGroup> slimes;
};

TEST_F(HunterBattleTest, LeftAloneHeClearsTheGroupOnceTheBonfireStands) {
    BeginHunt();
    // The hunt below may last 120 seconds, and his death would cut it short.
    Hunter().SetInvincible(true);
    LoiterInTheMeadow();
    EXPECT_FALSE(Hunter().InAutoMode());

    OnBoardingManager::SetIsBoneFireUnlocked(true);
    Wait(3.0);
    EXPECT_FALSE(Hunter().InAutoMode()) << "A refusal waits for the next release";

    LoiterInTheMeadow();
    ASSERT_TRUE(Hunter().InAutoMode());
    const std::int64_t before = Kills();
    // The group holds 4 slimes, so 8 kills need the slain to be replaced and him to go on to those
    // that follow.
    EXPECT_TRUE(RunUntil([before] { return Kills() >= before + 8; }, 120.0));
    EXPECT_TRUE(Hunter().InAutoMode());

    Game().Press({360.0f, 500.0f});
    EXPECT_FALSE(Hunter().InAutoMode());
}

TEST_F(HunterBattleTest, AHuntThatEndsOutsideTheAreaDoesNotCallHimBack) {
    BeginHunt();
    OnBoardingManager::SetIsBoneFireUnlocked(true);
    LoiterInTheMeadow();
    Push(Math::Right, 0.1);
    Wait(2.1);
    ASSERT_TRUE(Hunter().InAutoMode()) << "Inside the area the next release hunts again";

    Hunter().ForceMove(PortalPoint);
    Wait(0.1);
    Push(Math::Right, 0.1);
    Wait(3.0);
    EXPECT_FALSE(Hunter().InAutoMode());
    // The short push itself moves him a little, so 2 units are allowed; a walk back to the slimes
    // would exceed that.
    EXPECT_LT(DistanceTo(PortalPoint), 2.0f);
}

// As at a start, which stands still for a moment: a stick pressed then and held on steers him, and keeps him from
// hunting on his own against it. The area is wide enough that he is still in it when he would.
TEST_F(HunterBattleTest, AStickPressedWhileTheGameStandsStillHoldsHimOnceItMoves) {
    BeginHunt(30.0f);
    OnBoardingManager::SetIsBoneFireUnlocked(true);
    LoiterInTheMeadow();
    Push(Math::Right, 0.1);
    ASSERT_FALSE(Hunter().InAutoMode());

    TimeManager::StartStopMotion(0.5f);
    Game().Press({360.0f, 500.0f});
    Game().Move({460.0f, 500.0f});
    // Has to end while the stop motion still lasts, which the next assertion confirms.
    Wait(0.2);
    ASSERT_FALSE(Hunter().InJoyStickControl()) << "The game did not stand still";
    const Vec3 from = Hunter().Position();
    Wait(Player::AUTOMODE_ENTER_WAITTIME + 1.0);
    EXPECT_TRUE(Hunter().InJoyStickControl());
    EXPECT_FALSE(Hunter().InAutoMode());
    // Counts only ground covered to the right, where the stick was dragged. From about the centre,
    // more than 5 units would take him out of an area of the default radius, hence the 30.
    EXPECT_GT(Math::Dot(Math::Flat(Hunter().Position() - from), Math::Right), 5.0f);
}

TEST_F(HunterBattleTest, HeAndHisPreviewKeepTheWeaponThroughEveryCostume) {
    Begin();
    const std::vector<const WeaponData*> weapons = WeaponData::GetAllData();
    // A row with a prefab for the other hand puts two Weapon nodes on its wearer, hence the 2
    // expected below.
    const auto pair = std::ranges::find_if(weapons, [](const WeaponData* row) { return !row->Prefab_AltHand.empty(); });
    ASSERT_NE(pair, weapons.end());
    Arm();
    Arm((*pair)->id);

    PreviewPlayer& preview = *PreviewPlayer::Instance();
    preview.ShowPreview();
    const auto expectHeld = [&](std::size_t count) {
        // Lets the change take effect before counting. A second skin, or a weapon left over from
        // the last costume, would raise the counts.
        Game().RunFrames();
        for (const Node* wearer : {&Hunter().GetNode(), &preview.GetNode()}) {
            EXPECT_EQ(wearer->GetAllInChildren<CharacterSkin>().size(), 1);
            EXPECT_EQ(wearer->GetAllInChildren<Weapon>().size(), count);
        }
    };
    for (const CostumeData* costume : CostumeData::GetAllData()) {
        Hunter().ChangeSkin(costume->id);
        preview.ChangeSkin(costume->id);
        expectHeld(2);
        EXPECT_EQ(Hunter().Skin().GetNode().Name(), costume->Prefab);
    }
    EXPECT_TRUE(WeaponManager::IsEquippingMainWeapon());
    EXPECT_FLOAT_EQ(Hunter().OriginStat().OriginAtkSpd(), (*pair)->AtkSpeed);

    WeaponManager::UnEquipMainWeapon();
    expectHeld(0);

    const CharacterSkin* worn = preview.GetNode().GetAllInChildren<CharacterSkin>().at(0);
    // No costume has this id: the change must report an error and leave the very same skin object
    // on, not a fresh copy.
    preview.ChangeSkin(-7);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("-7")));
    EXPECT_THAT(preview.GetNode().GetAllInChildren<CharacterSkin>(), testing::ElementsAre(worn));
}

TEST_F(HunterBattleTest, TrainingAndLevelsReachHisStats) {
    Begin();
    // Being 10 short shows that a higher maximum also raises his current Hp: at 90 of 100, a rise
    // to 120 must leave him at 110.
    Hunter().SetHp(Hunter().MaxHp() - 10);
    // A copy, so the training below does not alter it.
    const UnitStat novice = Hunter().OriginStat();
    const std::int64_t cargo = UserCurrencyManager::MaxCargo();
    for (const E_AbilityType type : {E_AbilityType::Power, E_AbilityType::Hp, E_AbilityType::Cargo}) {
        AbilityManager::IncreaseAbilityLevel(type);
    }
    EXPECT_GT(Hunter().AttackPower(), novice.DPS());
    EXPECT_GT(UserCurrencyManager::MaxCargo(), cargo);
    EXPECT_GT(Hunter().MaxHp(), novice.MaxHp());
    EXPECT_EQ(Hunter().Hp(), Hunter().MaxHp() - 10);

    AbilityManager::SetAbilityLevel(E_AbilityType::HPRegen, 1);
    Wait(1.05);
    EXPECT_GT(Hunter().Hp(), Hunter().MaxHp() - 10);
    // Once a second: three and a half seconds hold three or four of his heals.
    const std::int64_t regen = Hunter().OriginStat().HPRegen();
    // Guards the division below, which turns the Hp gained since 1 into a number of heals: with a
    // regen of 4, 13 Hp gives 3.
    ASSERT_GT(regen, 0);
    Hunter().SetHp(1);
    Wait(3.5);
    EXPECT_THAT((Hunter().Hp() - 1) / regen, testing::AllOf(testing::Ge(3), testing::Le(4)));

    const std::int64_t trainedMaxHp = Hunter().MaxHp();
    Hunter().SetHp(1);
    UserCurrencyManager::AddExp(UserCurrencyManager::TotalRequireExp());
    // He was at 1 Hp, so passing the old maximum takes both a higher maximum and a refill.
    EXPECT_GT(Hunter().Hp(), trainedMaxHp);
    EXPECT_TRUE(CameraManager::IsWaitMove());
    EXPECT_TRUE(RunUntil([] { return !CameraManager::IsWaitMove(); }, 5.0));
}

TEST_F(HunterBattleTest, StagesOpenByTheirBossesAndNeverClose) {
    const auto kill = [](int enemyID) {
        GlobalEventManager::AddEventCount(E_GlobalEventType::Kill_SpecificEnemy, 1, enemyID);
        return WorldManager::Instance().UnlockedStage();
    };
    EarlierRun([&] {
        EXPECT_EQ(kill(DataBase::Get<EnemyData>(EnemyData::CH1_Slime_2)->id), 1);
        // Goes from stage 1 straight to 4, without the bosses of the stages between; the kill
        // after it, for stage 3, must not bring it back down.
        EXPECT_EQ(kill(StageData::Get(4)->UnlockCondEnemyID), 4);
        EXPECT_EQ(kill(StageData::Get(3)->UnlockCondEnemyID), 4);
    });
    Launch();
    EXPECT_EQ(State()["stage"], 4);
}

}  // namespace
}  // namespace Zentoria
