/*
 * Builds the cheat panel, its preset button and the damage meter as three templates. The panel's
 * value pages and utility page all go into one scrolling column, and the root node of each group
 * is kept in a field of the view, so that groups can be switched one by one. Rows come from a few
 * helpers that return the component they add, which the builder then stores in the view. Nothing
 * here reads or changes game data.
 */
#include "content/views/CheatViews.h"

#include "content/kit/ui/Ui.h"
#include "meta/cheats/CheatView.h"
#include "meta/cheats/DPSView.h"
#include "meta/cheats/DebugProgressView.h"

namespace Zentoria::Content {

namespace {

using kit::Tone;

constexpr float RowHeight = 62.0f;
constexpr float FieldWidth = 170.0f;
constexpr int AbilityCount = 10;

// The button is wide by default; callers that need another size set it on the returned element, as
// the tabs and the DEV button do. The caption's text is found by the part name "Caption".
kit::Element<Button> SmallButton(Node& parent, std::string_view name, std::string_view caption, Tone tone) {
    const auto button = kit::Button(parent, name, caption, tone).Wide().Height(kit::side::Touch);
    button.Part<Text>("Caption")->SetFontSize(kit::font::Small);
    return button;
}

kit::Element<> Group(Node& parent) {
    return kit::Column(parent, kit::gap::Tight);
}

// Both labels start empty. The name takes the spare width, which pushes the value to the right end
// of the row.
PropertyInfoText& InfoRow(Node& parent) {
    const auto row = kit::Row(parent).Height(RowHeight);
    auto& info = row.Add<PropertyInfoText>();
    info._name = kit::Label(row).Wide().Aligned(Align::Left);
    info._value = kit::Label(row).Tinted(Tone::Gold);
    return info;
}

// Adds one input field for each name, in the order given, and that order is the index in _fields:
// for a weapon slot, 0 is the id and 1 the level.
PropertyInfoInputText& InputRow(Node& parent, std::initializer_list<std::string> fields) {
    const auto row = kit::Row(parent).Height(RowHeight);
    auto& info = row.Add<PropertyInfoInputText>();
    info._name = kit::Label(row).Wide().Aligned(Align::Left);
    for (const std::string& name : fields) {
        info._fields.push_back(kit::Field(row, name).Size(FieldWidth, RowHeight));
    }
    return info;
}

// Writes its results through the two references. The verb names the parts: "Add" gives the field
// "AddAmount" and the chooser "AddCurrency". The row must exist first, since the chooser is put on
// its node, after the input field.
void CurrencyRow(Node& parent, const std::string& verb, Ref<PropertyInfoInputText>& info, Ref<Dropdown>& list) {
    info = InputRow(parent, {verb + "Amount"});
    info->SetSubject(verb);
    list = kit::Chooser(info->GetNode(), verb + "Currency").Size(360.0f, RowHeight);
}

void BuildTabs(CheatView& view, Node& parent) {
    const auto row = kit::Row(parent, kit::gap::Tight);
    // Walks the members of the enum, so a new cheat type gets a tab without a change here. The
    // items enter _menuItems in the order of the tabs.
    for (const auto& [type, name] : Enum::Members<CheatView::CheatType>) {
        const auto button = SmallButton(row, fmt::format("Tab{}", name), name, Tone::Primary).Width(104.0f);
        auto& item = button.Add<CheatMenuItem>();
        item._button = button;
        item._label = button.Part<Text>("Caption");
        item._selected = kit::Highlight(button);
        view._menuItems.emplace_back(item);
    }
}

// All groups are children of the same page and would stack up in it if shown together. Each one's
// node goes into its own GO_ field.
void BuildValuePages(CheatView& view, Node& page) {
    const auto quest = Group(page);
    view.GO_QuestCleared = quest;
    view._questMainInfo = InfoRow(quest);
    view._questClearIdInfo = InputRow(quest, {"LastClearId"});

    const auto player = Group(page);
    view.GO_PlayerLevel = player;
    view._playerLevelInfo = InfoRow(player);
    // The order matters to whoever reads these by index: the level comes first and the experience
    // second, as for the smithy below.
    view._playerChangeInfos = {InputRow(player, {"PlayerLevel"}), InputRow(player, {"PlayerExp"})};
    CurrencyRow(player, "Add", view._currencyIncreaseInfo, view._dropDownCurrencyUp);
    CurrencyRow(player, "Pay", view._currencyDecreaseInfo, view._dropDownCurrencyDown);

    view.GO_AbilityLevel = Group(page);
    for (int i = 0; i < AbilityCount; ++i) {
        // Dereferences the group's reference, so the group has to be assigned before the loop. The
        // fields are named Ability0 to Ability9.
        view._abilityInfos.emplace_back(InputRow(*view.GO_AbilityLevel, {fmt::format("Ability{}", i)}));
    }

    const auto smithy = Group(page);
    view.GO_SmithyLevel = smithy;
    view._smithyLevelInfo = InfoRow(smithy);
    view._smithyChanageInfos = {InputRow(smithy, {"SmithyLevel"}), InputRow(smithy, {"SmithyExp"})};

    const auto weapons = Group(page);
    view.GO_WeaponSlot = weapons;
    kit::Note(weapons, "Weapon id (0 for none) and level");
    for (int i = 0; i < GrowthPreset::SlotCount; ++i) {
        // Assigned by index rather than appended, so _weaponSlotInfos must already have room for
        // SlotCount entries.
        view._weaponSlotInfos[i] = InputRow(weapons, {fmt::format("WeaponId{}", i), fmt::format("WeaponLevel{}", i)});
    }
    const auto any = kit::Row(weapons);
    view._weaponList = kit::Chooser(any, "WeaponList").Size(440.0f, RowHeight);
    view._getWeaponBtn = SmallButton(any, "GetWeapon", "Get", Tone::Positive);

    view.GO_Preset = Group(page);
    // Nested in the preset group, so hiding GO_Preset hides this one too. It gets no buttons here.
    view.GO_GrowthPreset = Group(*view.GO_Preset);
}

void BuildUtilPage(CheatView& view, Node& page) {
    const auto util = kit::Column(page);
    view.GO_Util = util;

    const auto money = kit::Row(util);
    view.BTN_GetMoney = SmallButton(money, "BTN_GetMoney", "Money", Tone::Gold);
    view.BTN_GetMoneyMore = SmallButton(money, "BTN_GetMoneyMore", "Money x100", Tone::Gold);
    view.BTN_ResetMoney = SmallButton(money, "BTN_ResetMoney", "No Money", Tone::Neutral);

    const auto quests = kit::Row(util);
    view.BTN_ClearQuest = SmallButton(quests, "BTN_ClearQuest", "Clear Quest", Tone::Magic);
    view.BTN_ContentsOpen = SmallButton(quests, "BTN_ContentsOpen", "Open Features", Tone::Magic);
    const auto speed = SmallButton(util, "BTN_ChangeTime", "GameSpeedx1.0", Tone::Positive);
    view.BTN_ChangeTime = speed;
    // The caption is kept apart from the button, so that its text can be changed while the button
    // stays.
    view.TMP_TimeCheat = speed.Part<Text>("Caption");

    const auto switches = kit::Row(util);
    view.BTN_CheckFPS = SmallButton(switches, "BTN_CheckFPS", "FPS, Memory", Tone::Primary);
    view.BTN_CheckIngameRV = SmallButton(switches, "BTN_CheckIngameRV", "Ad Offer", Tone::Primary);
    view.BTN_CheckDPS = SmallButton(switches, "BTN_CheckDPS", "DPS", Tone::Primary);
    // The highlights are added to the nodes of the buttons stored just above, so those three
    // assignments have to come first.
    view.GO_CheckFPS = kit::Highlight(view.BTN_CheckFPS->GetNode());
    view.GO_CheckIngameRV = kit::Highlight(view.BTN_CheckIngameRV->GetNode());
    view.GO_CheckDPS = kit::Highlight(view.BTN_CheckDPS->GetNode());

    // The list holds pointers because an initializer list copies its elements: with the references
    // themselves in it, the new labels would not reach the view's fields.
    for (Ref<Text>* fact : {&view.TMP_BuildVersion, &view.TMP_Resolution, &view.TMP_SessionTime, &view.TMP_TotalTime}) {
        *fact = kit::Plain(util);
    }
    const auto progress = kit::Row(util).Named("DebugProgress");
    kit::Plain(progress, "Progress");
    progress.Add<Common::DebugProgressView>()._progressView = kit::Bar(progress, Tone::Magic).Wide();
    view.BTN_ResetAll = SmallButton(util, "BTN_ResetAll", "Wipe All Data and Quit", Tone::Danger);
}

void BuildCheatView(Node& root) {
    auto& view = kit::Place(root).Fill().Add<CheatView>();
    root.Add<CheatMono>();
    // Stands outside the popup layer, so it stays on the screen while that layer is hidden. The
    // layer is added after it and is thus drawn over it.
    view.BTN_CheatOn = SmallButton(kit::SafeArea(root), "BTN_CheatOn", "DEV", Tone::Dark)
                           .Size(96.0f, 64.0f)
                           .At(Align::Right, {16.0f, 0.0f});

    view._popup = kit::Layer(root, "Popup");
    const kit::Window screen = kit::FullScreen(*view._popup, "Cheats");
    view.BTN_Close = screen.close;
    BuildTabs(view, screen.content);
    // The tabs sit in the content above this list and the apply button in the footer, so neither
    // scrolls away with the pages.
    const auto page = kit::Items(kit::ScrollList(screen.content, kit::gap::Tight).Tall());
    BuildValuePages(view, page);
    BuildUtilPage(view, page);

    const auto apply = kit::Button(screen.footer, "BTN_Apply", "Apply Datas", Tone::Positive).Width(440.0f);
    view.BTN_Apply = apply;
    view.TMP_Apply = apply.Part<Text>("Caption");
}

void BuildGrowthPreset(Node& root) {
    auto& preset = kit::Place(root).Height(kit::side::Touch).Wide().Add<GrowthPreset>();
    const auto button = SmallButton(root, "Choose", "Preset", Tone::Magic).Fill();
    preset._button = button;
    preset._label = button.Part<Text>("Caption");
}

void BuildDPSView(Node& root) {
    auto& view = kit::Place(root).Fill().Add<DPSView>();
    const auto plate = kit::Shade(kit::SafeArea(root))
                           .AsColumn(0.0f)
                           .Pad(kit::gap::Normal)
                           .Width(300.0f)
                           .HugHeight()
                           .At(Align::Left, {16.0f, 120.0f});
    // Takes the fields by reference and fills them in place; one call makes one line. The total
    // takes the spare width and is aligned right, so the figures of both lines end at the same
    // edge.
    const auto addLine = [&plate](Ref<Text>& title, Ref<Text>& total) {
        const auto row = kit::Row(plate);
        title = kit::Label(row, {}, kit::font::Small);
        total = kit::Label(row, "0", kit::font::Small).Wide().Aligned(Align::Right).Tinted(Tone::Gold);
    };
    addLine(view.TMP_Title_Sec, view.TMP_TotalDPS_Sec);
    addLine(view.TMP_Title_TenSec, view.TMP_TotalDPS_TenSec);
}

}  // namespace

void RegisterCheatViews() {
    Template::Register("UI/Views/CheatView", BuildCheatView);
    Template::Register("UI/Views/DPSView", BuildDPSView);
    Template::Register(CheatView::PATH_GROWTH_PRESET, BuildGrowthPreset);
}

}  // namespace Zentoria::Content
