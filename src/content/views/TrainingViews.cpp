/*
 * Builds the ability screen and the costume screen and registers them, together with the icons
 * they show. Both builders put the view component on the root, take the common full-screen frame
 * and fill its content with a list: ability rows from the table here, costume forms from the
 * costume data. Helper functions make one row or form each and store its widgets in the
 * component's fields. The ability screen also gets tutorial arrows for the rows that have a
 * lesson.
 */
#include "content/views/TrainingViews.h"

#include <array>

#include "battle/abilities/AbilityListElement.h"
#include "battle/abilities/AbilityPopupView.h"
#include "content/kit/ui/Counters.h"
#include "content/kit/ui/Skin.h"
#include "content/views/ItemWidgets.h"
#include "data/statics/CostumeData.h"
#include "economy/stackables/StackableItemHud.h"
#include "engine/animation/Animator.h"
#include "engine/core/Resources.h"
#include "engine/ui/RawImage.h"
#include "gear/costumes/CostumeManagementView.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "meta/tutorial/OnBoardingUIArrow_WithScroll.h"
#include "world/characters/player/PreviewPlayer.h"

namespace Zentoria::Content {

namespace {

using namespace kit;

// The first name ends the resource path that is registered below, the second is the kit's icon
// shown for it.
constexpr auto AbilityIcons = std::to_array<std::pair<std::string_view, std::string_view>>({
    {"Icon_MoveSpeed", "boot"},
    {"Icon_CritRate", "target"},
    {"Icon_AttackSpeed", "bolt"},
    {"Icon_Regen", "drop"},
    {"Icon_DoubleAttack", "swords"},
    {"Icon_TripleAttack", "flame"},
});

// One line of the ability list. A row whose lesson is left at `None` gets no tutorial arrow.
struct AbilityRow {
    E_AbilityType type{};
    E_TutoProgress lesson = E_TutoProgress::None;
};

// Critical damage has no row: nothing in a fight would change for it.
constexpr auto AbilityRows = std::to_array<AbilityRow>({
    {E_AbilityType::Power, E_TutoProgress::UpgradePower_Button},
    {E_AbilityType::Hp, E_TutoProgress::UpgradeHp_Button},
    {E_AbilityType::Cargo},
    {E_AbilityType::HPRegen},
    {E_AbilityType::AttackSpeed},
    {E_AbilityType::MoveSpeed},
    {E_AbilityType::Crit_Rate},
    {E_AbilityType::DoubleAttack_Rate},
    {E_AbilityType::TripleAttack_Rate},
});

// Fills the right end of a row. The "MAX" label, the price button and the locked panel share one
// place of 186 by 104, so they are alternatives and not neighbours. `row._abilityType` must be set
// before the call, because the button's name is made from it.
void AddPurchase(AbilityListElement& row, Node& parent) {
    auto place = Area(parent, "Purchase").Size(186, 104);
    row.TMP_Maxed = Label(place, "MAX", font::Large).Tinted(Tone::Gold).At(Align::Center);

    auto buy = PriceButton(place, fmt::format("BTN_LevelUp_{}", row._abilityType), "Train").Fill();
    row.BTN_LevelUp = buy;
    row._holdBtn = buy.Add<AbilityLevelUpButton>();
    row.IMG_CostIcon = buy.Part<Image>("Icon");
    row.TMP_CostAmount = buy.Part<Text>("Price");
    std::tie(row.IMG_BtnFrame_On, row.IMG_BtnFrame_Off) = AffordableFrames(buy);

    // The negative offsets push the extra costs out over the top left corner of the button, clear
    // of the main price.
    auto extras = Row(place, side::Normal).At(Align::TopLeft, {-gap::Tight, -gap::Normal}).Named("AdditionalCost");
    row.GO_AdditionalCost = extras;
    // Takes the fields by reference, so that one body fills both pairs. The amount is a child of
    // its icon: moving or hiding the icon takes the number along.
    const auto extra = [&extras](Ref<Image>& icon, Ref<Text>& amount) {
        auto picture = Icon(extras, {}, side::Tiny + 6);
        icon = picture;
        amount = Label(picture, {}, font::Small).At(Align::Left, {side::Tiny + 6, 0});
    };
    extra(row.IMG_CostIcon_Add1, row.TMP_CostAmount_Add1);
    extra(row.IMG_CostIcon_Add2, row.TMP_CostAmount_Add2);

    // Made after the button and as large as it, so it covers the button once shown.
    auto locked = Panel(place, Tone::Dark).Fill().Hidden();
    row.BTN_ReqCond = MakeButton(locked, "BTN_ReqCond");
    row.TMP_ReqCondAmount =
        Label(locked, {}, font::Small).Fill({gap::Normal, gap::Normal + 4, gap::Normal, gap::Tight});
    row.IMG_ReqCondType = Icon(locked, {}, side::Small).At(Align::TopLeft, Vec2(-gap::Normal));
}

AbilityListElement& AddAbilityRow(Node& list, E_AbilityType type) {
    // Created on the first call and shared by the rows. The empty path means the node that carries
    // the animator; it fades from 0.8 to nothing in 0.4 seconds.
    static const AnimatorControllerPtr flashing =
        AnimatorController::Single("Flash", AnimationClip(0.4f).Fade("", {{0, 0.8f}, {0.4f, 0}}));
    auto panel = Panel(list).Height(156).AsRow().Pad(PanelPadding);
    auto& row = panel.Add<AbilityListElement>();
    // Has to be set before `AddPurchase`, which reads it.
    row._abilityType = type;

    auto emblem = Column(panel, 0).Width(124);
    row.IMG_Icon = Icon(Card(emblem, Tone::Primary, side::Touch)).Fill(gap::Normal - 2);
    row.TMP_Level = Plain(emblem, {}, font::Smallest);

    auto words = Column(panel, 0).Wide().Aligned(Align::Left);
    row.TMP_Title = Plain(words, {}, font::Normal + 2).Wide().Aligned(Align::Left);
    row.TMP_Desc = Note(words).Wide().Aligned(Align::Left);
    auto effect = Row(words, gap::Tight).Aligned(Align::Left);
    row.TMP_Effect_Before = Label(effect);
    row.IMG_Arrow = Icon(effect, "arrow_right", side::Tiny - 4);
    row.TMP_Effect_After = Label(effect).Tinted(Tone::Positive);

    AddPurchase(row, panel);
    // Comes last so that the flash lies over the whole row and not behind its words and button.
    auto flash = Picture(panel, skin::Rounded(), palette::Flame).Fill();
    flash.GetNode().Add<Animator>(flashing);
    row.GO_FX_LevelUp = flash;
    return row;
}

// Makes a layer on the root, outside the list, so the pointers are neither clipped nor scrolled
// with the rows. The component gets the row's button as its target and the list's viewport, and
// holds two pointers: an arrow and a pulsing hand. Both start hidden.
void AddLessonArrow(Node& root, const ScrollView& list, Node& target, E_TutoProgress lesson) {
    auto holder = Layer(root, "Lesson");
    auto& arrow = holder.Add<OnBoardingUIArrow_WithScroll>();
    arrow._targetProgress = lesson;
    arrow._targetScrollRect = list.Viewport();
    arrow._onboardingTarget = target;
    arrow._GO_Arrow = BobbingArrow(holder).Hidden();
    auto hint = Icon(holder, "hand", side::Card).At(Align::Center).Hidden();
    Pulse(hint);
    arrow._GO_ScrollArrow = hint;
}

void BuildAbilities(Node& root) {
    auto& view = root.Add<AbilityPopupView>();
    auto screen = FullScreen(root, "Abilities");
    view.BTN_BgBlack = screen.dimmer;
    view.BTN_Close = screen.close;
    view.TMP_Title = screen.title;
    screen.footer.Hidden();

    auto counters = Grid(screen.content, 3, {196, side::Small + 2}, gap::Normal);
    view.GO_StackableHudGroup = counters;
    // Makes one counter for each entry of `_hudTypes`, in that order. The grid has three columns,
    // so a fourth type would start a second line.
    for (std::size_t i = 0; i < view._hudTypes.size(); ++i) {
        auto& counter = Area(counters, "Counter").Add<StackableItemHud>();
        LiveCounter(counter);
        view._stackableItemHuds.emplace_back(counter);
    }

    auto list = ScrollList(screen.content).Tall();
    view._scrollRect = list;
    view._abilityListElementContainer = Items(list);
    // The table's order is the order on screen, and `_abilityListElements` keeps it too.
    for (const auto& [type, lesson] : AbilityRows) {
        AbilityListElement& row = AddAbilityRow(Items(list), type);
        view._abilityListElements.emplace_back(row);
        if (lesson != E_TutoProgress::None) {
            // The button exists by now because `AddAbilityRow` has already called `AddPurchase`.
            AddLessonArrow(root, *list, row.BTN_LevelUp->GetNode(), lesson);
        }
    }
}

// Makes the form of one costume. The wearing button and the picture live in the "Card" layer,
// while the purchase button hangs on the form itself and is made later, so it lies over the card
// and takes the taps there. The name goes into both button names and keeps them apart from those
// of other costumes.
Element<CostumeForm> AddCostumeForm(Node& grid, std::string_view name) {
    auto form = Make<CostumeForm>(grid, name);
    auto card = Layer(form, "Card");
    form->BTN_Select = MakeButton(card, fmt::format("BTN_Wear{}", name));
    form->_rarityFrame = RarityFrame(card).FillHeight(0, 0);
    form->_itemIcon = ItemIcon(card).Fill({gap::Loose, 100, gap::Loose, side::Small});
    // Made after the frame and the picture but before the words, so it dims the costume and leaves
    // the name and the bonus bright.
    form->IMG_BeforePurchaseBlack = Shade(card).Fill(4).Tinted(palette::Ink.WithAlpha(0.3f));
    form->TMP_Name =
        Label(card, {}, font::Small + 2).At(Align::Top, {0, gap::Normal}).FillWidth(gap::Normal, gap::Normal);

    auto bonus = Badge(card, {}, Tone::Dark).At(Align::Bottom, {0, 78});
    form->RTF_Effect = bonus;
    form->TMP_Effect = bonus.Part<Text>("Value");
    form->IMG_Outline = Highlight(card);
    form->_equipIcon = EquipMark(Layer(card, "Worn").Fill({gap::Normal, 0, 0, side::Normal}));  // Below the name.
    // The purchase button stands at the same edge and covers this label, which comes into view
    // when that button is hidden.
    Label(card, "Owned").At(Align::Bottom, {0, gap::Loose});

    auto buy = PriceButton(form, fmt::format("BTN_Buy{}", name), {})
                   .Height(66)
                   .At(Align::Bottom, {0, gap::Tight + 4})
                   .FillWidth(gap::Normal, gap::Normal);
    form->BTN_Purchase = buy;
    form->IMG_CostIcon = buy.Part<Image>("Icon");
    form->TMP_CostAmount = buy.Part<Text>("Price");
    return form;
}

void BuildCostumes(Node& root) {
    auto& view = root.Add<CostumeManagementView>();
    auto screen = FullScreen(root, "Costumes", Tone::Magic);
    view.BTN_BgBlack = screen.dimmer;
    view.BTN_Close = screen.close;
    view.TMP_Title = screen.title;
    screen.footer.Hidden();

    auto stage = Area(screen.content, "Stage").Tall().Wide();
    Sunburst(stage, 560, Tone::Magic).At(Align::Center);
    // The texture is fetched once, when the screen is built.
    Make<RawImage>(stage, "Preview").Size(480).At(Align::Center)->SetTexture(PreviewPlayer::Picture());

    auto grid = Grid(screen.content, 3, {210, 290});
    view._costumeFormUIContainer = grid;
    // The costume data must be loaded before this screen is built, or the grid stays empty. A form
    // is not handed its costume here; it has the name from `Prefab`, and the list keeps the order
    // of the data.
    for (const CostumeData* costume : CostumeData::GetAllData()) {
        view._costumeFormUIList.push_back(AddCostumeForm(grid, costume->Prefab));
    }
    Gap(screen.content);
}

}  // namespace

void RegisterTrainingViews() {
    for (const auto& [name, icon] : AbilityIcons) {
        RegisterIconAs(fmt::format("Ability/Icons_Category/{}", name), icon);
    }
    // Gives a face icon to each model that is known at this moment; models registered later get
    // none.
    for (const std::string& model : Resources::Paths<Template>("Models/Hunter/")) {
        // Keeps what follows the last slash: "Models/Hunter/Abc" becomes "Costume/Skin_Face/Abc".
        // Without a slash `rfind` gives `npos`, which wraps to 0 when 1 is added, so the whole
        // name would be kept.
        const std::string face = "Costume/Skin_Face/" + model.substr(model.rfind('/') + 1);
        Sprite::RegisterIcon(face, model, {.yaw = -15, .pitch = 8, .size = 256});
    }
    Template::Register("UI/Views/AbilityPopupView", BuildAbilities);
    Template::Register("UI/Views/CostumeManagementView", BuildCostumes);
}

}  // namespace Zentoria::Content
