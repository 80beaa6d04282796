/*
 * Reads and changes the tutorial state kept in one save record: the current step, the one-time
 * flags and the opened menus. A setter changes the record first, then notifies listeners, then
 * reserves a save. A step change also runs an entry task, which can open a menu or reset the
 * arrow. The record and the init flag are static, while the arrow and the menu actions belong to
 * the single instance; Release clears both groups.
 */
#include "meta/tutorial/OnBoardingManager.h"

#include "data/save/SaveDataManager.h"
#include "data/save/records/SaveData_OnBoarding.h"
#include "engine/core/Strings.h"
#include "foundation/objects/ObjectUtil.h"
#include "meta/tutorial/OnBoardingUIArrow.h"
#include "runtime/Exrensions.h"
#include "runtime/views/UIGroupManager.h"

namespace Zentoria::Tutorial {

namespace {

Node& ArrowLayer() {
    return UIGroupManager::Instance().GetLayerTransform(UILayerType::RTF_TouchBlock).GetNode();
}

// The reset puts the arrow at the parent's origin. Its rotation is set separately because
// SetRotation turns an inner node, not the one that is reset here.
void Attach(OnBoardingUIArrow& arrow, Node& parent) {
    arrow.GetNode().SetParent(&parent, Node::Pose::KeepLocal);
    Exrensions::ResetTRS(arrow.GetNode());
    arrow.SetRotation(Math::Zero);
}

}  // namespace

bool OnBoardingManager::Init() {
    if (_isInit) {
        return true;
    }
    _saveData = SaveDataManager::GetData<SaveData_OnBoarding>();
    // Failing here leaves the init flag unset, so a later call tries again.
    if (!_saveData) {
        return false;
    }
    // The saved step may be one for the open popup. This moves it back to its menu-button partner,
    // and needs the record loaded above.
    SetAbilityPopupOpen(false);
    Instance()._arrowUI = ObjectUtil::LoadAndInstantiate<OnBoardingUIArrow>(UI_ARROW_PATH, &ArrowLayer());
    _isInit = true;
    return true;
}

void OnBoardingManager::Release() {
    ObjectUtil::SafeDestroy(Instance()._arrowUI);
    // Assigning a new instance drops the arrow reference and all registered menu actions. The
    // static events keep their listeners.
    Instance() = OnBoardingManager();
    _saveData.reset();
    _isInit = false;
}

OnBoardingManager& OnBoardingManager::Instance() {
    static OnBoardingManager instance;
    return instance;
}

void OnBoardingManager::ReserveSave() {
    if (_saveData) {
        _saveData->ReserveSave();
    }
}

void OnBoardingManager::ReserveLoosySave() {
    if (_saveData) {
        _saveData->ReserveLoosySave();
    }
}

E_TutoProgress OnBoardingManager::TutoProgress() {
    return _saveData ? _saveData->TutoProgress : E_TutoProgress::None;
}

void OnBoardingManager::SetTutoProgress(E_TutoProgress step) {
    if (!_saveData) {
        return;
    }
    Log::Info("[Quillfen.OnBoardingHelper.SetOnBoardingStep] step: {0},  BeforeStep: {1}", step, TutoProgress());
    // Stored before the event fires, so a listener that asks for the current step gets the new
    // one.
    _saveData->TutoProgress = step;
    OnChangeTutoProgress(step);
    RunEntryTask(step);
    ReserveSave();
}

void OnBoardingManager::SetOnBoardingStep(std::string_view stepName) {
    if (const std::optional<E_TutoProgress> step = FindStep(stepName)) {
        SetTutoProgress(*step);
    }
}

std::optional<E_TutoProgress> OnBoardingManager::FindStep(std::string_view stepName) {
    for (const auto& [step, name] : Enum::Members<E_TutoProgress>) {
        // Only the given name is trimmed, and the first match wins.
        if (Strings::EqualsIgnoreCase(name, Strings::Trim(stepName))) {
            return step;
        }
    }
    return std::nullopt;
}

void OnBoardingManager::ChangeStepIf(E_TutoProgress cond_currentStep, E_TutoProgress nextStep) {
    if (TutoProgress() == cond_currentStep) {
        SetTutoProgress(nextStep);
    }
    ReserveSave();
}

void OnBoardingManager::SetAbilityPopupOpen(bool open) {
    constexpr int lessonCount = 10;
    // Lesson n pairs UpgradePower + n with UpgradePower_Button + n, so opening the popup at
    // UpgradePower + 2 leads to UpgradePower_Button + 2. This relies on both runs of ten steps
    // being numbered without gaps and in the same order; inserting a step into one run would shift
    // the pairs. A step outside the source run is left alone.
    for (int lesson = 0; lesson < lessonCount; ++lesson) {
        const auto outside = static_cast<E_TutoProgress>(Enum::ToInt(E_TutoProgress::UpgradePower) + lesson);
        const auto inside = static_cast<E_TutoProgress>(Enum::ToInt(E_TutoProgress::UpgradePower_Button) + lesson);
        ChangeStepIf(open ? outside : inside, open ? inside : outside);
    }
}

bool OnBoardingManager::IsOnboardingFlagExists(E_OnboardingFlag flag) {
    return _saveData && _saveData->OnboardingFlags.ValueOr(flag);
}

void OnBoardingManager::SetOnboardingFlag(E_OnboardingFlag flag, bool onoff) {
    if (_saveData) {
        _saveData->OnboardingFlags.Set(flag, onoff);
        // Fires even if the flag already had this value, unlike the menu actions below.
        OnChangeOnboadringFlag(flag, onoff);
        ReserveSave();
    }
}

void OnBoardingManager::TryOpenContents(E_OpenContentsType contentsType, bool value) {
    // An unchanged state returns here, so the actions run and a save is reserved only on a real
    // change.
    if (contentsType == E_OpenContentsType::None || !_saveData || IsOpenedType(contentsType) == value) {
        return;
    }
    // Stored first, so an action that calls IsOpenedType sees the new state.
    _saveData->IsOpenTypes.Set(contentsType, value);
    _openActions.ValueOr(contentsType)(value);
    ReserveSave();
}

bool OnBoardingManager::IsOpenedType(E_OpenContentsType openType) {
    return _saveData && _saveData->IsOpenTypes.ValueOr(openType);
}

void OnBoardingManager::SetUIArrow(E_TutoProgress tutoProgress, Vec3 worldPosition) {
    if (_arrowUI) {
        // Attaching resets the local position, so the world position must be set afterwards or it
        // would be lost.
        SetUIArrow(tutoProgress, ArrowLayer());
        _arrowUI->GetNode().SetPosition(worldPosition);
    }
}

void OnBoardingManager::SetUIArrow(E_TutoProgress tutoProgress, Node& parent) {
    if (_arrowUI) {
        _arrowUI->SetConditionProcess(tutoProgress);
        Attach(*_arrowUI, parent);
    }
}

void OnBoardingManager::HideUIArrow() {
    if (_arrowUI) {
        _arrowUI->Hide();
        // Back in its own layer, the arrow no longer hangs under the menu it was pointing into.
        Attach(*_arrowUI, ArrowLayer());
    }
}

void OnBoardingManager::RunEntryTask(E_TutoProgress step) {
    OnBoardingManager& manager = Instance();
    switch (step) {
        case E_TutoProgress::KilledWoodKing: manager.TryOpenContents(E_OpenContentsType::OpenWorldMap); break;
        case E_TutoProgress::RecycleWeapon: manager.TryOpenContents(E_OpenContentsType::OpenWeaponRecycle); break;
        case E_TutoProgress::LevelUpWeapon: manager.TryOpenContents(E_OpenContentsType::OpenWeaponLevelUp); break;
        case E_TutoProgress::UpgradeSmithyGacha:
            manager.TryOpenContents(E_OpenContentsType::OpenGachaSmithy);
            // None as the target step deactivates the arrow, so the zero position has no visible
            // effect. The call also returns the arrow to its own layer.
            manager.SetUIArrow(E_TutoProgress::None, Math::Zero);
            break;
        default: break;
    }
}

}  // namespace Zentoria::Tutorial
