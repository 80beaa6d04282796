/*
 * Alternates between a chest lying at the spawn point and a countdown to the next one. Start
 * launches Co_Register, which fetches the table row and the saved record from ChestManager and
 * enters whichever of the two states the record gives. A pick-up leads to WaitChestRespawn, and
 * the timer's alarm leads through TryRespawnChest back to CreateChest. The record is shared with
 * the manager and decides the state; the timer only counts down to its finish tick.
 */
#include "economy/chests/ChestSpawner.h"

#include "app/BuildSetting.h"
#include "data/statics/ChestSpawnerData.h"
#include "economy/chests/ChestManager.h"
#include "economy/chests/ChestTexts.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "runtime/Exrensions.h"
#include "world/world/GameStarter.h"

namespace Zentoria::Chest {

namespace {

constexpr float NoticeSeconds = 2.0f;

}  // namespace

int ChestSpawner::ID() const {
    return _data->id;
}

// Expects the record to name a chest already. If it names none, the spawner logs that and goes to
// the countdown instead.
void ChestSpawner::CreateChest() {
    if (!IsChestSpawned()) {
        Log::Error("[ChestSpawner.CreateChest] 데이터에는 상자가 생성되지 않았는데 CreateChest가 불렸습니다!");
        WaitChestRespawn();
        return;
    }
    _TMP_respawnCoolTime->GetNode().SetActive(false);
    _chest = FieldChest::Create(_status->SpawnedChestID, *_chestSpawnPoint);
    if (_chest) {
        _chest->OnEatItem = {this, &ChestSpawner::TryPickUpChest};
        _chest->OnEatFailed += {this, &ChestSpawner::PickFailedChest};
    }
}

void ChestSpawner::DestroyCurChest() {
    Exrensions::DeleteChildren(*_chestSpawnPoint);
}

// Does nothing while a chest lies there, so callers need not check first. A finish time already
// past skips the countdown and asks for the chest at once.
void ChestSpawner::WaitChestRespawn() {
    if (IsChestSpawned()) {
        return;
    }
    if (const DateTime now = DateTime::Now(); RespawnFinishTimeTick() < now.ticks) {
        Log::Info("[ChestSpawner.WaitChestRespawn] FinishTime 이 Now 보다 이전입니다! : FinishTime={0}, NowTime={1}",
                  RespawnFinishTimeTick(), now.ticks);
        TryRespawnChest();
        return;
    }
    _respawnTimer.StartTimer(std::max(SecondsUntil(RespawnFinishTimeTick()), 0.0f));
    _TMP_respawnCoolTime->GetNode().SetActive(true);
    UpdateCoolTimeTMP();
}

void ChestSpawner::TryRespawnChest() {
    if (!ChestManager::TryRespawnChest(ID())) {
        // The timer adds up frame deltas while the finish time is a clock tick, so the alarm can
        // come early. After a refusal the wait is worked out again from the record.
        WaitChestRespawn();
    } else if (IsChestSpawned()) {  // An empty respawn order has none to give.
        CreateChest();
    }
}

void ChestSpawner::TryPickUpChest() {
    // Dropped and lifted again, it is no longer this spawner's chest.
    if (FieldChest* taken = std::exchange(_chest, nullptr)) {
        taken->OnEatItem = nullptr;
    }
    ChestManager::TryPickUpChest(ID());
    // Has to follow the manager's call: as long as the record still names a chest, this returns
    // without starting a countdown.
    WaitChestRespawn();
}

void ChestSpawner::PickFailedChest(E_ChestEatFailError error) {
    if (error == E_ChestEatFailError::Error_FullSmithyChestSlot) {
        ShowNoticeText("宝箱槽已满！");
    } else if (error == E_ChestEatFailError::Error_AlreadyCarringChest) {
        ShowNoticeText("Alread Have a Chest!");
    }
}

// Runs every frame of the countdown but rebuilds the text only when the whole second changes.
// 125.9 seconds left is cut to 125 and reads "02 : 05".
void ChestSpawner::UpdateCoolTimeTMP() {
    const int seconds = Math::Truncate(_respawnTimer.RemainTime());
    if (std::exchange(_shownSeconds, seconds) != seconds) {
        _TMP_respawnCoolTime->SetText(fmt::format("下个宝箱\n{:02} : {:02}", seconds / 60, seconds % 60));
    }
}

void ChestSpawner::ShowNoticeText(std::string_view text) {
    _TMP_NoticeText->SetText(text);
    _TMP_NoticeText->GetNode().SetActive(true);
    _noticeTextTimer.StartTimer(NoticeSeconds);
}

void ChestSpawner::HideNoticeText() {
    _TMP_NoticeText->GetNode().SetActive(false);
}

void ChestSpawner::Start() {
    _chestSpawnerKey = GetNode().Name();
    _respawnTimer.AddAlarmListener({this, &ChestSpawner::TryRespawnChest});
    _noticeTextTimer.AddAlarmListener({this, &ChestSpawner::HideNoticeText});
    DestroyCurChest();
    _TMP_respawnCoolTime->GetNode().SetActive(false);
    HideNoticeText();
    StartRoutine(Co_Register());
}

// Does nothing until registration is done, because _data and _status are null before that.
void ChestSpawner::Update() {
    if (!_isInit) {
        return;
    }
    if (!IsChestSpawned() && BuildSetting::IS_DEV() && Input::WasTyped('c')) {
        // The finish tick is cleared in the shared record, so the respawn time already lies in the
        // past when the manager is asked.
        _status->RespawnFinishTimeTick = 0;
        TryRespawnChest();
    }
    // Asked again, since the respawn above may just have placed a chest.
    if (!IsChestSpawned()) {
        _respawnTimer.ElapsedTime(Time::Delta());
        UpdateCoolTimeTMP();
    }
    // Runs in both states: a failed pick-up shows its notice while the chest is still lying there.
    _noticeTextTimer.ElapsedTime(Time::Delta());
}

// The clock may have moved on during the pause without the timer, so the countdown is set again
// from the finish tick, or the chest appears at once.
void ChestSpawner::OnPause(bool paused) {
    if (!paused && _isInit) {
        WaitChestRespawn();
    }
}

Routine ChestSpawner::Co_Register() {
    co_await WaitUntil([] {
        return GameStarter::LoadFinished() && OnBoardingManager::IsOpenedType(E_OpenContentsType::OpenWeaponInventory);
    });
    const auto registered = ChestManager::RegistChestSpawner(_chestSpawnerKey);
    if (!registered) {
        co_return;
    }
    _data = registered->data;
    _status = registered->status;
    if (IsChestSpawned()) {
        CreateChest();
    } else {
        WaitChestRespawn();
    }
    // Set last, when the row and the record are in place. An unknown key returns earlier, and the
    // spawner then stays idle.
    _isInit = true;
}

}  // namespace Zentoria::Chest
