/*
 * Gives the data tests small level, smithy, weapon and rarity tables and direct access to the
 * encoded save files, so that a test can plant a file, reopen the store and read back what it
 * wrote.
 */
#pragma once

#include <fmt/format.h>

#include "data/save/ExtensionMethod.h"
#include "data/save/SaveDataManager.h"
#include "data/statics/BalancingData_Rarity.h"
#include "data/statics/LevelUpData_Exp.h"
#include "data/statics/LevelUpData_Smithy.h"
#include "data/statics/Parser.h"
#include "data/statics/WeaponLevelDPSData.h"
#include "engine/core/Files.h"
#include "support/EngineTest.h"

namespace Zentoria {

/// Reaches the save files behind the store's back, and has a few small tables that tuning the game does not move.
class SaveTest : public EngineTest {
public:
    // Runs before the base fixture is destroyed, so the store is let go while that still exists.
    ~SaveTest() override { SaveDataManager::Release(); }

protected:
    SaveTest() {
        AddTable("LevelUpData_Exp", R"({"id":1,"RequireExp_Acc":0}, {"id":2,"RequireExp_Acc":100},
            {"id":3,"RequireExp_Acc":300}, {"id":4,"RequireExp_Acc":600}, {"id":5,"RequireExp_Acc":1000})");
        AddTable("LevelUpData_Smithy",
                 R"({"id":1,"RequireExp_Acc":0}, {"id":2,"RequireExp_Acc":5}, {"id":3,"RequireExp_Acc":12})");
        AddTable("WeaponLevelDPSData", R"({"id":1,"DPS":100}, {"id":10,"DPS":1000})");
        AddTable("BalancingData_Rarity", R"({"id":1,"MaxLevel":5,"WeaponDPSMult":0.125,"WeaponDPSAdd":0},
            {"id":2,"MaxLevel":6,"WeaponDPSMult":0.125,"WeaponDPSAdd":5},
            {"id":3,"MaxLevel":8,"WeaponDPSMult":1.5,"WeaponDPSAdd":10},
            {"id":4,"MaxLevel":30,"WeaponDPSMult":2.0,"WeaponDPSAdd":50})");
        LevelUpData_Exp::PrepareDatas();
        LevelUpData_Smithy::PrepareDatas();
        WeaponLevelDPSData::PrepareDatas();
    }

    // Takes bare objects parted by commas; the array brackets and a leading row of names are added
    // here. Braces inside the rows are left alone by fmt, since the rows are an argument and not
    // the format.
    static void AddTable(std::string_view name, std::string_view rows) {
        Parser().ParseStatic(name, fmt::format(R"([{{"id":"id","key":"key"}}, {}])", rows));
    }

    std::filesystem::path PathOf(std::string_view record) const {
        return DataFolder() / ExtensionMethod::EncodeToBase64(fmt::format("{}_23", record));
    }

    // A failed assertion here ends only this helper; the calling test goes on.
    void WriteDocument(std::string_view record, std::string_view text) const {
        ASSERT_TRUE(Files::Replace(PathOf(record), ExtensionMethod::EncodeToBase64(text)));
    }

    std::string DocumentOf(std::string_view record) const {
        return ExtensionMethod::DecodeFromBase64(Files::Read(PathOf(record)).bytes).value_or("(not Base64)");
    }

    /// Starts the store from whatever the files hold now.
    static void Reopen() {
        // Tests plant files and then call this, which relies on Release leaving those files as
        // they are.
        SaveDataManager::Release();
        SaveDataManager::Init();
    }

    template <class Record>
    static Record& Data() {
        // This is the store's own record, so a change made through it is what SaveAll writes next.
        return *SaveDataManager::GetData<Record>();
    }
};

}  // namespace Zentoria
