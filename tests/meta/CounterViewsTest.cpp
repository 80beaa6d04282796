/*
 * Compares the counters, the experience bar and the cargo list on the screen with the amounts that
 * Wallet holds. The tests change an amount, give the widgets time where their text counts up, and
 * then read the text from the widgets themselves. Where a test needs stock from a former session,
 * EarlierRun plays that session first and Begin starts the one that is checked. The fixture
 * flattens the widget tree into lists, so that order is tested along with content.
 */
#include "content/kit/ui/Counters.h"
#include "content/kit/ui/Ui.h"
#include "data/statics/LevelUpData_Exp.h"
#include "economy/LootTest.h"
#include "economy/stackables/StackableItemHud.h"
#include "meta/lobby/CargoItemForm.h"
#include "meta/lobby/CargoMainView.h"
#include "meta/lobby/CurrencyView.h"
#include "meta/lobby/ExpHUD.h"
#include "meta/lobby/MainPlayerEXPBarView.h"
#include "meta/lobby/StackableItemHudManager.h"
#include "runtime/views/ViewManager.h"

namespace Zentoria {
namespace {

using testing::ElementsAre;
using testing::Pair;

class CounterViewsTest : public LootTest {
protected:
    static Node& Screen() { return StackableItemHud::CanvasRect().GetNode(); }

    static std::vector<std::pair<Kind, std::string>> Counters() {
        std::vector<std::pair<Kind, std::string>> counters;
        for (const auto* hud :
             ViewManager::GetView<StackableItemHudManager>()->GetNode().GetAllInChildren<StackableItemHud>()) {
            counters.emplace_back(hud->TargetItemType(), hud->_valueText->GetText());
        }
        return counters;
    }

    static std::vector<std::string> CargoRows() {
        std::vector<std::string> rows;
        for (const auto* row : ViewManager::GetView<CargoMainView>()->GetNode().GetAllInChildren<CargoItemForm>()) {
            // A row may stay in the tree with its group faded to zero, and such a row counts as
            // gone.
            if (row->_canvasGroup->Alpha() > 0.0f) {
                rows.emplace_back(row->TMP_Distance->GetText());
            }
        }
        return rows;
    }
};

TEST_F(CounterViewsTest, EachOwnedKindHasOneCounterWithThePreciousLast) {
    EarlierRun([] {
        // The scroll is stocked too, yet the list expected at the end has no entry for it, so
        // owning a kind is not enough to get a counter here.
        for (const Kind kind : {Kind::Stackable_SoulStone, Kind::Stackable_WeaponScroll_Rare, Wood}) {
            Wallet::AddStackableItem(kind, 1500);
        }
    });
    Begin();
    Wallet::AddStackableItem(Stone, 4);
    EXPECT_THAT(Counters().back(), Pair(Stone, "0"))
        << "A new counter joins the column's end and counts up from nothing";
    // Dropping to 0 and rising to 7 must neither lose Wood's counter nor leave a second one. Wood
    // was also added last in the earlier run but is expected first, so the order is not that of
    // acquisition.
    Wallet::SetStackableItem(Wood, 0);
    Wallet::SetStackableItem(Wood, 7);
    Wait(3.0);
    EXPECT_THAT(Counters(), ElementsAre(Pair(Wood, "7"), Pair(Kind::Stackable_SoulStone, "1.50K"), Pair(Stone, "4")));
}

TEST_F(CounterViewsTest, TheCounterEnabledLastStandsForItsKind) {
    Begin();
    Wallet::AddStackableItem(Stone, 1);
    const StackableItemHud* first = StackableItemHelper::GetItemHud(Stone);
    auto& second = *Template::Load(StackableItemHudManager::PATH_HUD)->Instantiate<StackableItemHud>(&Screen());
    // Inactive before it learns its kind, the second counter must not replace the first.
    // Activating it is what makes it the one that GetItemHud returns, and destroying it hands the
    // kind back to the first.
    second.GetNode().SetActive(false);
    second.SetTargetItemType(Stone);
    EXPECT_EQ(StackableItemHelper::GetItemHud(Stone), first);
    second.GetNode().SetActive(true);
    EXPECT_EQ(StackableItemHelper::GetItemHud(Stone), &second);
    EXPECT_EQ(StackableItemHelper::GetItemHud(Wood), nullptr);
    second.GetNode().Destroy();
    Wait(0.1);
    EXPECT_EQ(StackableItemHelper::GetItemHud(Stone), first);
}

TEST_F(CounterViewsTest, TheExperienceBarCountsWithinTheLevelAndEndsOnMax) {
    Begin();
    const Text& level = *ViewManager::GetView<MainPlayerEXPBarView>()->TMP_Level;
    // Two points beyond the total for level 3, so the bar must read 2 out of what level 3 alone
    // asks for, not the accumulated sum.
    Wallet::AddExp(LevelUpData_Exp::GetTotalRequireExp_Acc(3) + 2);
    Wait(2.0);
    EXPECT_EQ(level.GetText(), "3");
    EXPECT_TRUE(Shows(fmt::format("2/{}", LevelUpData_Exp::GetTotalRequireExp_CurLevel(3))));

    // This comes on top of what he already has, so the sum passes the maximum and the level has to
    // stop at MaxLevel.
    Wallet::AddExp(LevelUpData_Exp::PlayerMaxExp_Acc());
    Wait(2.0);
    EXPECT_EQ(level.GetText(), std::to_string(LevelUpData_Exp::MaxLevel()));
    EXPECT_TRUE(Shows("Max"));
}

TEST_F(CounterViewsTest, TheCargoComesBackFromASaveAndItsRowsGoWhenItIsEmptied) {
    EarlierRun([this] {
        DropAtHisFeet(Wood, 3);
        // The pause lets him take the wood before the stone lies there, which fixes the row order
        // as 3, then 2.
        Wait(1.5);
        DropAtHisFeet(Stone, 2);
        Wait(1.5);
    });
    Begin();
    EXPECT_THAT(CargoRows(), ElementsAre("3", "2"));
    EXPECT_EQ(Wallet::CurCargo(), 5);
    Wallet::ClearCargoToInventory();
    EXPECT_THAT(CargoRows(), testing::IsEmpty());
}

TEST_F(CounterViewsTest, TheSpareWidgetsFollowTheirOwnCurrency) {
    namespace kit = Content::kit;
    Begin();
    // The widget is added and wired under a hidden parent and goes live when the parent is
    // activated, with its kind already set.
    const auto holder = kit::Area(Screen()).Hidden();
    auto& gems = holder.Add<GemHUD>();
    kit::LiveCounter(gems, "gem");
    holder.GetNode().SetActive(true);
    Wallet::AddStackableItem(Gem, 8);
    // Gold is the decoy: the gem counter must still read 8.
    Wallet::AddStackableItem(Gold, 99);
    Wait(2.0);
    EXPECT_EQ(gems._valueText->GetText(), "8");

    const auto root = kit::Area(Screen());
    auto& label = root.Add<CurrencyView>();
    const auto pivot = kit::Area(root);
    const auto icon = kit::Icon(pivot);
    const auto value = kit::Make<Text>(root, "Value");
    label._rtf = root;
    label._iconPivotRTF = pivot;
    label._iconRTF = icon;
    label._icon = icon;
    label._valueRTF = value;
    label._value = value;
    label.SetCurrencyType(CurrencyType::Gold);
    // Measured before there is a prefix or value, so that the growth caused by "x1.50K" can be
    // seen.
    const float narrow = root->Width();
    label.SetPrefix("x");
    label.SetCurrencyValue(1500);
    EXPECT_EQ(value->GetText(), "x1.50K");
    EXPECT_GT(root->Width(), narrow);
}

}  // namespace
}  // namespace Zentoria
