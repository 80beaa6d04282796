/*
 * Runs the cheat panel: its setup, opening and closing, tabs, buttons and timed texts. Init fills
 * the tabs, lists and presets once, and does so only in a developer build; Show and OnButtonEvent
 * check for that build again. The chosen tab is kept in _cheatType, which decides what is visible
 * here and what the Apply button later applies. Two routines refresh the play time and the memory
 * log, each held by a handle so that it can be stopped before another starts.
 */
#include "meta/cheats/CheatView.h"

#include "app/BuildSetting.h"
#include "data/currency/UserCurrencyManager.h"
#include "data/statics/MilestonePresetData.h"
#include "data/statics/WeaponData.h"
#include "engine/scene/Application.h"
#include "foundation/debug/FrameHelper.h"
#include "foundation/debug/ScreenLogPrinter.h"
#include "meta/cheats/DPSView.h"
#include "meta/cheats/MemoryHelper.h"
#include "meta/lobby/offer/IngameRVManager.h"
#include "meta/quests/QuestManager.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "runtime/TimeManager.h"
#include "runtime/views/ViewManager.h"
#include "services/tracking/SessionTimeTracker.h"

namespace Zentoria::Cheat {

namespace {

constexpr int AveragedFrames = 10;
constexpr int MoreMoneyTimes = 100;

void OpenAllContents() {
    for (const auto& [type, name] : Enum::Members<E_OpenContentsType>) {
        OnBoardingManager::Instance().TryOpenContents(type, true);
    }
    OnBoardingManager::SetOnboardingFlag(E_OnboardingFlag::Feature_HomePortal, true);
}

}  // namespace

void CheatView::Init() {
    // In other builds the node is switched off and nothing below is set up, so the tabs get no
    // callbacks.
    GetNode().SetActive(BuildSetting::IS_DEV());
    if (!BuildSetting::IS_DEV()) {
        return;
    }
    FrameHelper::Init(true, AveragedFrames);
    MemoryHelper::Init();
    RefreshMarkers();
    InitTabs();
    _questMainInfo->SetSubject("QuestMainId : ");
    _questClearIdInfo->SetSubject("Last Clear Id : ");
    _playerLevelInfo->SetSubject("Level(Cur/Max)");
    _playerChangeInfos[0]->SetSubject("Level");
    _playerChangeInfos[1]->SetSubject("Exp_Acc");
    Hide();
    TMP_BuildVersion->SetText(fmt::format("ver({})", Application::Info().version));
    InitChoices();
}

void CheatView::InitTabs() {
    for (const auto& tab : Enum::Members<CheatType>) {
        // Items are found by enum value, so _menuItems needs one entry for each CheatType, in enum
        // order. The callback copies the type because the loop variable is gone by the time of a
        // click.
        _menuItems[Enum::ToInt(tab.value)]->Init(tab.name, [this, type = tab.value] { ShowCheatType(type); });
    }
}

void CheatView::InitChoices() {
    for (const WeaponData* weapon : DataBase::GetValuesToList<WeaponData>()) {
        // CheatAcquireWeapon reads the id back from the text before the first underscore, so the
        // id has to stay in front.
        _weaponList->AddOption(fmt::format("{}_{}", weapon->id, weapon->Name));
    }
    for (const auto& [type, name] : Enum::Members<E_StackableItemType>) {
        // CheatChangeCurrency parses the caption back into the enum, so these must be the exact
        // member names.
        _dropDownCurrencyUp->AddOption(std::string(name));
        _dropDownCurrencyDown->AddOption(std::string(name));
    }
    _getWeaponBtn->OnClick += {this, &CheatView::CheatAcquireWeapon};

    // Clears whatever the container already holds, so that it shows only presets built from the
    // table.
    for (Node* child : GO_GrowthPreset->Children()) {
        child->Destroy();
    }
    const TemplatePtr origin = Template::Load(PATH_GROWTH_PRESET);
    for (const MilestonePresetData* row : MilestonePresetData::GetAllData()) {
        GrowthPreset* preset = origin->Instantiate<GrowthPreset>(GO_GrowthPreset);
        preset->_button->GetNode().SetName(fmt::format("Preset{}", row->id));
        preset->Init(*row, {this, &CheatView::ApplyPreset});
        // Kept so that Release can reach each preset again.
        _presetItems.emplace_back(preset);
    }
}

void CheatView::Release() {
    _getWeaponBtn->OnClick.Clear();
    for (const Ref<GrowthPreset>& preset : _presetItems) {
        preset->Release();
    }
}

void CheatView::Show(Callback<> /*onClose*/, ViewArgs /*datas*/) {
    if (!BuildSetting::IS_DEV()) {
        return;
    }
    // The first tap only stores its time. With taps at 10.0, 10.7 and 11.0 seconds, the second
    // comes too late and counts as a new first tap, and the third opens the panel.
    if (Time::Now() - _lastTouchOnBtnTime > DOUBLE_TOUCH_INTERVAL) {
        _lastTouchOnBtnTime = Time::Now();
        return;
    }
    _popup->SetActive(true);
    ShowCheatType(_cheatType);
    RefreshUI();
    // Show can run again while the panel is open; without the stop, a second routine would write
    // the same texts.
    _playTimeRoutine.Stop();
    _playTimeRoutine = StartRoutine(Co_RefreshPlayTime());
}

void CheatView::Hide() {
    _popup->SetActive(false);
    _playTimeRoutine.Stop();
}

// Remembers the tab, so reopening the panel returns to it. Player is the one tab that shows two
// groups, level and abilities.
void CheatView::ShowCheatType(CheatType cheatType) {
    using enum CheatType;
    _cheatType = cheatType;
    for (const auto& [type, name] : Enum::Members<CheatType>) {
        _menuItems[Enum::ToInt(type)]->ChangeSelect(type == cheatType);
    }
    TMP_Apply->SetText(fmt::format("Apply Datas [{}]", cheatType));
    GO_QuestCleared->SetActive(cheatType == Quest);
    GO_PlayerLevel->SetActive(cheatType == Player);
    GO_AbilityLevel->SetActive(cheatType == Player);
    GO_SmithyLevel->SetActive(cheatType == Gacha);
    GO_WeaponSlot->SetActive(cheatType == Weapon);
    GO_Preset->SetActive(cheatType == Preset);
    GO_Util->SetActive(cheatType == Util);
    // Presets are applied from their own buttons through ApplyPreset, and Util has no values to
    // apply.
    BTN_Apply->GetNode().SetActive(cheatType != Preset && cheatType != Util);
}

void CheatView::OnButtonEvent(Button& button) {
    if (!BuildSetting::IS_DEV()) {
        return;
    }
    if (&button == BTN_CheatOn) {
        // Goes through the double tap test in Show, so one press does not open the panel.
        Show({}, {});
    } else if (&button == BTN_Close) {
        Hide();
    } else if (&button == BTN_Apply) {
        ApplyTypeData();
    } else if (&button == BTN_ResetAll) {
        ResetAllDatas();
    } else if (&button == BTN_GetMoney) {
        UserCurrencyManager::CheatGetMoney();
    } else if (&button == BTN_GetMoneyMore) {
        for (int i = 0; i < MoreMoneyTimes; ++i) {
            UserCurrencyManager::CheatGetMoney();
        }
    } else if (&button == BTN_ResetMoney) {
        UserCurrencyManager::CheatResetMoney();
    } else if (&button == BTN_ChangeTime) {
        // _curIndex names the speed that the next press will set. Presses give 1.5, 2, 3 and 1,
        // and then the modulo starts again at 1.5.
        TimeManager::SetGameSpeed(_gameSpeeds[_curIndex]);
        _curIndex = (_curIndex + 1) % _gameSpeeds.size();
        TMP_TimeCheat->SetText(fmt::format("GameSpeedx{:.1f}", TimeManager::GameSpeed()));
    } else if (&button == BTN_ClearQuest) {
        // The camera skip is on just for the completion and has to be switched off again, or later
        // quests would skip it too.
        QuestManager::SetSkipCamera(true);
        QuestManager::Cheat_CompleteAllActiveQuest();
        QuestManager::SetSkipCamera(false);
    } else if (&button == BTN_ContentsOpen) {
        OpenAllContents();
    } else if (&button == BTN_CheckFPS) {
        ToggleDebug();
    } else if (&button == BTN_CheckIngameRV) {
        _isShowIngameRV = !_isShowIngameRV;
        _isShowIngameRV ? IngameRVManager::ShowView() : IngameRVManager::HideView();
    } else if (&button == BTN_CheckDPS) {
        _isShowDPS = !_isShowDPS;
        _isShowDPS ? ViewManager::ShowView<DPSView>() : ViewManager::HideView<DPSView>();
    }
    RefreshMarkers();
}

void CheatView::RefreshMarkers() {
    GO_CheckFPS->SetActive(_isShowDebug);
    GO_CheckIngameRV->SetActive(_isShowIngameRV);
    GO_CheckDPS->SetActive(_isShowDPS);
}

// The memory routine has no end of its own, so it is stopped on every toggle and started anew only
// when the display goes on.
void CheatView::ToggleDebug() {
    _isShowDebug = !_isShowDebug;
    ScreenLogPrinter::Instance().SetUseDebugLogScreen(_isShowDebug);
    _memoryRoutine.Stop();
    if (_isShowDebug) {
        _memoryRoutine = StartRoutine(Co_RefreshMemory());
    } else {
        MemoryHelper::Clear();
    }
}

// The fraction is cut off, not rounded: 3723.9 becomes 3723, which gives 1 hour, 62 % 60 = 2
// minutes and 3 seconds. Hours do not wrap at a day, so 100 hours read "100:00:00".
std::string CheatView::PlayTimeText(double seconds) {
    const auto whole = Math::Truncate<std::int64_t>(seconds);
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

// Ends by itself once the popup is inactive, so the popup has to be active before this starts.
Routine CheatView::Co_RefreshPlayTime() {
    while (Visible()) {
        TMP_SessionTime->SetText("SessionTime : " + PlayTimeText(SessionTimeTracker::GetElapsedTimeSeconds()));
        TMP_TotalTime->SetText("AccumulatedTime : " + PlayTimeText(SessionTimeTracker::GetTotalPlayTimeSeconds()));
        co_await WaitSeconds(1.0);
    }
}

// Waits before the first refresh, so the log appears a second after the switch. Only stopping the
// handle ends it.
Routine CheatView::Co_RefreshMemory() {
    while (true) {
        co_await WaitSeconds(1.0);
        MemoryHelper::RefreshLog();
    }
}

}  // namespace Zentoria::Cheat
