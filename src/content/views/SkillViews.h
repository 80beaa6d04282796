#pragma once

namespace Zentoria::Content {

/// The cool-time row of the main screen, and the icons of the weapon skills.
void RegisterSkillViews();

}  // namespace Zentoria::Content
