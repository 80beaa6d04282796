#pragma once

#include "engine/ui/Dropdown.h"
#include "meta/cheats/CheatWidgets.h"
#include "runtime/views/IViewBase.h"

namespace Zentoria::Cheat {

/// The panel of a developer build that sets progress, levels, money and weapons. A double tap on its small button
/// opens it. What it applies is logged under "[Balancing]". It takes no `datas`.
class CheatView final : public UIBase, public IViewBase {
public:
    enum class CheatType { Quest, Player, Gacha, Weapon, Preset, Util };
    BOOST_DESCRIBE_NESTED_ENUM(CheatType, Quest, Player, Gacha, Weapon, Preset, Util)

    static constexpr double DOUBLE_TOUCH_INTERVAL = 0.5;
    static constexpr std::string_view PATH_GROWTH_PRESET = "Cheat/Views/GrowthPreset";

    void Init() override;
    void Release() override;
    /// Opens at the second of two quick calls.
    void Show(Callback<> onClose, ViewArgs datas) override;
    void Hide() override;
    bool Visible() const { return _popup->IsActiveSelf(); }
    void OnButtonEvent(Button& button) override;

    void ShowCheatType(CheatType cheatType);
    void RefreshUI();

    void ApplyTypeData();
    void ApplyQuest();
    void ApplyPlayer();
    void ApplySmithy();
    void ApplyWeapon();
    void ApplyPreset(const GrowthPreset& preset);
    void CheatChangeCurrency();
    /// Id 0 empties the slot.
    static void CheatEquipNewWeapon(int slotIndex, int weaponId, int weaponLevel);
    void CheatAcquireWeapon();
    /// Wipes the settings and the saves, and quits.
    static void ResetAllDatas();

    /// Hours, minutes and seconds: "01:02:03".
    static std::string PlayTimeText(double seconds);

    // Set by the template.
    Ref<Node> _popup;
    Ref<Button> BTN_CheatOn, BTN_Close, BTN_Apply, BTN_ResetAll, BTN_GetMoney, BTN_GetMoneyMore, BTN_ResetMoney;
    Ref<Button> BTN_ChangeTime, BTN_ClearQuest, BTN_ContentsOpen, BTN_CheckFPS, BTN_CheckIngameRV, BTN_CheckDPS;
    Ref<Button> _getWeaponBtn;
    Ref<Node> GO_CheckFPS, GO_CheckIngameRV, GO_CheckDPS;
    Ref<Node> GO_QuestCleared, GO_PlayerLevel, GO_AbilityLevel, GO_SmithyLevel, GO_WeaponSlot, GO_Preset, GO_Util;
    Ref<Node> GO_GrowthPreset;
    Ref<Text> TMP_Apply, TMP_TimeCheat, TMP_BuildVersion, TMP_Resolution, TMP_SessionTime, TMP_TotalTime;
    std::vector<Ref<CheatMenuItem>> _menuItems;
    Ref<PropertyInfoText> _questMainInfo, _playerLevelInfo, _smithyLevelInfo;
    Ref<PropertyInfoInputText> _questClearIdInfo, _currencyIncreaseInfo, _currencyDecreaseInfo;
    std::array<Ref<PropertyInfoInputText>, 2> _playerChangeInfos, _smithyChanageInfos;  ///< Level, experience.
    std::vector<Ref<PropertyInfoInputText>> _abilityInfos;
    std::array<Ref<PropertyInfoInputText>, GrowthPreset::SlotCount> _weaponSlotInfos;  ///< Fields: id, level.
    Ref<Dropdown> _weaponList, _dropDownCurrencyUp, _dropDownCurrencyDown;

private:
    static constexpr std::array _gameSpeeds{1.5f, 2.0f, 3.0f, 1.0f};

    void InitTabs();
    void InitChoices();
    void RefreshMarkers();
    void ToggleDebug();
    Routine Co_RefreshPlayTime();
    static Routine Co_RefreshMemory();

    CheatType _cheatType = CheatType::Quest;
    std::size_t _curIndex = 0;
    std::vector<Ref<GrowthPreset>> _presetItems;
    bool _isShowDebug = false;
    bool _isShowIngameRV = true;
    bool _isShowDPS = false;
    double _lastTouchOnBtnTime = 0.0;
    RoutineHandle _playTimeRoutine;
    RoutineHandle _memoryRoutine;
};

}  // namespace Zentoria::Cheat
