/*
 * Feeds hand-written JSON rows to the static tables and checks what their lookups and random draws
 * make of them. Give parses the rows of one table; where a test calls PrepareTables, it does so
 * after its last Give and before its first lookup. TakeErrors hands over the messages logged since
 * it was last called, so its place in a test decides which steps it accounts for. Faulty entries
 * and keys without a row are expected to end in a fallback value, a skipped entry or null.
 */
#include <array>
#include <map>

#include "Zentoria.h"
#include "data/statics/TableTest.h"

using namespace Zentoria;
using namespace testing;
using enum E_StackableItemType;

namespace {

using TableRowsTest = TableTest;

TEST_F(TableRowsTest, LevelsBetweenRowsAreInterpolatedInFloatWithHalvesToEven) {
    Give("PlayerLevelData", R"({"id": 1, "Attack": 0, "Hp": 0}, {"id": 3, "Attack": 5, "Hp": 7},
                               {"id": 5, "Attack": 123456789012, "Hp": 100}, {"id": 15, "Attack": 123456789012, "Hp": 1100})");
    PrepareTables();
    // Level 2 lies midway between rows 1 and 3, so Attack comes to 2.5 and Hp to 3.5. Both halves
    // go to the even neighbour, 2 and 4; rounding halves up would give 3 for Attack.
    EXPECT_EQ(PlayerLevelData::Get(2)->Attack, 2);
    EXPECT_EQ(PlayerLevelData::Get(2)->Hp, 4);

    // Level 10 is midway between 5 and 15: Hp is 100 + 1000 / 2 = 600, and the id stays that of
    // the lower row. Attack is equal in both rows and still changes, because a float of this size
    // can hold only multiples of 8192, and 123456790528 is the nearest.
    const PlayerLevelData* made = PlayerLevelData::Get(10);
    EXPECT_THAT(std::tuple(made->id, made->Hp, made->Attack), FieldsAre(5, 600, 123456790528));
    // The same address must come back, so a row made for a level is kept and not built anew by the
    // second call.
    EXPECT_EQ(PlayerLevelData::Get(10), made);
    // Past the last row the last one answers. Below the first row the result is null, with an
    // error.
    EXPECT_EQ(PlayerLevelData::Get(999)->id, 15);
    EXPECT_EQ(PlayerLevelData::Get(0), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("데이터가 없습니다! : 0 (PlayerLevelData)"));
}

TEST_F(TableRowsTest, ExperienceWithoutARowIsOutOfReach) {
    Give("LevelUpData_Exp", R"({"id": 2, "RequireExp_Acc": 10}, {"id": 12, "RequireExp_Acc": 210})");
    PrepareTables();
    // The sum grows by (210 - 10) / (12 - 2) = 20 a level, which is the step from 5 to 6. Level 12
    // has no step after it and gives 999999 without an error.
    EXPECT_EQ(LevelUpData_Exp::GetTotalRequireExp_CurLevel(5), 20);
    EXPECT_EQ(LevelUpData_Exp::GetTotalRequireExp_CurLevel(12), 999999);
    EXPECT_EQ(LevelUpData_Exp::PlayerMaxExp_Acc(), 210);
    EXPECT_THAT(TakeErrors(), IsEmpty());
    // Level 1 lies below the first row. It gives the same 999999, but these two calls log three
    // errors between them.
    EXPECT_EQ(LevelUpData_Exp::GetTotalRequireExp_CurLevel(1), 999999);
    EXPECT_EQ(LevelUpData_Exp::GetTotalRequireExp_Acc(1), 999999);
    EXPECT_THAT(TakeErrors(), SizeIs(3));
}

TEST_F(TableRowsTest, ExactTablesAreNeverInterpolated) {
    Give("LevelUpData_Smithy", R"({"id": 1}, {"id": 2, "RequireExp_Acc": 3}, {"id": 3, "RequireExp_Acc": 10})");
    Give("WeaponLevelUpScrollCostData", R"({"id": 1, "RequireAmount": 1}, {"id": 3, "RequireAmount": 3})");
    Give("WeaponLevelUpGoldCostData", R"({"id": 1, "RequireAmount": 10}, {"id": 3, "RequireAmount": 30})");
    PrepareTables();
    // A step is the difference of two neighbouring sums: 3 - 0 for level 1, whose absent sum
    // counts as 0. Level 3 has no next row and repeats the step that led to it, 10 - 3 = 7.
    EXPECT_EQ(LevelUpData_Smithy::GetRequireExp(1), 3);
    EXPECT_EQ(LevelUpData_Smithy::GetRequireExp(3), 7);
    // The gold table is the contrast: it fills the gap at level 2 with 20 and holds to its end
    // rows for 0 and 9.
    for (const auto& [level, gold] : {std::pair{0, 10}, {2, 20}, {9, 30}}) {
        EXPECT_EQ(WeaponLevelUpGoldCostData::Get(level)->RequireAmount, gold);
    }
    // The scroll table also answers a level below its first row with that row, but a gap between
    // rows gives null and an error.
    EXPECT_EQ(WeaponLevelUpScrollCostData::Get(0)->id, 1);
    EXPECT_EQ(WeaponLevelUpScrollCostData::Get(2), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("데이터가 없습니다! : 2 (Quillfen.Statics.WeaponLevelUpScrollCostData)"));
}

TEST_F(TableRowsTest, AnInterpolatedAbilityLevelHasOnlyTheFirstCost) {
    Give("AbilityLevelUpCostInfo", R"(
        {"id": 1, "AbilityType": 1, "CurLevel": 1, "EffectAmount": 10, "Cost1_Type": 1, "Cost1_Amount": 100, "Cost2_Amount": 5},
        {"id": 2, "AbilityType": 4, "CurLevel": 5, "EffectAmount": 9999},
        {"id": 3, "AbilityType": 1, "CurLevel": 11, "EffectAmount": 110, "Cost1_Amount": 1100, "Cost2_Amount": 55})");
    PrepareTables();
    const auto row = AbilityLevelUpCostInfo::GetAbilityLevelUpCostData;
    // Row 2 has another ability type, so its 9999 must not count although its level lies nearer.
    // Level 6 is midway between 1 and 11: the effect is 10 + 100 / 2 = 60 and the first cost 100 +
    // 1000 / 2 = 600. The cost type comes from the lower row, and the second cost is 0, not the 30
    // that lies midway between 5 and 55.
    const AbilityLevelUpCostInfo& made = *row(E_AbilityType::Power, 6);
    EXPECT_THAT(std::tuple(made.EffectAmount, made.Cost1_Type_Enum, made.Cost1_Amount, made.Cost2_Amount),
                FieldsAre(60, Stackable_Gem, 600, 0));
    EXPECT_FALSE(made.IsMaxLevel());
    EXPECT_TRUE(row(E_AbilityType::Power, 50)->IsMaxLevel());
    EXPECT_EQ(row(E_AbilityType::Power, 0), nullptr);
    EXPECT_EQ(row(E_AbilityType::Cargo, 1), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("abilType(Power) level(0)"), HasSubstr("type=Cargo, level=1")));
}

TEST_F(TableRowsTest, OfTwoRowsForOneThingTheFirstWins) {
    Give("StackableItemData", R"({"id": 1, "Type": 10}, {"id": 2, "Type": 10})");
    Give("AbilityLevelUpCostInfo", R"({"id": 1, "AbilityType": 1, "CurLevel": 1, "EffectAmount": 10},
        {"id": 2, "AbilityType": 1, "CurLevel": 1, "EffectAmount": 900}, {"id": 3, "AbilityType": 1, "CurLevel": 3, "EffectAmount": 30})");
    Give("WeaponBonusOptionData", R"({"id": 1, "OptionType": 4}, {"id": 2, "OptionType": 4})");
    Give("GachaRateData", R"({"id": 1, "Rarity": 2, "Rate": 1}, {"id": 2, "Rarity": 2, "Rate": 3})");
    PrepareTables();
    // One error for each of the four repeated keys, even where the ids differ.
    EXPECT_THAT(TakeErrors(), SizeIs(4));
    EXPECT_EQ(StackableItemData::Get(Stackable_Wood)->id, 1);
    // Midway between 10 and 30. Had the second row for level 1 won, its 900 would give 465.
    EXPECT_EQ(AbilityLevelUpCostInfo::GetEffectAmount(E_AbilityType::Power, 2), 20);
    EXPECT_EQ(WeaponBonusOptionData::Get(E_BonusOption::SkillCooldownAdd)->id, 1);
    // The dropped row must not weigh in the total either: with its rate of 3 the first row would
    // show 25 percent.
    EXPECT_EQ(GachaRateData::Get(1)->RatePercent(), 100.0f);
}

TEST_F(TableRowsTest, AFaultyCostEntryIsSkippedWithoutShiftingTheOthers) {
    struct Case {
        const char* types;
        const char* amounts;
        std::vector<CurrencyInfo> costs;
        std::size_t errors;
    };
    // Types and amounts are paired by position. In the second case the misspelt first type is
    // dropped with an error, and Rock still gets the second amount. In the third, the first entry
    // goes without an error. One type for two amounts leaves no costs at all.
    const auto cases = std::to_array<Case>({
        {"Stackable_Gold, 10", "100,20", {{Stackable_Gold, 100}, {Stackable_Wood, 20}}, 0},
        {"stackable_gold,20", "100,20", {{Stackable_Rock, 20}}, 1},
        {"0,20", "2147483648,20", {{Stackable_Rock, 20}}, 0},
        {"Stackable_Gold", "100,20", {}, 1},
        {"", "", {}, 1},
    });
    for (const auto& each : cases) {
        // Each round gives a row with the same id, and the lookup must answer from the latest one.
        Give("BuildingLumberMillData",
             fmt::format(R"({{"id": 1, "UpgradeCostTypes": "{}", "UpgradeCostAmounts": "{}"}})", each.types,
                         each.amounts));
        EXPECT_EQ(DataBase::Get<BuildingLumberMillData>(1)->GetUpgradeCurrencyInfos(), each.costs) << each.types;
        EXPECT_THAT(TakeErrors(),
                    AllOf(SizeIs(each.errors), Each(StartsWith("[Quillfen.Statics.BuildingLumberMillData]id(1)"))));
    }

    Give("BuildingData",
         R"({"id": 1, "BuildCostType": "0,Stackable_Gold,x,10,20", "BuildCostAmount": "2147483648,1,2,3"})");
    // This table keeps 2147483648, which is past a 32-bit int, and takes lists of unequal length.
    // Type 0 is Gold, so the Gold entry after it is a repeat and loses. The unknown type x and the
    // fifth type, which has no amount, drop out too: three entries, three errors.
    const auto& costs = BuildingData::Get(1)->CostValues;
    EXPECT_THAT(std::vector(costs.begin(), costs.end()),
                ElementsAre(Pair(Stackable_Gold, 2147483648), Pair(Stackable_Wood, 3)));
    EXPECT_THAT(TakeErrors(), SizeIs(3));
}

TEST_F(TableRowsTest, DrawnWeaponsImproveUntilTheWindowReachesTheTop) {
    Give("WeaponRandomDPSRange", R"({"id": 1, "SingleRange": 0.2, "TotalRange": 0.5, "MaxCount": 10}, {"id": 2})");
    // A window 0.2 wide slides from [-0.5, -0.3] at count 0 to [0.3, 0.5] at count 10, so its
    // middle moves from -0.4 to 0.4. Count 25 is held at the top. The tolerance is half the window
    // plus a little for float error.
    for (const auto& [count, middle] : {std::pair{0, -0.4f}, {5, 0.0f}, {10, 0.4f}, {25, 0.4f}}) {
        for (int draw = 0; draw < 50; ++draw) {
            EXPECT_NEAR(WeaponRandomDPSRange::GetRandomDPS_AddRate(E_Rarity::Common, count), middle, 0.1001f);
        }
    }
    // A row without ranges and a rarity without a row both give a rate of 0, and the two calls log
    // two errors.
    EXPECT_EQ(WeaponRandomDPSRange::GetRandomDPS_AddRate(E_Rarity::Superior, 1), 0.0f);
    EXPECT_EQ(WeaponRandomDPSRange::GetRandomDPS_AddRate(E_Rarity::Epic, 1), 0.0f);
    EXPECT_THAT(TakeErrors(), SizeIs(2));
}

TEST_F(TableRowsTest, RaritiesFallAsTheirShownOddsSay) {
    Give("GachaRateData",
         R"({"id": 1, "Group": 1, "Rarity": 8, "Rate": 0}, {"id": 2, "Group": 1, "Rarity": 2, "Rate": 2},
                             {"id": 3, "Group": 1, "Rarity": 3, "Rate": 1}, {"id": 4, "Group": 2, "Rarity": 5, "Rate": 0})");
    PrepareTables();
    // The rates of the group add up to 3, and 2 / 3 is cut to 66.66 percent, not rounded to 66.67.
    EXPECT_FLOAT_EQ(GachaRateData::Get(2)->RatePercent(), 66.66f);
    EXPECT_EQ(GachaRateData::Get(4)->RatePercent(), 0.0f);
    std::map<E_Rarity, double> drawn;
    for (int draw = 0; draw < 3000; ++draw) {
        ++drawn[GachaRateData::GetRandomRarity(1)];
    }
    // About 2000 of 3000 draws are due, with a standard deviation near 26, so 100 leaves room for
    // chance. The exact key list also proves that rarity 8, at rate 0, is never drawn.
    EXPECT_THAT(drawn, ElementsAre(Pair(E_Rarity::Superior, DoubleNear(2000, 100)), Key(E_Rarity::Magic)));
    // A group whose rates add up to 0 falls back to Common, not to the rarity of its one row, and
    // so does a group without rows.
    EXPECT_EQ(GachaRateData::GetRandomRarity(2), E_Rarity::Common);
    EXPECT_EQ(GachaRateData::GetRandomRarity(3), E_Rarity::Common);
    EXPECT_THAT(TakeErrors(), SizeIs(2));
}

TEST_F(TableRowsTest, ARewardGroupPaysOneRowOfEachBundle) {
    Give("RewardGroupData", R"(
        {"id": 1, "BundleGroup": 9, "Rate": 0, "RewardType": 1, "RewardParam": 1},
        {"id": 2, "BundleGroup": 2, "Rate": 1, "RewardType": 3, "RewardCount_Min": 9, "RewardCount_Max": 2},
        {"id": 3, "BundleGroup": 9, "Rate": 1, "RewardType": 1, "RewardParam": 10, "RewardCount_Min": 5, "RewardCount_Max": 6},
        {"id": 4, "BundleGroup": 3, "Rate": 0, "RewardType": 1}, {"id": 5, "BundleGroup": 4, "Rate": 1, "RewardType": 2, "RewardParam": 404})");
    PrepareTables();
    for (int draw = 0; draw < 20; ++draw) {
        const auto rewards = RewardGroupData::GetRewardList(0);
        ASSERT_THAT(rewards, SizeIs(2));
        // Bundle 9 comes first because its first row does; the order is not by number. Its row at
        // rate 0 is never picked. The upper count is exclusive, so 5 to 6 always pays 5.
        EXPECT_THAT(std::pair(rewards[0].ItemId(), rewards[0].Amount()), Pair(10, 5));
        // With a maximum of 2 below the minimum of 9, the minimum is paid. Bundle 3, at rate 0,
        // and bundle 4, whose item 404 has no row here, add nothing to the list.
        EXPECT_THAT(std::pair(rewards[1].Type(), rewards[1].Amount()), Pair(E_ItemType::Exp, 9));
    }
}

TEST_F(TableRowsTest, AChestOrderSurvivesAnyStoredIndex) {
    Give("ChestSpawnerData", R"({"id": 1, "ChestRespawnOrder": "3,x,5"}, {"id": 2})");
    // Both errors come while the rows are read, before any lookup.
    EXPECT_THAT(TakeErrors(), SizeIs(2));
    int after = 0;
    // The entry x is dropped, which leaves 3 and 5 at indexes 0 and 1. INT_MAX does not wrap round
    // to an odd index: it gives the first chest and 0 as the next index. A negative index counts
    // as 0.
    for (const auto& [index, chest, next] : {std::tuple{0, 3, 1}, {1, 5, 0}, {INT_MAX, 3, 0}, {-4, 3, 1}}) {
        EXPECT_EQ(ChestSpawnerData::GetNextChestID(1, index, after), chest) << index;
        EXPECT_EQ(after, next) << index;
    }
    EXPECT_EQ(ChestSpawnerData::GetNextChestID(2, 0, after), -1);
}

TEST_F(TableRowsTest, AnOfferComesFromTheNextKeyAheadAndNeverFromAFaultyRow) {
    Give("IngameRVData", R"(
        {"id": 1, "Level": 1, "Rand_Weight": 1}, {"id": 2, "Level": 5, "Exp_Percent": 50, "Rand_Weight": 1},
        {"id": 3, "Level": 10, "Rand_Weight": 0}, {"id": 4, "Level": 10, "Rand_Weight": 1, "Amount_Min": 100, "Amount_Max": 100},
        {"id": 5, "Level": 20, "Currency_Type": -1}, {"id": 6, "Level": 20, "Currency_Type": 10},
        {"id": 7, "Level": 20, "Exp_Percent": 101}, {"id": 8, "Group": 2, "Amount_Min": 2, "Amount_Max": 1})");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ID(6)의 _currencyType(Stackable_Wood)"),
                                          HasSubstr("exp_percent(101)"), HasSubstr("amount_min(2)이 amount_max(1)")));
    // Rows are searched by level and then percent for the first key strictly ahead, so (5, 50)
    // passes over its own row 2 to level 10, where row 3 has no weight. Nothing at level 20 can be
    // offered, so level 12 falls back to row 4.
    for (const auto& [level, percent, id] : {std::tuple{0, 0, 1}, {3, 20, 2}, {5, 50, 4}, {12, 0, 4}}) {
        EXPECT_EQ(IngameRVData::GetRandomData(0, level, percent)->id, id) << level;
    }
    EXPECT_EQ(IngameRVData::GetRandomData(0, 12, 0)->GetRandomAmount(), 100);
    // The one row of group 2 was refused for its amounts, so there is nothing to fall back on.
    EXPECT_EQ(IngameRVData::GetRandomData(2, 1, 0), nullptr);
}

}  // namespace
