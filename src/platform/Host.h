#pragma once

#include <filesystem>

/// What every program that runs the game sets up before the first frame. All of it throws `PlatformError`.
namespace Platform::Host {

/// Mounts the assets and the baked files that lie beside the program, and installs the font.
void LoadAssets();

/// "zentoria" in the user's data folder (`XDG_DATA_HOME`).
std::filesystem::path DefaultDataFolder();
void UseDataFolder(const std::filesystem::path& folder);

/// Gives the engine the machine's wall clock, its steady clock and an unpredictable seed.
void UseRealTimeAndLuck();

}  // namespace Platform::Host
