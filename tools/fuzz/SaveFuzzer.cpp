// Any text, read as each of the save records, either loads or is refused as a damaged file.

#include "data/save/ExtensionMethod.h"
#include "data/save/SaveReader.h"
#include "data/save/records/SaveData_Ability.h"
#include "data/save/records/SaveData_Building.h"
#include "data/save/records/SaveData_Chest.h"
#include "data/save/records/SaveData_Costume.h"
#include "data/save/records/SaveData_Event.h"
#include "data/save/records/SaveData_OnBoarding.h"
#include "data/save/records/SaveData_Quest.h"
#include "data/save/records/SaveData_UserCurrency.h"
#include "data/save/records/SaveData_Weapon.h"
#include "data/save/records/SaveData_World.h"

namespace {

using namespace Zentoria::SaveData;

/// Reads without going through a file, which would be a hundred times slower.
struct DirectLoad : SaveDataBase {
    static void Into(SaveDataBase&& record, const SaveValue& document) {
        try {
            (record.*&DirectLoad::OnLoad)(SaveReader(document));
        } catch (const SaveFormatError&) {
            // Refused, as a damaged file should be.
        }
    }
};

template <class... Record>
void LoadAsEach(const SaveValue& document) {
    (DirectLoad::Into(Record(), document), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    Engine::Log::SetConsoleOutput(false);
    const std::string_view text(data, size);
    Quillfen::Core::ExtensionMethod::DecodeFromBase64(text);
    try {
        LoadAsEach<SaveData_Ability, SaveData_Building, SaveData_Chest, SaveData_Costume, SaveData_Event,
                   SaveData_OnBoarding, SaveData_Quest, SaveData_UserCurrency, SaveData_Weapon, SaveData_World>(
            SaveValue::Parse(text));
    } catch (const SaveFormatError&) {
        // Not a document at all.
    }
    return 0;
}
