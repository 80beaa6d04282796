#pragma once

namespace Zentoria::Content {

/// The canvas with its layers, the touch block, the guide arrow, and the price card that lists load by path.
void RegisterGameCanvas();

}  // namespace Zentoria::Content
