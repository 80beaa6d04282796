#pragma once

namespace Zentoria::Content {

/// Everything under "Models/".
void RegisterModels();

}  // namespace Zentoria::Content
