/*
 * Reads and writes the player's switches directly in the audio manager and the settings, with no
 * copy held here.
 */
#include "runtime/sound/UserSettings.h"

#include "Zentoria.h"
#include "app/audio/AudioManager.h"
#include "engine/core/Settings.h"

namespace Zentoria::UserSettings {

namespace {

constexpr std::string_view VibrationKey = "sts_vbr";

}  // namespace

bool Common::BGM() {
    // The audio manager stores mute, the opposite of this switch, so both getters and setters
    // negate.
    return !AudioManager::IsMuteBGM();
}

void Common::SetBGM(bool on) {
    AudioManager::SetIsMuteBGM(!on);
}

bool Common::SFX() {
    return !AudioManager::IsMuteSFX();
}

void Common::SetSFX(bool on) {
    AudioManager::SetIsMuteSFX(!on);
}

bool Common::Vibration() {
    // A key not yet stored counts as 1, which is on; any value but 1 is off.
    return Settings::GetInt(VibrationKey, 1) == 1;
}

void Common::SetVibration(bool on) {
    Settings::SetInt(VibrationKey, on ? 1 : 0);
}

}  // namespace Zentoria::UserSettings
