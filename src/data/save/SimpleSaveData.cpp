/*
 * Defines the virtual destructor outside the class, in a single translation unit.
 */
#include "data/save/SimpleSaveData.h"

namespace Zentoria::SaveData {

SimpleSaveData::~SimpleSaveData() = default;

}  // namespace Zentoria::SaveData
