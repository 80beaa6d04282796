#pragma once

namespace Zentoria::Content {

/// The button that offers a reward for a video.
void RegisterOfferView();

}  // namespace Zentoria::Content
