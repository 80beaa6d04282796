#pragma once

#include "data/save/SaveReader.h"
#include "data/save/SaveWriter.h"

namespace Zentoria::SaveData {

/// Something that is saved as one object within another's document, and has no file of its own.
class SimpleSaveData {
public:
    virtual ~SimpleSaveData();

    virtual SaveWriter Save() const = 0;
    virtual void Load(const SaveReader& node) = 0;
};

}  // namespace Zentoria::SaveData
