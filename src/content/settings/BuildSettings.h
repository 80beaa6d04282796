#pragma once

namespace Zentoria::Content {

/// The settings assets of the app shell and the services.
void RegisterBuildSettings();

}  // namespace Zentoria::Content
