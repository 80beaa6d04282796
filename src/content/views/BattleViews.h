#pragma once

namespace Zentoria::Content {

/// The damage numbers, the hunter's HP bar and the toast of the total power.
void RegisterBattleViews();

}  // namespace Zentoria::Content
