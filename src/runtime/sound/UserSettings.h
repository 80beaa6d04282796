#pragma once

namespace Zentoria::UserSettings {

/// The player's three switches, kept in the settings. All start switched on.
struct Common {
    static bool BGM();
    static void SetBGM(bool on);
    static bool SFX();
    static void SetSFX(bool on);
    static bool Vibration();
    static void SetVibration(bool on);
};

}  // namespace Zentoria::UserSettings
