/*
 * Deals a blow to a harvestable object when the tool's trigger enters it.
 */
#include "economy/interaction/HarvestTrigger.h"

#include "economy/interaction/HarvestableObject.h"
#include "runtime/sound/HapticUtil.h"

namespace Zentoria::ArcadeWorld::Interaction {

void HarvestTrigger::OnTriggerEnter(Collider& other) {
    HarvestableObject* object = HarvestableObject::Identify(&other);
    // TryHarvest stands last because it changes the object; the kind of work must match first.
    if (object != nullptr && object->InteractionType() == _InteractionType && object->TryHarvest()) {
        HapticUtil::Haptic();
    }
}

}  // namespace Zentoria::ArcadeWorld::Interaction
