// Any text, read as a design table, gives rows or an error line. These row types have every kind of column.

#include "data/statics/BuildingData.h"
#include "data/statics/ChestSpawnerData.h"
#include "data/statics/DataBaseParse.h"
#include "data/statics/EnemyData.h"
#include "data/statics/QuestData.h"
#include "data/statics/WeaponData.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace Quillfen::Statics;
    Engine::Log::SetConsoleOutput(false);
    for (const auto parse : {DataBase::Parse<BuildingData>, DataBase::Parse<ChestSpawnerData>,
                             DataBase::Parse<EnemyData>, DataBase::Parse<QuestData>, DataBase::Parse<WeaponData>}) {
        parse({data, size});
    }
    return 0;
}
