#pragma once

namespace Zentoria::Content {

/// The curves, colours and frames that the game's features share.
void RegisterConfigData();

}  // namespace Zentoria::Content
