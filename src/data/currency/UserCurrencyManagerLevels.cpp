/*
 * Turns accumulated experience into levels for the player and the smithy, using the level tables.
 * For the player, experience is the source: changes go through `SetExp_Acc`, which caps and stores
 * the value, derives the level and then announces both. The smithy keeps level and experience side
 * by side, and gaining experience merely makes an upgrade available until `ExecuteSmithyLevelUp`
 * is called. Level changes also feed the global event counts, which `RepairLevelCounts` brings in
 * line with the saved levels.
 */
#include <algorithm>

#include "data/currency/UserCurrencyManager.h"
#include "data/save/records/SaveData_UserCurrency.h"
#include "data/statics/LevelUpData_Exp.h"
#include "data/statics/LevelUpData_Smithy.h"
#include "engine/core/Saturating.h"
#include "runtime/GlobalEventManager.h"

namespace Zentoria::UserCurrency {

namespace {

// The key of the smithy's event count; buying a level and repairing the count must use the same
// one.
constexpr int SmithyBuildingId = 3;

/// The highest level whose start has been reached.
int LevelReached(std::int64_t expAcc, int maxLevel, auto startOfLevel) {
    int level = 1;
    while (level < maxLevel && startOfLevel(level + 1) <= expAcc) {
        ++level;
    }
    return level;
}

}  // namespace

int UserCurrencyManager::Level() {
    // A stored level below 1 reads as 1.
    return _saveData ? std::max(_saveData->Level, 1) : 1;
}

std::int64_t UserCurrencyManager::Exp_Acc() {
    return _saveData ? _saveData->ExpAcc : 0;
}

std::int64_t UserCurrencyManager::Exp() {
    // With 120 accumulated and a level that starts at 100, this gives 20.
    return Saturating::Subtract(Exp_Acc(), LevelUpData_Exp::GetTotalRequireExp_Acc(Level()));
}

std::int64_t UserCurrencyManager::TotalRequireExp() {
    return LevelUpData_Exp::GetTotalRequireExp_CurLevel(Level());
}

float UserCurrencyManager::ExpRate() {
    const std::int64_t required = TotalRequireExp();
    // A level that requires nothing gives 0 instead of dividing by zero.
    return required != 0 ? static_cast<float>(Exp()) / static_cast<float>(required) : 0.0f;
}

void UserCurrencyManager::AddExp(std::int64_t amount) {
    if (amount < 0) {
        Log::Error("[UserInfo.AddExp] 0보다 작은 경험치를 더하려 합니다! ({0})", amount);
        return;
    }
    SetExp_Acc(Saturating::Add(Exp_Acc(), amount));
}

int UserCurrencyManager::GetLevelFromAccExp(std::int64_t curExp_Acc) {
    return LevelReached(curExp_Acc, LevelUpData_Exp::MaxLevel(), &LevelUpData_Exp::GetTotalRequireExp_Acc);
}

void UserCurrencyManager::ForceSetLevel_AndFillExpAcc(int level) {
    // Sets the experience to the start of the level and lets `SetExp_Acc` derive the level from
    // it, so the two agree. A level above the last is treated as the last.
    SetExp_Acc(LevelUpData_Exp::GetTotalRequireExp_Acc(std::min(level, LevelUpData_Exp::MaxLevel())));
}

// A quest that completes on these events may pay experience, which comes back in here. So the level is stored before
// anybody is told, and each announcement reads it anew.
void UserCurrencyManager::SetLevel(int level) {
    // Compares with the stored number, not `Level()`: a stored 0 can thus be corrected to 1, and
    // `gained` is then 0 because `Level()` already read it as 1.
    if (!_saveData || level == _saveData->Level) {
        return;
    }

    const int gained = level - Level();
    _saveData->Level = level;
    // Going from 1 to 4 adds 3 rises at once. A lower level takes none away.
    if (gained > 0) {
        GlobalEventManager::AddEventCount(E_GlobalEventType::Level_Up, gained);
    }
    ReserveSave();
    OnChangeLevel(Level());
    GlobalEventManager::SetEventCount(E_GlobalEventType::Level_Reached, Level());
}

// Both levels start at 1 and are counted at every rise, so a higher level proves its rises. A save may lack some that a
// kill took from the counts and not from the levels.
void UserCurrencyManager::RepairLevelCounts() {
    if (Level() > 1) {
        // Level 5 proves 4 rises. The smithy's count below holds the level itself, as
        // `ExecuteSmithyLevelUp` sets it, so nothing is subtracted there.
        GlobalEventManager::RepairEventCount(E_GlobalEventType::Level_Up, Level() - 1);
        GlobalEventManager::RepairEventCount(E_GlobalEventType::Level_Reached, Level());
    }
    if (SmithyCurLevel() > 1) {
        GlobalEventManager::RepairEventCount(E_GlobalEventType::Build_SpecificBuilding_LevelUp, SmithyCurLevel(),
                                             SmithyBuildingId);
    }
}

void UserCurrencyManager::SetExp_Acc(std::int64_t expAcc) {
    // Tests the value before the cap. At a cap of 1,000, asking for 1,200 therefore still fires
    // the events although the stored value stays the same.
    if (!_saveData || expAcc == _saveData->ExpAcc) {
        return;
    }

    const std::int64_t capped = std::min(expAcc, LevelUpData_Exp::PlayerMaxExp_Acc());
    const bool wasLowered = capped < std::exchange(_saveData->ExpAcc, capped);
    RecalculateLevel_ByCurAccExp(wasLowered);
    ReserveSave();

    // What was asked for, unless a listener has changed the experience since.
    const auto announced = [=] { return Exp_Acc() == capped ? expAcc : Exp_Acc(); };
    OnChangeExp_Acc(announced());
    OnChangeExp(Exp());
    OnChangeExp_WithLevel_Acc(announced(), Level());
    OnChangeExp_WithLevel(Exp(), Level());
}

void UserCurrencyManager::RecalculateLevel_ByCurAccExp(bool wasLowered) {
    // At the last level more experience cannot change anything, so the table walk is skipped;
    // after a drop the level has to be worked out again.
    if (wasLowered || Level() != LevelUpData_Exp::MaxLevel()) {
        SetLevel(GetLevelFromAccExp(Exp_Acc()));
    }
}

int UserCurrencyManager::SmithyCurLevel() {
    return _saveData ? std::max(_saveData->SmithyLevel, 1) : 1;
}

void UserCurrencyManager::SetSmithyCurLevel(int level) {
    if (_saveData && std::exchange(_saveData->SmithyLevel, level) != level) {
        ReserveSave();
        OnChangeSmithyLevel();
    }
}

int UserCurrencyManager::SmithyNextLevel() {
    return IsSmithyMaxLevel() ? SmithyCurLevel() : SmithyCurLevel() + 1;
}

bool UserCurrencyManager::IsSmithyMaxLevel() {
    return SmithyCurLevel() >= LevelUpData_Smithy::MaxLevel();
}

int UserCurrencyManager::SmithyExpAcc() {
    return _saveData ? _saveData->SmithyExpAcc : 0;
}

void UserCurrencyManager::SetSmithyExpAcc(int expAcc) {
    if (!_saveData || expAcc == _saveData->SmithyExpAcc) {
        return;
    }

    const LevelUpData_Smithy* last = LevelUpData_Smithy::Get(LevelUpData_Smithy::MaxLevel());
    // The cap is what the last level requires in total. If the table has no row for that level,
    // the value is stored as given.
    _saveData->SmithyExpAcc = last != nullptr ? std::min(expAcc, last->RequireExp_Acc) : expAcc;
    ReserveSave();
    OnChangeSmithyExpAcc();
}

bool UserCurrencyManager::IsEnableSmithyUpgrade() {
    // Experience is a running total, so it is compared with the total that the next level
    // requires, not with the step between the two levels.
    return !IsSmithyMaxLevel() && SmithyExpAcc() >= LevelUpData_Smithy::GetRequireExpAcc(SmithyNextLevel());
}

void UserCurrencyManager::ExecuteSmithyLevelUp() {
    // Checks only that a next level exists; testing the experience is left to
    // `IsEnableSmithyUpgrade`. None is spent, since the total keeps counting towards later levels.
    if (_saveData && !IsSmithyMaxLevel()) {
        SetSmithyCurLevel(SmithyNextLevel());
        GlobalEventManager::SetEventCount(E_GlobalEventType::Build_SpecificBuilding_LevelUp, SmithyCurLevel(),
                                          SmithyBuildingId);
    }
}

void UserCurrencyManager::ForceSetSmithyLevel_AndFillExpAcc(int level) {
    level = std::min(level, LevelUpData_Smithy::MaxLevel());
    SetSmithyCurLevel(level);
    // Fills up but does not take away: if the level requires 300, a total of 200 becomes 300 and
    // one of 500 stays.
    SetSmithyExpAcc(std::max(SmithyExpAcc(), LevelUpData_Smithy::GetRequireExpAcc(level)));
}

int UserCurrencyManager::GetSmithyLevelFromAccExp(int curExp_Acc) {
    return LevelReached(curExp_Acc, LevelUpData_Smithy::MaxLevel(), &LevelUpData_Smithy::GetRequireExpAcc);
}

void UserCurrencyManager::RecalculateSmithyLevel_ByCurAccExp() {
    if (!IsSmithyMaxLevel()) {
        SetSmithyCurLevel(GetSmithyLevelFromAccExp(SmithyExpAcc()));
    }
}

void UserCurrencyManager::CheatLevelUp() {
    SetExp_Acc(LevelUpData_Exp::GetTotalRequireExp_Acc(Saturating::Add(Level(), 1)));
}

void UserCurrencyManager::CheatResetLevel() {
    SetExp_Acc(0);
    // Needed when the experience was already 0: `SetExp_Acc` then returns early and leaves the
    // stored level alone.
    SetLevel(1);
}

void UserCurrencyManager::CheatGainSmithyExp() {
    // Makes the next level available without buying it. At the last level `SmithyNextLevel` is the
    // current one.
    SetSmithyExpAcc(LevelUpData_Smithy::GetRequireExpAcc(SmithyNextLevel()));
}

void UserCurrencyManager::CheatResetSmithyData() {
    // Both are reset by hand, because the smithy's level does not follow its experience.
    SetSmithyExpAcc(0);
    SetSmithyCurLevel(1);
}

}  // namespace Zentoria::UserCurrency
