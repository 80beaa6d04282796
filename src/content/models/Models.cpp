#include "content/models/Models.h"

#include "content/models/Hunter.h"
#include "content/models/Mushroom.h"
#include "content/models/Slime.h"

namespace Zentoria::Content {

void RegisterModels() {
    RegisterHunterModels();
    RegisterSlimeModels();
    RegisterMushroomModels();
}

}  // namespace Zentoria::Content
