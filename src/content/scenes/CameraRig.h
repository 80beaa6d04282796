#pragma once

namespace Zentoria::Content {

void RegisterCameraRig();

}  // namespace Zentoria::Content
