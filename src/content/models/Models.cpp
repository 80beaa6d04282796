/*
 * Fills the model registry by calling the register function of one family after another. A new
 * family needs its own call here, or its paths stay unknown. The calls do not pass anything to
 * each other.
 */
#include "content/models/Models.h"

#include "content/models/Hunter.h"
#include "content/models/Mushroom.h"
#include "content/models/Slime.h"
#include "content/models/creatures/Creatures.h"

namespace Zentoria::Content {

void RegisterModels() {
    RegisterHunterModels();
    RegisterSlimeModels();
    RegisterMushroomModels();
    Creatures::RegisterBats();
    Creatures::RegisterSpiders();
    Creatures::RegisterPlants();
    Creatures::RegisterHounds();
    Creatures::RegisterFowl();
    Creatures::RegisterSpooks();
    Creatures::RegisterGiants();
    Creatures::RegisterBrutes();
    Creatures::RegisterSkeletons();
    Creatures::RegisterElves();
    Creatures::RegisterDemons();
}

}  // namespace Zentoria::Content
