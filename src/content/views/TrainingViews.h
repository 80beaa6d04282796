#pragma once

namespace Zentoria::Content {

/// The screens on which the hunter himself improves: his abilities and his costumes.
void RegisterTrainingViews();

}  // namespace Zentoria::Content
