#pragma once

#include "foundation/Quillfen.h"

/// Covers the interface while something loads: with an opaque screen that fades, or with a spinner. The screen has
/// priority. Every callback is called exactly once: when its fade ends or is interrupted, or at once without one.
namespace Quillfen::Util::SimpleLoading {

inline constexpr std::string_view SettingsPath = "Quillfen/SimpleLoadingSettings";

/// Makes the view, which lasts across scenes. The operations below do that by themselves.
void Init();

void ShowFullOfScreen(Callback<> doneCallback = {});
void HideFullOfScreen(Callback<> doneCallback = {});
void ShowPartsOfScreen();
void HidePartsOfScreen();

bool IsVisibleFullOfScreen();
bool IsVisiblePartsOfScreen();

}  // namespace Quillfen::Util::SimpleLoading
