/*
 * Stores two maps of switches as collections and the tutorial's step as a plain number between
 * them.
 */
#include "data/save/records/SaveData_OnBoarding.h"

#include "data/save/SaveReader.h"
#include "data/save/SaveWriter.h"

namespace Zentoria::SaveData {

void SaveData_OnBoarding::OnSave(SaveWriter& node) const {
    node.AddCollection(KEY_ONBOARDING_FLAGS, OnboardingFlags);
    // Saved by number, so renumbering the enumerators would change the meaning of existing saves.
    node.Add(KEY_TUTO_PROGRESS, Enum::ToInt(TutoProgress));
    node.AddCollection(KEY_IS_OPEN_TYPES, IsOpenTypes);
}

void SaveData_OnBoarding::OnLoad(const SaveReader& node) {
    node.ReadIfPresent(KEY_ONBOARDING_FLAGS, OnboardingFlags);
    TutoProgress = static_cast<E_TutoProgress>(node.Int(KEY_TUTO_PROGRESS));
    node.ReadIfPresent(KEY_IS_OPEN_TYPES, IsOpenTypes);
}

void SaveData_OnBoarding::RestoreDefaults() {
    OnboardingFlags.Clear();
    TutoProgress = E_TutoProgress::GameStarted;
    IsOpenTypes.Clear();
}

void SaveData_OnBoarding::OnReset() {
    // Has to run before the assignment, because it sets the step to `GameStarted`.
    RestoreDefaults();
    TutoProgress = E_TutoProgress::None;
}

}  // namespace Zentoria::SaveData
