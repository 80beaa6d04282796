#pragma once

#include <memory>
#include <optional>

#include "Zentoria.h"
#include "meta/tutorial/E_OnboardingFlag.h"
#include "meta/tutorial/E_OpenContentsType.h"
#include "meta/tutorial/E_TutoProgress.h"

namespace Zentoria::SaveData {
class SaveData_OnBoarding;
}

namespace Zentoria::Tutorial {

class OnBoardingUIArrow;

/// Keeps the tutorial's step, its one-time flags and the menus it has opened, and owns the arrow that points at
/// buttons. The story's order is data: quests set the steps. Before `Init` reads are neutral and writes do nothing.
class OnBoardingManager {
public:
    static constexpr std::string_view UI_ARROW_PATH = "ArcadeWorld/UI/OnBoardingUIArrow";

    /// Also fires when the current step is set again.
    static inline Event<E_TutoProgress> OnChangeTutoProgress;
    static inline Event<E_OnboardingFlag, bool> OnChangeOnboadringFlag;

    static bool Init();
    static void Release();
    static bool IsInit() { return _isInit; }
    /// Always there; its arrow is there from `Init` to `Release`.
    static OnBoardingManager& Instance();

    static void ReserveSave();
    static void ReserveLoosySave();

    // The step

    static E_TutoProgress TutoProgress();
    static E_TutoProgress CurrentStep() { return TutoProgress(); }
    static void SetTutoProgress(E_TutoProgress step);
    static void SetOnBoardingStep(E_TutoProgress step) { SetTutoProgress(step); }
    /// By name in any letter case, as the quest table gives it. An empty or unknown name changes nothing.
    static void SetOnBoardingStep(std::string_view stepName);
    /// The step of that name, read as `SetOnBoardingStep` reads it.
    static std::optional<E_TutoProgress> FindStep(std::string_view stepName);
    static void ChangeStepIf(E_TutoProgress cond_currentStep, E_TutoProgress nextStep);
    /// Each ability lesson has two steps: one points at the menu button, the other at the row inside the open popup.
    static void SetAbilityPopupOpen(bool open);

    // The flags

    static bool IsOnboardingFlagExists(E_OnboardingFlag flag);
    static void SetOnboardingFlag(E_OnboardingFlag flag, bool onoff);

    static bool AppFirstStarted() { return IsOnboardingFlagExists(E_OnboardingFlag::AppFirstStarted); }
    static void SetAppFirstStarted(bool on) { SetOnboardingFlag(E_OnboardingFlag::AppFirstStarted, on); }
    static bool FirstChestAcquired() { return IsOnboardingFlagExists(E_OnboardingFlag::FirstChestAcquired); }
    static void SetFirstChestAcquired(bool on) { SetOnboardingFlag(E_OnboardingFlag::FirstChestAcquired, on); }
    static bool FirstChestRewarded() { return IsOnboardingFlagExists(E_OnboardingFlag::FirstChestRewarded); }
    static void SetFirstChestRewarded(bool on) { SetOnboardingFlag(E_OnboardingFlag::FirstChestRewarded, on); }
    static bool IsDaggerEat() { return IsOnboardingFlagExists(E_OnboardingFlag::IsDaggerEat); }
    static void SetIsDaggerEat(bool on) { SetOnboardingFlag(E_OnboardingFlag::IsDaggerEat, on); }
    static bool FirstGachaDone() { return IsOnboardingFlagExists(E_OnboardingFlag::FirstGachaDone); }
    static void SetFirstGachaDone(bool on) { SetOnboardingFlag(E_OnboardingFlag::FirstGachaDone, on); }
    static bool SecondGachaDone() { return IsOnboardingFlagExists(E_OnboardingFlag::SecondGachaDone); }
    static void SetSecondGachaDone(bool on) { SetOnboardingFlag(E_OnboardingFlag::SecondGachaDone, on); }
    static bool IsBoneFireUnlocked() { return IsOnboardingFlagExists(E_OnboardingFlag::Built_BonFire); }
    static void SetIsBoneFireUnlocked(bool on) { SetOnboardingFlag(E_OnboardingFlag::Built_BonFire, on); }
    static bool Feature_ChestSpawn() { return IsOnboardingFlagExists(E_OnboardingFlag::Feature_ChestSpawn); }
    static void SetFeature_ChestSpawn(bool on) { SetOnboardingFlag(E_OnboardingFlag::Feature_ChestSpawn, on); }

    // The menus

    void TryOpenContents(E_OpenContentsType contentsType, bool value = true);
    static bool IsOpenedType(E_OpenContentsType openType);
    /// The action gets the new state whenever that changes.
    void AddOpenAction(E_OpenContentsType openType, Callback<bool> action) {
        _openActions[openType] += std::move(action);
    }
    void RemoveOpenAction(E_OpenContentsType openType, const Callback<bool>& action) {
        _openActions[openType] -= action;
    }

    // The arrow. Placing it shows it, whatever the current step, unless `tutoProgress` is `None`; it hides again when
    // the step changes to another.

    OnBoardingUIArrow* ArrowUI() const { return _arrowUI; }
    void SetUIArrow(E_TutoProgress tutoProgress, Vec3 worldPosition);
    void SetUIArrow(E_TutoProgress tutoProgress, Node& parent);
    void HideUIArrow();

private:
    OnBoardingManager() = default;

    static void RunEntryTask(E_TutoProgress step);

    static inline bool _isInit = false;
    static inline std::shared_ptr<SaveData_OnBoarding> _saveData;

    Ref<OnBoardingUIArrow> _arrowUI;
    OrderedMap<E_OpenContentsType, Event<bool>> _openActions;
};

}  // namespace Zentoria::Tutorial
