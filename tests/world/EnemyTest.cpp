/*
 * Plays enemies through their lives in the yard: spawning, wandering, being hit, retreating, dying
 * and coming back. A group that a test needs is planned before the launch, and enemies outside a
 * group are spawned after it. Enemy objects are used again after death, so several tests kill one,
 * spawn the same kind and check that nothing of the earlier life is left. RunUntil waits for a
 * state with a time limit, and Wait lets a fixed time pass.
 */
#include "world/EnemyTest.h"

#include "data/currency/UserCurrencyManager.h"
#include "data/statics/SkillData.h"
#include "economy/stackables/StackableItemBase.h"
#include "economy/stackables/StackableItemPool.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "runtime/GlobalEventManager.h"
#include "runtime/SO_ConfigData.h"
#include "runtime/pools/EnemyFinder.h"
#include "world/characters/enemies/EnemyElite.h"
#include "world/hud/CharacterHUDBase.h"
#include "world/hud/CharacterHUDManager.h"

namespace Zentoria {
namespace {

using Group = EnemySpawnGroupData;

TEST_F(EnemyTest, EveryKindHasItsClassAndAClipForEachOfItsSkills) {
    BeginInPeace();
    for (const EnemyData* row : EnemyData::GetAllData()) {
        SCOPED_TRACE(row->key);
        Enemy& enemy = Spawn(row->key);
        EXPECT_EQ(dynamic_cast<EnemyBoss*>(&enemy) != nullptr, row->EnemyType_Enum == E_EnemyType::Boss);
        EXPECT_EQ(dynamic_cast<RankedEnemy*>(&enemy) != nullptr, row->IsElite);
        // A skill names its clip in the data, so a renamed or missing animation state shows up
        // here and not in the middle of a fight.
        for (const E_SkillKeyType key : enemy._skillList) {
            const SkillData* skill = SkillData::Get(Enum::ToInt(key));
            EXPECT_TRUE(enemy.Animator()->HasState(skill->AnimName, CharacterBase::ANIM_LAYER_STATE)) << skill->key;
        }
        enemy.Die();
    }
}

TEST_F(EnemyTest, ItWandersNearHomeUntilItIsHitAndThenStrikesBack) {
    // The limit of 2.2 below is this radius with a little room for overshoot.
    PlanGroup({.key = Group::CH1_Spawn_Slime_2, .enemy = EnemyData::CH1_Slime_2, .position = Clearing, .radius = 2});
    BeginInPeace();
    Enemy& slime = First();
    float walked = 0;
    for (Vec3 last = slime.Position(); Game().Seconds() < 25; last = slime.Position()) {
        Wait(0.1);
        // Adds up the steps, since an enemy that has walked a lot may end close to where it began.
        walked += Math::Distance(slime.Position(), last);
        ASSERT_LT(Math::Distance(slime.Position(), Clearing), 2.2f);
    }
    EXPECT_GT(walked, 1.0f);

    // A hit without an attacker gives it nobody to fight; the same hit from the hunter starts the
    // battle.
    slime.Damaged(1, nullptr, false, true);
    EXPECT_FALSE(slime.InBattle());
    slime.Damaged(1, &Hunter(), false, true);
    EXPECT_TRUE(RunUntil([] { return Hunter().Hp() < Hunter().MaxHp(); }, 6.0));
    EXPECT_TRUE(RunUntil([&] { return !slime.IsAttackState(); }, 1.0));
}

TEST_F(EnemyTest, AKillPaysOnceAndTheSameObjectComesBackWhole) {
    BeginInPeace();
    Enemy& king = Spawn(EnemyData::CH1_Slime_Elite);
    const EnemyData& row = king.Data();
    const std::int64_t experience = UserCurrencyManager::Exp_Acc();
    const std::uint32_t life = king.LifeSerial();

    Slay(king);
    EXPECT_FALSE(king.GetNode().IsActiveSelf());
    EXPECT_THAT(EnemyFinder::AllEnemies(), testing::IsEmpty());
    EXPECT_EQ(CharacterHUDManager::FindHUD(king), nullptr);
    // Rewards are counted only after some time, so that a second payment would be seen as well.
    Wait(3);
    EXPECT_EQ(UserCurrencyManager::Exp_Acc() - experience, row.DropAccountExpAmount);
    EXPECT_EQ(GlobalEventManager::GetEventAccumulativeCount(E_GlobalEventType::Kill_SpecificEnemy, row.id), 1);
    EXPECT_EQ(GlobalEventManager::GetEventAccumulativeCount(E_GlobalEventType::Kill_Elite), 1);

    std::int64_t gold = 0;
    // The gold is spread over pieces of three types, and only their sum has to match the row.
    for (const StackableItemBase* piece :
         StackableItemPool::_Instance()->GetNode().GetAllInChildren<StackableItemBase>()) {
        using enum E_StackableItemType;
        const E_StackableItemType type = piece->ItemType();
        gold += type == Stackable_Gold || type == Stackable_Gold_T2 || type == Stackable_Gold_T3 ? piece->Amount() : 0;
    }
    EXPECT_EQ(gold, row.DropGoldAmount);

    // The pool must hand back the same object, or the checks below would say nothing about reuse.
    // LifeSerial is what tells two lives at one address apart.
    ASSERT_EQ(&Spawn(EnemyData::CH1_Slime_Elite), &king);
    EXPECT_NE(king.LifeSerial(), life);
    EXPECT_EQ(king.Hp(), king.MaxHp());
    EXPECT_TRUE(king.IsIdleState());
}

TEST_F(EnemyTest, AHitDuringAFlashKeepsItLitUntilTheFlashTimeAfterTheLastHit) {
    BeginInPeace();
    Enemy& king = Spawn(EnemyData::CH1_Slime_Elite);
    // Enough health to outlast every hit of the test. A new maximum does not fill the health,
    // hence the reset.
    king.OriginStat().SetMaxHp(1'000'000);
    king.ResetFullHp();
    const Renderer& body = *king.Skin().BodyRenderer();
    const Color own = body.Emission();
    // The shipped flash is a few frames long; a longer one shows the restart clearly.
    auto& config =
        const_cast<SO_ConfigData&>(SO_ConfigData::Instance());  // NOLINT(cppcoreguidelines-pro-type-const-cast)
    // The configuration is shared, so the shipped value has to go back. The checks up to that
    // point are EXPECT and not ASSERT, because an early return would leave 0.1 behind.
    const float shipped = std::exchange(config.Enemy_Hit_FX_DurationTime, 0.1f);
    const auto hit = [&] { king.Damaged(1, &Hunter(), false, true); };

    hit();
    Wait(0.05);
    hit();
    // Now 0.13 seconds after the first hit but 0.08 after the second, so only a restarted wait
    // keeps it lit. At 0.12 after the second it is out.
    Wait(0.08);
    EXPECT_NE(body.Emission(), own) << "The second hit started the wait again";
    Wait(0.04);
    EXPECT_EQ(body.Emission(), own);
    config.Enemy_Hit_FX_DurationTime = shipped;
    const double flash = shipped;

    // A hail of hits keeps it lit throughout, and it is its own colour once they stop.
    for (int frame = 0; frame < 60; ++frame) {
        hit();
        Wait(1.0 / 60.0);
        ASSERT_NE(body.Emission(), own) << "frame " << frame;
    }
    Wait(flash * 1.2);
    EXPECT_EQ(body.Emission(), own);
}

TEST_F(EnemyTest, AnEliteWearsItsLevelInEveryLife) {
    BeginInPeace();
    for (int life = 0; life < 3; ++life) {
        Enemy& king = Spawn(EnemyData::CH1_Slime_Elite);
        king.Damaged(1, nullptr, false, true);
        // Long enough for the health bar to hide again after the hit, while the HUD and its level
        // stay.
        Wait(3);
        const CharacterHUDBase* hud = CharacterHUDManager::FindHUD(king);
        ASSERT_NE(hud, nullptr);
        EXPECT_TRUE(hud->IsShow());
        EXPECT_FALSE(hud->_hpBar->Visible());
        EXPECT_EQ(hud->_levelText->GetText(), fmt::format("Lv.{}", king.Data().Level));
        king.Die();
    }
}

TEST_F(EnemyTest, AnEliteThatIsPulledTooFarWalksHomeAndHeals) {
    // The hunter is put 17 units away on the same line, far enough to draw the elite out of its
    // range.
    PlanGroup({.key = Group::CH1_Spawn_Wood_Elite, .enemy = EnemyData::CH1_Wood_Elite, .position = {-12, 0, 1}});
    BeginInPeace();
    Hunter().ForceMove({5, 0, 1});
    Wait(0.5);
    Enemy& elite = First();
    // The comma runs both at every try: a hit of zero damage keeps its attention on the hunter,
    // and the second part is the result.
    ASSERT_TRUE(RunUntil([&] { return elite.Damaged(0, &Hunter(), false, true), elite.InRetreat(); }, 15.0));
    EXPECT_FALSE(group->_retreatRangeSprite->IsActiveSelf());

    // A hit on the way home must not draw it back into battle.
    elite.Damaged(1, &Hunter(), false, true);
    EXPECT_FALSE(elite.InBattle());
    // With one point left, a full bar at the end can only come from the heal.
    elite.SetHp(1);
    elite.StartRetreatHeal();
    ASSERT_TRUE(RunUntil([&] { return !elite.InRetreat() && elite.Hp() == elite.MaxHp(); }, 5.0));
    EXPECT_THAT(elite.Position(), IsNear(elite.BirthPos(), 1.0f));
}

TEST_F(EnemyTest, OneThatIsCulledInMidFlightOrMidAttackIsNotStuck) {
    BeginInPeace();
    Enemy& slime = Spawn(EnemyData::CH1_Slime_2, StartPoint + Math::Right * 2.0f);
    const auto cull = [&] {
        slime.SetRender(false);
        EXPECT_FALSE(slime.GetNode().IsActiveSelf());
        // It stands in view, so it is switched on again by itself within these three frames.
        Wait(0.05);
        EXPECT_TRUE(slime.IsRendering());
    };
    Wait(0.1);
    slime.Damaged(1, &Hunter(), false, true);
    slime.KnockBack(Math::Right, 1, 1);
    cull();
    EXPECT_FALSE(slime.InAirborne());

    // Two units from the hunter it soon attacks. Culling it then must end the attack state, as it
    // ended the flight above.
    ASSERT_TRUE(RunUntil([&] { return slime.IsAttackState(); }, 3.0));
    cull();
    EXPECT_FALSE(slime.IsAttackState());
}

TEST_F(EnemyTest, AFlierGoesRoundItsPathOverGroundAndStartsItAfreshInEachLife) {
    const std::vector<Vec3> path{{-8, 0, 8}, {0, 0, 10}, {8, 0, 8}};
    PlanGroup({.key = Group::CH2_Spawn_Bat_1, .enemy = EnemyData::CH2_Bat, .position = Clearing, .flyingPath = path});
    BeginInPeace();
    Enemy& bat = First();
    // It begins at point 0, so it meets 1 and 2 first, then wraps round to 0. Distances are taken
    // flat because it flies above the path.
    for (const int point : {1, 2, 0, 1}) {
        ASSERT_TRUE(RunUntil([&] { return Math::Length(Math::Flat(bat.Position() - path[point])) < 0.6f; }, 10.0));
    }
    Wait(1);
    EXPECT_TRUE(bat.Animator()->IsInState("Move"));
    // A clip that was started again and again would not get past its half.
    EXPECT_GT(bat.Animator()->NormalizedTime(), 0.5f);

    bat.Damaged(1, &Hunter(), false, true);
    Slay(bat);
    ASSERT_FALSE(bat.IsAlive());
    ASSERT_EQ(&Spawn(EnemyData::CH2_Bat), &bat);
    // In its last life it was past point 1. The new path has one point, so a target kept from that
    // life would lie outside it.
    bat.SetFlyingPath(group->FlyingPath().first(1));
    EXPECT_TRUE(RunUntil([&] { return Math::Length(Math::Flat(bat.Position() - path[0])) < 0.6f; }, 5.0));
}

}  // namespace
}  // namespace Zentoria
