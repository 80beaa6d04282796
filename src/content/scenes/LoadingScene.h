#pragma once

namespace Zentoria::Content {

/// The first scene: the application object and the loading screen. Register it before any other scene.
void RegisterLoadingScene();

}  // namespace Zentoria::Content
