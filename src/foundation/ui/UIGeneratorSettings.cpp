/*
 * Fetches the settings from the resource pool under `ResourcePath` and hands them out as a plain
 * pointer without ownership.
 */
#include "foundation/ui/UIGeneratorSettings.h"

#include "foundation/objects/SimpleResourcePool.h"

namespace Quillfen::UIv2 {

const UIGeneratorSettings* UIGeneratorSettings::Instance() {
    return SimpleResourcePool<UIGeneratorSettings>::GetResource(ResourcePath).get();
}

}  // namespace Quillfen::UIv2
