/*
 * Watches workshops fill their store, by workers while the game runs and by elapsed time while it
 * does not. LeaveMill plays a session that ends with a known stock and sets the clock of the next
 * one, so a test can choose how long the player was away. The stock is visible in three places,
 * the store, the controller's saved amount and the pile in front, and the tests check that they
 * agree. Stores have a limit by level, at which gathering stops.
 */
#include "economy/buildings/kinds/WareHouse.h"

#include <set>

#include "data/save/SaveDataManager.h"
#include "data/save/records/SaveData_Building.h"
#include "economy/buildings/CampTest.h"
#include "economy/buildings/workers/Worker.h"
#include "economy/interaction/HarvestableObject.h"
#include "world/world/GameStarter.h"

namespace Zentoria {
namespace {

/// Has every frame of the loading last longer than a second.
class SlowLoading final : public Component {
    // At 60 frames a second, for example, a frame then lasts 1.5 s of game time.
    void OnCreate() override { Time::SetScale(90.0f); }
    void LateUpdate() override {
        // Back to normal speed as soon as loading is over, so that the game itself does not race
        // on and gather wood.
        if (GameStarter::LoadFinished()) {
            Time::SetScale(1.0f);
        }
    }
};

class WareHouseTest : public CampTest {
protected:
    // The cast to a reference throws if the id belongs to a building that is not a warehouse.
    static WareHouse& House(int id = MillId) { return dynamic_cast<WareHouse&>(Building(id)); }
    static std::int64_t Stored(int id = MillId) { return House(id).Store().CurStorageCargo(); }
    static std::vector<Worker*> Crew(int id) { return House(id).GetNode().GetAllInChildren<Worker>(); }

    /// Builds a mill whose saved stock is that, and stays away for that long.
    void LeaveMill(std::int64_t stock, double secondsAway) {
        EarlierRun([&] {
            WaitUntilIdle();
            Install(MillId);
            EXPECT_EQ(Stored(), 0);
            House().Controller()->SetCurStorgeAmount(stock);
            // Gives the changed stock time to be saved before the session ends.
            Wait(1.5);
            notes["left"] = DateTime::Now().ticks;
        });
        // The next session's clock counts from the moment of leaving. Negative seconds put it
        // before that moment.
        options.now = DateTime{notes["left"].get<std::int64_t>()}.AddSeconds(secondsAway);
    }
};

TEST_F(WareHouseTest, EveryWorkerDeliversAndNoTwoShareATarget) {
    Begin();
    Install(MillId, 4);
    Install(QuarryId, 4);
    std::set<const Worker*> delivered;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Made anew for each check: two workers may use the same target one after the other,
            // but not at the same time.
            std::set<const HarvestableObject*> worked;
            for (const int id : {MillId, QuarryId}) {
                for (const Worker* worker : Crew(id)) {
                    if (worker->State() == WorkerStateType::Task &&
                        !worked.insert(worker->GetCurrentTaskTarget()).second) {
                        ADD_FAILURE() << "Two workers on one target";
                        // Stops the waiting at once; the failure has been recorded already.
                        return true;
                    }
                    if (worker->State() == WorkerStateType::StoreToWarehouse) {
                        delivered.insert(worker);
                    }
                }
            }
            // Three workers in each of the two buildings.
            return delivered.size() == 6;
        },
        60));
    // The last worker has only just begun to deliver, so his load needs a moment to be counted.
    // Three loads of 5 then make 15 for each building.
    Wait(2);
    // Each carries the 5 of the level at which the building was installed.
    EXPECT_EQ(Stored(MillId), 15);
    EXPECT_EQ(Stored(QuarryId), 15);
    EXPECT_EQ(House().Controller()->CurStorgeAmount(), 15);
    WalkTo(House().WarehouseTransform().Position() - Math::Forward * 3.5f);
    EXPECT_TRUE(Shows("15/700"));
}

TEST_F(WareHouseTest, AWorkerWhoseTreeAnUpgradeReplacesFindsAnother) {
    Begin();
    Install(MillId);
    // The reference is used across the upgrade, so the worker has to stay the same object while
    // his tree is replaced.
    const Worker& worker = *Crew(MillId).at(0);
    ASSERT_TRUE(RunUntil([&] { return worker.State() == WorkerStateType::Task; }));
    House().Controller()->SetBuildingLevel(2);
    House().Controller()->OnUpgradeLevel(true);
    EXPECT_TRUE(RunUntil([&] { return worker.State() == WorkerStateType::StoreToWarehouse; }, 60));
}

TEST_F(WareHouseTest, TimeAwayFillsTheStoreOnceEvenIfThePlayerLeavesAtOnce) {
    LeaveMill(10, 1800);
    EarlierRun([this] {
        // Half an hour brings 50 on top of the 10 left there.
        EXPECT_EQ(Stored(), 60);
        Wait(2.5);
        notes["left"] = DateTime::Now().ticks;
    });
    // The clock stands at the moment of leaving, so no further time has passed. Were the half hour
    // credited again, the store would hold 110, or its limit of 100.
    options.now = DateTime{notes["left"].get<std::int64_t>()};
    Launch();
    EXPECT_EQ(Stored(), 60);
}

TEST_F(WareHouseTest, ASlowLoadDoesNotWipeTheTimeAway) {
    LeaveMill(10, 1800);
    furnish = [camp = furnish](Node& yard) {
        camp(yard);
        yard.Add<SlowLoading>();
    };
    Launch();
    // The same 10 + 50 as after a quick load.
    EXPECT_EQ(Stored(), 60);
}

TEST_F(WareHouseTest, AClockMovedBackwardsGivesAndTakesNothing) {
    LeaveMill(10, -7200);
    Launch();
    EXPECT_EQ(Stored(), 10);
    // The earlier clock must not stop the work either: the workers go on adding to the stock.
    EXPECT_TRUE(RunUntil([] { return Stored() > 10; }, 60));
}

TEST_F(WareHouseTest, AnHourAwayFillsItAndGatheringStopsAtAFullCargo) {
    LeaveMill(10, 3600);
    Begin();
    // An hour would bring 100 on top of the 10, but the store ends at 100.
    EXPECT_EQ(Stored(), 100);
    EXPECT_EQ(House()._stackPlace->CurStackCount(), House()._stackPlace->MaxStackCountByPoint());
    Wait(5);
    EXPECT_EQ(Crew(MillId).at(0)->State(), WorkerStateType::Idle);

    UserCurrencyManager::AddStackableItem_Cargo(Stackable_Rock, 3);
    // The stones take 3 of the cargo, and wood can fill just what remains.
    const std::int64_t room = UserCurrencyManager::MaxCargo() - 3;
    int refusals = 0;
    UserCurrencyManager::OnEat_DuringCargoMaxed += [&refusals] { ++refusals; };
    WalkToDoor(MillId);
    Wait(3);
    EXPECT_EQ(Carried(Stackable_Wood), room);
    EXPECT_EQ(Stored(), 100 - room);
    EXPECT_EQ(House().Controller()->CurStorgeAmount(), 100 - room);
    // The pile shows the store's share of its places, rounded down: with 20 places and 73 in store
    // it would be 73 * 20 / 100 = 14.
    EXPECT_EQ(House()._stackPlace->CurStackCount(), (100 - room) * House()._stackPlace->MaxStackCountByPoint() / 100);
    // He stands at the door for 3 seconds with a full cargo and is told so once.
    EXPECT_EQ(refusals, 1);
    // The store has room again, so the worker goes back to work.
    EXPECT_NE(Crew(MillId).at(0)->State(), WorkerStateType::Idle);
    // The handler refers to a local variable, and the event is static and outlives it.
    UserCurrencyManager::OnEat_DuringCargoMaxed.Clear();
}

TEST_F(WareHouseTest, ASavedLevelAboveTheTableIsItsTopLevel) {
    EarlierRun([this] {
        WaitUntilIdle();
        Install(MillId);
        // Written straight into the save, past the controller, so the level is first met while
        // loading.
        SaveDataManager::GetData<SaveData_Building>()->LoadBuildingStatusBase(MillId)->SetLevel(40);
    });
    Launch();
    EXPECT_EQ(House().CurLevel(), House().MaxLevel());
    EXPECT_EQ(House().Store().MaxStorageCargo(), 1200);
}

}  // namespace
}  // namespace Zentoria
