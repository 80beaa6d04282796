// The cheat panel's rows: filling them from the game, and applying what was typed.

#include "battle/AbilityManager.h"
#include "data/currency/UserCurrencyManager.h"
#include "data/save/SaveDataManager.h"
#include "data/statics/LevelUpData_Exp.h"
#include "data/statics/LevelUpData_Smithy.h"
#include "engine/core/Screen.h"
#include "engine/core/Settings.h"
#include "engine/scene/Application.h"
#include "gear/weapons/WeaponManager.h"
#include "meta/cheats/CheatView.h"
#include "meta/quests/QuestManager.h"

namespace Zentoria::Cheat {

namespace {

/// All but `None`.
constexpr auto Abilities = std::span(Enum::Members<E_AbilityType>).subspan<1>();

// Positions of the two inputs within a weapon slot row.
enum SlotField { IdField, LevelField };

/// A changed level wins over the experience.
template <class Exp>
void ApplyLevelRows(std::span<const Ref<PropertyInfoInputText>, 2> rows, std::string_view owner, void (*setLevel)(int),
                    void (*setExp)(Exp)) {
    if (const auto level = rows[0]->GetChangedNumber()) {
        setLevel(*level);
        Log::Info("[Balancing]{}Level origin({})input({})", owner, rows[0]->GetValue(), *level);
    } else if (const auto exp = rows[1]->GetNumber<Exp>()) {
        setExp(*exp);
        Log::Info("[Balancing]{}ExpAcc origin({})input({})", owner, rows[1]->GetValue(), *exp);
    }
    // Both are emptied whichever was applied, so an experience value that lost to the level is not
    // applied by the next press.
    rows[0]->ClearField();
    rows[1]->ClearField();
}

}  // namespace

void CheatView::RefreshUI() {
    using Wallet = UserCurrencyManager;

    const int questId = QuestManager::GetActiveQuestId(E_QuestType::Main);
    _questMainInfo->SetValue(std::to_string(questId));
    // The quest before the active one counts as the last cleared: with 12 active, the row shows
    // 11.
    _questClearIdInfo->SetDefaultValue(0, questId - 1);

    _playerLevelInfo->SetValue(fmt::format("{}({}/{})", Wallet::Level(), Wallet::Exp(),
                                           LevelUpData_Exp::GetTotalRequireExp_CurLevel(Wallet::Level())));
    _playerChangeInfos[0]->SetDefaultValue(0, Wallet::Level());
    _playerChangeInfos[1]->SetDefaultValue(0, Wallet::Exp_Acc());
    _currencyIncreaseInfo->SetDefaultValue(0, 0);
    _currencyDecreaseInfo->SetDefaultValue(0, 0);
    TMP_Resolution->SetText(fmt::format("{}x{}", Screen::Width(), Screen::Height()));

    // Rows and ability types are paired by position, so their counts must match. On a mismatch the
    // smithy and weapon rows below are not refreshed either.
    if (Abilities.size() != _abilityInfos.size()) {
        Log::Error("Ability 타입 갯수와 불일치!({} : {})", Abilities.size(), _abilityInfos.size());
        return;
    }
    for (std::size_t i = 0; i < Abilities.size(); ++i) {
        _abilityInfos[i]->SetSubject(Abilities[i].name);
        _abilityInfos[i]->SetDefaultValue(0, AbilityManager::GetAbilityLevel(Abilities[i].value));
    }

    const int smithy = Wallet::SmithyCurLevel();
    _smithyLevelInfo->SetSubject("Level(Cur/Max)");
    // Shows progress within the level: with 250 accumulated and 200 as the level's accumulated
    // requirement, it reads 50.
    _smithyLevelInfo->SetValue(fmt::format("{}({}/{})", smithy,
                                           Wallet::SmithyExpAcc() - LevelUpData_Smithy::GetRequireExpAcc(smithy),
                                           LevelUpData_Smithy::GetRequireExp(smithy)));
    _smithyChanageInfos[0]->SetSubject("Level");
    _smithyChanageInfos[0]->SetDefaultValue(0, smithy);
    _smithyChanageInfos[1]->SetSubject("Exp_Acc");
    _smithyChanageInfos[1]->SetDefaultValue(0, Wallet::SmithyExpAcc());

    for (int slot = 0; slot < GrowthPreset::SlotCount; ++slot) {
        const WeaponStatusPtr weapon = WeaponManager::GetWeaponStatusAtSlotIndex(slot);
        _weaponSlotInfos[slot]->SetSubject(fmt::format("Slot_{}", slot));
        // An empty slot shows id 0 and level 1; 0 is also the id with which CheatEquipNewWeapon
        // empties a slot.
        _weaponSlotInfos[slot]->SetDefaultValue(IdField, weapon ? weapon->WeaponId() : 0);
        _weaponSlotInfos[slot]->SetDefaultValue(LevelField, weapon ? weapon->Level() : 1);
    }
}

// Applies the rows of the current tab, then reloads them all, so the next comparison with typed
// input starts from the new state.
void CheatView::ApplyTypeData() {
    switch (_cheatType) {
        case CheatType::Quest: ApplyQuest(); break;
        case CheatType::Player: ApplyPlayer(); break;
        case CheatType::Gacha: ApplySmithy(); break;
        case CheatType::Weapon: ApplyWeapon(); break;
        // No Apply button leads here, as it is hidden on this tab. ApplyPreset does, after filling
        // the player and weapon rows.
        case CheatType::Preset:
            ApplyPlayer();
            ApplyWeapon();
            break;
        case CheatType::Util: break;
    }
    RefreshUI();
}

void CheatView::ApplyQuest() {
    const auto id = _questClearIdInfo->GetChangedNumber();
    // Quests only move forward. With 12 active, typing 11 or less does nothing, while 15 completes
    // quests up to 15. The field is emptied in either case.
    if (id && QuestManager::GetActiveQuestId(E_QuestType::Main) - 1 < *id) {
        QuestManager::SetSkipCamera(true);
        QuestManager::CheatCompleteUntil(*id);
        QuestManager::SetSkipCamera(false);
    }
    _questClearIdInfo->ClearField();
}

void CheatView::ApplyPlayer() {
    ApplyLevelRows(_playerChangeInfos, "Player", UserCurrencyManager::CheatSetLevel,
                   UserCurrencyManager::CheatSetExpAcc);
    // The smaller count bounds the loop, so a mismatch reported by RefreshUI does not read past
    // either list.
    for (std::size_t i = 0; i < std::min(Abilities.size(), _abilityInfos.size()); ++i) {
        PropertyInfoInputText& row = *_abilityInfos[i];
        if (const auto level = row.GetChangedNumber()) {
            AbilityManager::SetAbilityLevel(Abilities[i].value, *level);
        }
        // Logged for every ability, changed or not. The origin is the row's own value, which is
        // not reloaded until RefreshUI runs.
        Log::Info("[Balancing]abilityType({})origin({})Level({})", Abilities[i].name, row.GetValue(),
                  row.GetNumber().value_or(0));
        row.ClearField();
    }
    // Has to run before the two fields are cleared, since it reads the amounts from them.
    CheatChangeCurrency();
    _currencyIncreaseInfo->ClearField();
    _currencyDecreaseInfo->ClearField();
}

// An empty or zero amount skips its half. The increase comes first, so when both lists name the
// same currency, the payment can draw on what was just added.
void CheatView::CheatChangeCurrency() {
    const auto typeOf = [](const Dropdown& list) {
        return Enum::Parse<E_StackableItemType>(list.CaptionText()).value_or(E_StackableItemType::Unknown);
    };
    if (const auto amount = _currencyIncreaseInfo->GetNumber<std::int64_t>().value_or(0)) {
        UserCurrencyManager::AddStackableItem(typeOf(*_dropDownCurrencyUp), amount, true);
    }
    if (const auto amount = _currencyDecreaseInfo->GetNumber<std::int64_t>().value_or(0)) {
        UserCurrencyManager::TryPayStackableItem(typeOf(*_dropDownCurrencyDown), amount);
    }
}

// Works like the player rows: a changed level is used, otherwise the accumulated experience.
void CheatView::ApplySmithy() {
    ApplyLevelRows(_smithyChanageInfos, "Smithy", UserCurrencyManager::CheatSetSmithyLevel,
                   UserCurrencyManager::CheatSetSmithyExpAcc);
}

void CheatView::ApplyWeapon() {
    for (int slot = 0; slot < GrowthPreset::SlotCount; ++slot) {
        PropertyInfoInputText& row = *_weaponSlotInfos[slot];
        // A change in either field is enough, but both must hold a number. Changing only the level
        // therefore gives the slot a new copy of the weapon and does not raise the one already
        // worn.
        if (!row.IsSameValue(IdField) || !row.IsSameValue(LevelField)) {
            const auto id = row.GetNumber(IdField);
            const auto level = row.GetNumber(LevelField);
            if (id && level) {
                CheatEquipNewWeapon(slot, *id, *level);
            }
            Log::Info("[Balancing]WeaponSlot({}) origin({})input({})", slot, row.GetValue(IdField), id.value_or(0));
        }
        row.ClearField();
    }
}

void CheatView::CheatEquipNewWeapon(int slotIndex, int weaponId, int weaponLevel) {
    if (weaponId == 0) {
        // Slot 0 is the main weapon, and the sub weapons count from 0 on their own, so slot 3 is
        // sub slot 2.
        slotIndex == 0 ? WeaponManager::UnEquipMainWeapon() : WeaponManager::UnequipSubWeaponAtSlot(slotIndex - 1);
        return;
    }
    const int uniqueId = WeaponManager::AcquireWeapon(weaponId, true, true);
    // When the weapon cannot be acquired, the slot keeps what it had.
    if (uniqueId != WeaponManager::NoWeapon) {
        // The level is set before equipping because this cheat does not signal a change on a worn
        // weapon. The floor of 1 is needed since SetLevel has only an upper limit.
        WeaponManager::CheatChangeWeaponLevel(uniqueId, std::max(1, weaponLevel));
        WeaponManager::EquipWeapon(uniqueId, slotIndex, true);
    }
}

// Fills the input rows as if the values had been typed, then takes the normal apply path. This
// relies on the Preset tab being current: on any other tab, ApplyTypeData would apply only the
// rows of that tab.
void CheatView::ApplyPreset(const GrowthPreset& preset) {
    _playerChangeInfos[0]->SetInputValue(0, preset.PlayerLevel);
    for (std::size_t i = 0; i < std::min(preset.AbilityLevels.size(), _abilityInfos.size()); ++i) {
        _abilityInfos[i]->SetInputValue(0, preset.AbilityLevels[i]);
    }
    for (int slot = 0; slot < GrowthPreset::SlotCount; ++slot) {
        _weaponSlotInfos[slot]->SetInputValue(IdField, preset.WeaponIds[slot]);
        // A preset level of 0, as an unused slot may have, is entered as 1.
        _weaponSlotInfos[slot]->SetInputValue(LevelField, std::max(1, preset.WeaponLevels[slot]));
    }
    ApplyTypeData();
}

void CheatView::CheatAcquireWeapon() {
    const std::string_view caption = _weaponList->CaptionText();
    // "101_Sword" gives 101. Only the first underscore counts, so names may contain more of them.
    // A caption that does not start with a number acquires nothing.
    if (const auto id = Strings::Parse<int>(caption.substr(0, caption.find('_')))) {
        WeaponManager::AcquireWeapon(*id, true, true);
    }
}

void CheatView::ResetAllDatas() {
    Settings::DeleteAll();
    // Writes the deletion out before the quit is requested, which comes last, once settings and
    // saves are both reset.
    Settings::Flush();
    SaveDataManager::ResetDataAll();
    Application::RequestQuit();
}

}  // namespace Zentoria::Cheat
