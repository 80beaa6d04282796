/*
 * Declares the onboarding record: one step and two maps from an enumeration to a bool, each stored
 * under its own key.
 */
#pragma once

#include "data/save/SaveDataBase.h"
#include "meta/tutorial/E_OnboardingFlag.h"
#include "meta/tutorial/E_OpenContentsType.h"
#include "meta/tutorial/E_TutoProgress.h"

namespace Zentoria::SaveData {

/// The tutorial's step, its flags and the menus that it has opened.
class SaveData_OnBoarding final : public SaveDataBase {
public:
    // The three keys belong to the stored format and must differ from each other, as they share
    // one object.
    static constexpr std::string_view KEY_ONBOARDING_FLAGS = "flag";
    static constexpr std::string_view KEY_TUTO_PROGRESS = "tuto";
    static constexpr std::string_view KEY_IS_OPEN_TYPES = "openTypes";

    // Stored with the flags' numbers as keys, such as `{"2":true}`.
    OrderedMap<E_OnboardingFlag, bool> OnboardingFlags;
    E_TutoProgress TutoProgress = E_TutoProgress::GameStarted;  ///< `None` after a reset.
    OrderedMap<E_OpenContentsType, bool> IsOpenTypes;

private:
    std::string_view Filename() const override { return "save_onboarding"; }
    void OnSave(SaveWriter& node) const override;
    void OnLoad(const SaveReader& node) override;
    void RestoreDefaults() override;
    // Differs from `RestoreDefaults` in the step alone; both maps end up empty either way.
    void OnReset() override;
};

}  // namespace Zentoria::SaveData
