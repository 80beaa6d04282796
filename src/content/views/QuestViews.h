#pragma once

namespace Zentoria::Content {

/// The quest panel, the two quest popups and the icons of the quests' conditions.
void RegisterQuestViews();

}  // namespace Zentoria::Content
