/*
 * Drives the damage meter from a repeating timer and writes its totals to two texts. `Init` starts
 * meter and timer but leaves the view hidden, and `Show` reveals it only in a developer build.
 */
#include "meta/cheats/DPSView.h"

#include "app/BuildSetting.h"
#include "meta/cheats/DPSManager.h"
#include "runtime/TimeManager.h"

namespace Zentoria::UI {

namespace {

constexpr float RefreshSeconds = 0.3f;

}  // namespace

void DPSView::Init() {
    DPSManager::Init();
    _updateTimer.SetRepeat(true);
    _updateTimer.StartTimer(RefreshSeconds, {this, &DPSView::UpdateDPSList});
    // The titles take their seconds from the meter's windows: "DPS/3s" and "DPS/10s".
    TMP_Title_Sec->SetText(fmt::format("DPS/{}s", DPSManager::C_ShortDPSSec));
    TMP_Title_TenSec->SetText(fmt::format("DPS/{}s", DPSManager::C_LongDPSSec));
    Hide();
}

void DPSView::Release() {
    DPSManager::Release();
    _updateTimer.Stop();
    _updateTimer.RemoveAllAlarmListener();
}

void DPSView::Show(Callback<> /*onClose*/, ViewArgs /*datas*/) {
    if (BuildSetting::IS_DEV()) {
        GetNode().SetActive(true);
    }
}

void DPSView::Update() {
    // The timer has no clock of its own here; this call moves it on.
    _updateTimer.ElapsedTime(TimeManager::deltaTime());
}

void DPSView::UpdateDPSList() {
    DPSManager::UpdateList();
    TMP_TotalDPS_Sec->SetText(std::to_string(DPSManager::DPS_Sec()));
    TMP_TotalDPS_TenSec->SetText(std::to_string(DPSManager::DPS_10Sec()));
}

}  // namespace Zentoria::UI
