/*
 * Runs the window that sells the smithy's next level. `Show` gives the arguments to the helper,
 * and `RefreshUI` then redraws the texts, experience, costs and button, and starts the routine
 * that fills in the rates. A press on the level-up button has to succeed in the helper before the
 * smithy's level is raised and everything is drawn again with its effects.
 */
#include "gear/gacha/SmithyUpgradePopup.h"

#include "data/currency/UserCurrencyManager.h"
#include "data/statics/LevelUpData_Smithy.h"
#include "data/statics/SoundData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "gear/forms/WeaponLabels.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "runtime/NumberFormat.h"
#include "runtime/sound/SoundManager.h"
#include "runtime/widgets/InfoPanel.h"

namespace Zentoria::ForWeapon {

namespace {

// The rising scale that runs down the table of rates.
constexpr double NoteSeconds = 0.08;
constexpr float NoteVolume = 0.3f;
// Row n sounds at 0.8 + 0.05 * (n - 1), so the fifth row reaches pitch 1.0.
constexpr float FirstPitch = 0.8f;
constexpr float PitchStep = 0.05f;
constexpr float NoteLimitSeconds = 0.01f;

// A level without a row falls back to group 1, so the caller gets a group id either way.
int RateGroupOf(int smithyLevel) {
    const LevelUpData_Smithy* row = LevelUpData_Smithy::Get(smithyLevel);
    return row != nullptr ? row->GachaRateGroup : 1;
}

}  // namespace

void SmithyUpgradePopup::Init() {
    GO_LevelUpFx->SetActive(false);
    GO_ExpWarning->SetActive(false);
    // Rarities are dealt out by position, so the template's list has to follow the order of the
    // enum without a gap.
    int rarity = Enum::ToInt(E_Rarity::Common);
    for (RarityRateForm* form : _rarityRateForms) {
        form->Init(static_cast<E_Rarity>(rarity++));
    }
    GetNode().SetActive(false);
}

void SmithyUpgradePopup::Show(Callback<> onClose, ViewArgs datas) {
    // Nothing has changed yet when the helper turns the arguments down: the callback is neither
    // kept nor called.
    if (!_helper.TryShow(datas)) {
        return;
    }
    _onClose = std::move(onClose);
    GO_LevelUpFx->SetActive(false);
    GetNode().SetActive(true);
    RefreshUI(false);
    ShowOnboarding();
    SoundManager::PlaySfx(SoundData::UI_Equip);
}

void SmithyUpgradePopup::Hide() {
    GetNode().SetActive(false);
    OnBoardingManager::Instance().HideUIArrow();
    BuildingUpgradeViewHelper::ShowLobbyButtonViewOnboarding();
    SoundManager::PlaySfx(SoundData::UI_Close);
    // The callback is taken out before it runs, so it may open the window again and leave a new
    // one without losing it.
    std::exchange(_onClose, {})();
}

void SmithyUpgradePopup::RefreshUI(bool isLevelUp) {
    TMP_BuildingName->SetText(_helper.GetName());
    TMP_BuildingLevel->SetText(fmt::format("Lv{0}", _helper.GetCurLevel()));
    TMP_CurLevel->SetText(fmt::format("现在 Lv.{0}", UserCurrencyManager::SmithyCurLevel()));
    TMP_NextLevel->SetText(fmt::format("下一级 Lv.{0}", UserCurrencyManager::SmithyNextLevel()));
    RefreshExperience();
    RefreshCosts();
    RefreshButton();
    // Ends a run that is still going, as after two quick level-ups; otherwise two routines would
    // write to the same rows.
    _refresh.Stop();
    _refresh = StartRoutine(Co_RefreshRates(isLevelUp));
}

void SmithyUpgradePopup::OnButtonEvent(Button& button) {
    if (&button == BTN_Close || &button == BTN_BgBlack) {
        Hide();
    } else if (&button == BTN_LevelUp && _helper.TryUpgradeBuilding()) {
        UserCurrencyManager::ExecuteSmithyLevelUp();
        // Off and on again, so that activating it is a real change even if the last level-up left
        // it on.
        GO_LevelUpFx->SetActive(false);
        GO_LevelUpFx->SetActive(true);
        RefreshUI(true);
    }
}

void SmithyUpgradePopup::RefreshExperience() {
    const int level = UserCurrencyManager::SmithyCurLevel();
    const int required = LevelUpData_Smithy::GetRequireExp(level);
    // Experience is a running total, so the total at which this level began is taken off. With 130
    // in all, a start at 100 and 50 required, the bar reads 30/50 and stands at 0.6. At the
    // highest level it simply reads as full.
    const int earned = UserCurrencyManager::IsSmithyMaxLevel()
                           ? required
                           : UserCurrencyManager::SmithyExpAcc() - LevelUpData_Smithy::GetRequireExpAcc(level);
    _progressView->SetText(fmt::format("{0}/{1}", earned, required));
    // Dividing only below the requirement caps the bar at 1 and turns 0/0 into a full bar.
    _progressView->SetProgress(earned < required ? static_cast<float>(earned) / static_cast<float>(required) : 1.0f);
    GO_ExpWarning->SetActive(earned < required);
}

void SmithyUpgradePopup::RefreshCosts() {
    const std::vector<CurrencyInfo>* costs = _helper.TryGetCurrencyInfos();
    if (costs == nullptr) {
        return;
    }
    for (const Ref<Node>& row : std::exchange(_costRows, {})) {
        row->Destroy();
    }
    for (const auto& [type, required] : *costs) {
        const std::int64_t owned = _helper.GetCurrencyAmount(type);
        // Only the text is shortened; the colour below comes from comparing the full amounts.
        const std::string amounts = Exrensions::To1000KFormat(owned) + "/" + Exrensions::To1000KFormat(required);
        InfoPanel& row = *_costRowOrigin->Instantiate<InfoPanel>(_costRowParent);
        row.SetInfo(_helper.GetStackableIcon(type), WeaponLabels::ColoredByMeans(amounts, owned >= required));
        _costRows.emplace_back(row.GetNode());
    }
}

void SmithyUpgradePopup::RefreshButton() {
    const bool isMax = UserCurrencyManager::IsSmithyMaxLevel();
    GO_Upgrade->SetActive(!isMax);
    GO_MaxLevel->SetActive(isMax);

    // This is a total counted from the start, so it is compared with the whole of `SmithyExpAcc`,
    // not with the progress inside the level that the bar shows.
    const int requiredDraws = LevelUpData_Smithy::GetRequireExpAcc(UserCurrencyManager::SmithyNextLevel());
    const bool isReady = !isMax && _helper.CanUpgrade() && UserCurrencyManager::SmithyExpAcc() >= requiredDraws;
    IMG_Frame_On->GetNode().SetActive(isReady);
    IMG_Frame_Off->GetNode().SetActive(!isReady);
    BTN_LevelUp->SetInteractable(isReady);
}

Routine SmithyUpgradePopup::Co_RefreshRates(bool isLevelUp) {
    // Both groups are read before the first wait, so all rows of one run show the same pair of
    // levels.
    const int curGroup = RateGroupOf(UserCurrencyManager::SmithyCurLevel());
    const int nextGroup = RateGroupOf(UserCurrencyManager::SmithyNextLevel());
    float pitch = FirstPitch;
    for (RarityRateForm* form : _rarityRateForms) {
        // The wait comes before each row, so after a level-up the third changes after about 0.24
        // seconds. Any other refresh goes through the rows without a pause.
        if (isLevelUp) {
            co_await WaitSeconds(NoteSeconds);
        }
        form->SetRateData(curGroup, nextGroup, isLevelUp);
        SoundManager::PlaySfx(SoundData::UI_LevelUp, NoteVolume, pitch, NoteLimitSeconds);
        pitch += PitchStep;
    }
}

void SmithyUpgradePopup::ShowOnboarding() {
    OnBoardingManager::Instance().HideUIArrow();
    if (constexpr auto lesson = E_TutoProgress::UpgradeSmithyGacha; OnBoardingManager::CurrentStep() == lesson) {
        // The arrow takes the button's position, which the rows just added may have shifted, so
        // the layout has to be settled first.
        Layout::RebuildNow(*GetNode().GetRect());
        OnBoardingManager::Instance().SetUIArrow(lesson, BTN_LevelUp->GetNode().Position());
    }
}

}  // namespace Zentoria::ForWeapon
