/*
 * Builds the node trees of the weapon screens: management, details, downgrade and recycling, with
 * the cards and slot controls that go on them. A builder receives a bare root, adds the view or
 * form component to it, creates the widgets and stores references to them in the component's
 * fields. Texts and icons created empty here get their content later, through those fields. The
 * Add functions build parts of a screen for its builder, and their call order sets the order in
 * the layout. RegisterInventoryViews is the way in: it ties the builders to template paths.
 */
#include "content/kit/ui/Counters.h"
#include "content/views/weapons/WeaponViews.h"
#include "content/views/weapons/WeaponWidgets.h"
#include "economy/stackables/StackableItemHud.h"
#include "engine/animation/Animator.h"
#include "engine/ui/RawImage.h"
#include "gear/forms/WeaponChooseEquipSlotButton.h"
#include "gear/forms/WeaponPurchaseEquipSlotButton.h"
#include "gear/inventory/WeaponDetailView.h"
#include "gear/inventory/WeaponDowngradeView.h"
#include "gear/inventory/WeaponManagementView.h"
#include "gear/inventory/WeaponRecycleView.h"
#include "gear/weapons/WeaponManager.h"
#include "world/characters/player/PreviewPlayer.h"

namespace Zentoria::Content {

namespace {

using namespace kit;

// The inventory and the recycle list both come from WeaponList, so a change here alters the two
// screens together.
constexpr int ListColumns = 5;
// Serves as the grid's cell and as the card size in BuildOwnForm and BuildRecycleForm, so that a
// card fits its cell.
constexpr float ListCardSide = 114.0f;
// AddEquipMode insets its layer by this height plus a gap, so that the layer covers the inventory
// but leaves the slots on the stage free to tap.
constexpr float StageHeight = 470.0f;
constexpr Vec2 WideButton{286, 96};
constexpr float MainTagReach = 60.0f;  ///< How far the main slot's tag stands out to its right.

// Marks both list cards and the icon frames of equip slots. The caller keeps the result as GO_Lock
// to switch it.
Element<Image> LockMark(Node& card) {
    return Icon(card, "lock", side::Tiny + 4).At(Align::TopLeft, Vec2(2));
}

Element<ScrollView> WeaponList(Node& parent) {
    return ScrollGrid(Well(parent).Tall(), ListColumns, Vec2(ListCardSide), 11).Fill(Padding::Symmetric(0, 4));
}

/// Gives the well a row of cards, and further rows to scroll to when they do not fit.
Element<ScrollView> PayoutRow(Node& well) {
    // Zero in place of a column count leaves the number of cards per row open, whereas WeaponList
    // fixes it at five.
    return ScrollGrid(well, 0, {88, 104}, gap::Normal).Fill(Padding::Symmetric(0, 4));
}

// The weapon screen

void BuildOwnForm(Node& root) {
    // The component sits on the root and the visible parts on a layer inside it. The draw toast of
    // the smithy instantiates this same template, so changes to the card show there too.
    auto& form = Place(root).Add<WeaponOwnForm>();
    auto card = Layer(root);
    MakeButton(card, "BTN_OwnWeapon");
    form._weaponForm = WeaponCard(card, ListCardSide);
    form._equipIcon = EquipMark(card);
    form.GO_Lock = LockMark(card);
    // Low, where a lesson's arrow that comes down to the card leaves it readable.
    form.GO_New = Badge(card, "NEW").At(Align::BottomRight, {-4, -8});
}

// Builds one slot, its place and its extras decided by the index. The upgrade arrow and the
// purchase offer are built for every slot; showing or hiding them is left to the form.
Element<WeaponEquipSlotForm> AddEquipSlot(Node& stage, int index) {
    // Static, so the slots share one controller that is built on the first call. The clip rises 10
    // units by 0.4 s and is back at zero at 0.8 s, so the loop closes without a jump.
    static const AnimatorControllerPtr hopping = AnimatorController::Single(
        "Hop",
        AnimationClip(0.8f).Loop().Move("", {{0, {}}, {0.4f, Math::Up * 10.0f, Ease::Out}, {0.8f, {}, Ease::In}}));
    // Row by row, from the main slot at the top left. The lessons point down from above at the main slot and at the
    // first sub slot, so neither stands under another slot, whose level the arrow would hide.
    constexpr float pitch = side::Card + gap::Loose;
    // Integer division pairs the slots up: 0 and 1 share row 0, 2 and 3 share row 1. Index 3 is
    // odd, so it goes to the right column, one pitch below index 1.
    const int row = index / 2;
    auto slot = Make<WeaponEquipSlotForm>(stage, "EquipSlot")
                    .Size(side::Card)
                    .At(index % 2 == 0 ? Align::TopLeft : Align::TopRight,
                        {gap::Normal, gap::Loose + pitch * static_cast<float>(row)});
    // The code below dereferences GO_IconFrame and GO_LockGroup, which nothing else in this
    // function sets, so this call has to come before it.
    AssembleSlot(*slot, index, "BTN_Slot");
    if (index == 0) {
        // On the outer corner, clear of the arrow's path to the slot's middle.
        MainTag(*slot).At(Align::TopRight, {-MainTagReach, -gap::Normal - 4});
    }
    slot->GO_Lock = LockMark(*slot->GO_IconFrame);
    auto upgradable = Icon(*slot->GO_IconFrame, "upgrade", side::Small).At(Align::BottomRight, Vec2(-gap::Tight));
    slot->GO_Upgradable = upgradable;
    slot->_upgradeAnim = upgradable.Add<Animator>();
    slot->_upgradeAnim->SetController(hopping);

    auto offer = Panel(*slot->GO_LockGroup).Fill();
    // Moves the offer's panel behind whatever AssembleSlot has put into the lock group; as the
    // last child it would cover that.
    offer.GetNode().SetAsFirstSibling();
    // The index makes the node's name unique, such as BTN_BuySlot2 for index 2, whereas the slot's
    // own button is named BTN_Slot throughout.
    slot->BTN_Purchase = MakeButton(offer, fmt::format("BTN_BuySlot{}", index));
    // The form gets both sprites so that it can swap them on IMG_PurchaseLockIcon, which starts
    // with the closed lock.
    slot->_lockIcon = IconSprite("lock");
    slot->_unlockIcon = IconSprite("unlock");
    slot->IMG_PurchaseLockIcon = Icon(offer, "lock", side::Normal - 8).At(Align::Top, {0, gap::Normal - 2});
    auto price = Row(offer, 2).At(Align::Bottom, {0, gap::Normal + 4});
    slot->IMG_PurchaseIcon = Icon(price, {}, side::Tiny);
    slot->TMP_PurchasePrice = Label(price, {}, font::Small + 2);
    slot->TMP_PurchaseLevel = Label(price);
    return slot;
}

// Fills the upper part of the management screen. The backdrop and the character go in first, then
// the slots, the power panel and the wardrobe button, so that the controls lie over the picture.
void AddStage(WeaponManagementView& view, Node& column) {
    auto stage = Area(column, "Stage").Height(StageHeight).Wide();
    Halo(stage, 520, Tone::Primary);
    Picture(stage, Sprite::Of(Sprite::Shape::SoftDisc), palette::Ink.WithAlpha(0.6f))
        .Size(280, 70)
        .At(Align::Center, {0, -118});
    Make<RawImage>(stage, "Preview").Size(420).At(Align::Center, {0, 30})->SetTexture(PreviewPlayer::Picture());

    auto& slots = stage.Add<EquipInfo>();
    view._equipInfo = slots;
    // Builds the maximum number of slots, not the number the player owns. They are pushed in index
    // order, so _weaponForms[i] is the slot with index i and the first entry is the main slot.
    for (int index = 0; index < WeaponManager::C_WEAPON_SLOT_COUNT_MAX; ++index) {
        slots._weaponForms.push_back(AddEquipSlot(stage, index));
    }

    auto power = Panel(stage, Tone::Dark).Size(290, side::Touch).At(Align::Bottom);
    // The whole panel acts as the button, which makes the info icon on it a mere hint.
    view.BTN_Info = MakeButton(power, "BTN_Info");
    Icon(power, "swords", side::Normal).At(Align::Left, {gap::Tight, 4});
    Icon(power, "info", side::Tiny + 6).At(Align::Right, {gap::Normal, 4});
    // The left and right insets keep the number between the swords and the info icon.
    view.TMP_TotalPower =
        Label(power, {}, font::Title).Tinted(Tone::Gold).Fill({side::Normal, skin::Lip, side::Small, 0});
    // The inset is wider than a slot, so the button stands inward of the right-hand column instead
    // of on top of it.
    view.BTN_Costume = RoundButton(stage, "BTN_Wardrobe", "shirt", Tone::Magic, side::Normal + 4)
                           .At(Align::TopRight, {side::Card + gap::Loose + 4, gap::Tight});
}

// Builds the lower part of the screen and returns its panel, because AddEquipMode finds the column
// to attach to through the panel's parent.
Element<Image> AddInventory(WeaponManagementView& view, Node& column) {
    auto panel =
        Panel(column).Tall().AsColumn(gap::Tight + 2).Pad({gap::Normal, gap::Loose - 4, gap::Normal, gap::Normal});
    auto& inventory = panel.Add<WeaponInventoryView>();
    view._inventoryView = inventory;

    // The title keeps off the first card's corner, where a lesson's arrow stands over that card.
    auto heading = Row(panel).Height(66);
    // This spacer and the one after the title share the free width, which centres the title in the
    // room that the recycle button leaves.
    Spacer(heading);
    Icon(heading, "bag", side::Small + 8);
    Plain(heading, "Inventory", font::Large);
    Spacer(heading);
    inventory.BTN_Recycle = ToolButton(heading, "BTN_OpenRecycle", "recycle", "Recycle", Tone::Positive);

    auto list = WeaponList(panel);
    inventory._scrollView = list;
    // Cards belong under the list's item node, which the grid lays out, so the view gets it
    // besides the scroll view itself.
    inventory._weaponFormContainer = Items(list);
    inventory.GO_Empty = Note(list, "Forge weapons or find them in chests.").At(Align::Center);
    // Lies below the list and outside the scroll view, so the costs stay in place while the
    // weapons scroll.
    inventory._costFormContainer = Grid(panel, 8, {78, 96}, 4).Aligned(Align::TopLeft);
    return panel;
}

// Shows the chosen weapon over the inventory while the player picks a slot for it. The inventory
// panel must already be in its column when this runs.
void AddEquipMode(WeaponManagementView& view, Node& inventory) {
    // Beside the inventory rather than in it, so that its button reports to the screen.
    auto mode = Layer(*inventory.Parent(), "EquipMode").FillHeight(0, StageHeight + gap::Normal);
    view.GO_EquipMode = mode;
    // Blocking stops taps from reaching the cards underneath, so the choice ends with a slot or
    // with Cancel.
    Panel(mode, Tone::Dark).Fill().Blocking();
    // An area of size zero is just an anchor: the rays, the halo and the card centre on one point
    // whatever their sizes.
    auto spot = Area(mode, "Spot").Size(0).At(Align::Center, {0, gap::Normal});
    Sunburst(spot, 460);
    Halo(spot, 380);
    Label(mode, "Tap a slot to equip it", font::Large).At(Align::Top, {0, side::Small});
    view.BTN_EquipModeCancel =
        kit::Button(mode, "BTN_EquipModeCancel", "Cancel", Tone::Danger).At(Align::Bottom, {0, side::Small});
    view._selectedWeaponForm = WeaponCard(spot, side::Card + gap::Normal);
    view._equipCurve = Curve::EaseInOut();
}

void BuildManagement(Node& root) {
    auto& view = root.Add<WeaponManagementView>();
    auto screen = FullScreen(root, "Weapons");
    view.BTN_BgBlack = screen.dimmer;
    view.BTN_Close = screen.close;
    // The buttons of this screen sit on the stage and in the inventory, so the footer has nothing
    // to hold.
    screen.footer.Hidden();

    auto& gold = Area(*screen.title.GetNode().Parent(), "Gold").Add<StackableItemHud>();
    // The counted item is named twice, here and in the icon path below. The two must change
    // together, or the icon will not match the amount.
    gold._targetItemType = E_StackableItemType::Stackable_Gold;
    LiveCounter(gold, "UserCurrency/Icons/Stackable_Gold").At(Align::Left, {gap::Loose, skin::Lip / 2});

    AddStage(view, screen.content);
    // The stage is already in the column, so the inventory lands beneath it. The inner call has to
    // finish first, since its panel is the argument of the outer one.
    AddEquipMode(view, AddInventory(view, screen.content));
}

// A weapon's details

void BuildLevelBonus(Node& root) {
    // Two looks of one row lie on top of each other: a pale capsule with a lock and a dark one
    // with a check. The two bonus texts share a spot in the same way, so one of each pair can be
    // read at a time.
    auto& form = Place(root).Height(44).Wide().Add<UIWeaponLevelBonusForm>();
    auto locked = Layer(root, "Locked");
    form.GO_Lock = locked;
    Picture(locked, skin::Capsule(), palette::White.WithAlpha(0.55f)).Fill();
    Icon(locked, "lock", side::Tiny).At(Align::Left, {gap::Normal, 0});
    auto earned = Layer(root, "Earned");
    form.GO_Complete = earned;
    Picture(earned, skin::Capsule(), ColorOf(Tone::Dark)).Fill();
    Icon(earned, "check", side::Tiny).At(Align::Left, {gap::Normal, 0});

    form.TMP_Level = Plain(root, {}, font::Small).At(Align::Left, {side::Normal - 6, 0});
    form.TMP_LevelBonusLock = Plain(root, {}, font::Small).At(Align::Right, {gap::Loose, 0});
    form.TMP_LevelBonusComplete = Label(root, {}, font::Small).At(Align::Right, {gap::Loose, 0});
    // Added last, so that the flash lies over both looks and the texts.
    form._UnlockFX = Flash(root);
}

void AddSkill(WeaponDetailView& view, Node& column) {
    auto well = Well(column).Height(124).AsRow().Pad(gap::Normal);
    // The view holds the whole well, so a single switch hides the icon, name and description
    // together.
    view.GO_Skill = well;
    view._skillForm = SkillIcon(well, 96, "BTN_SkillInfo");
    auto words = Column(well, 0).Wide();
    view.TMP_SkillName = Plain(words).Wide().Aligned(Align::Left);
    view.TMP_SkillDesc = Body(words, {}, font::Smallest + 1).Aligned(Align::Left);
}

void AddTools(WeaponDetailView& view, Node& column) {
    auto tools = Row(column, gap::Normal - 2).Aligned(Align::Left);

    auto lock = ToolButton(tools, "BTN_LockToggle", "unlock", "Lock", Tone::Dark);
    view.GO_LockToggle = lock;
    view.BTN_LockToggle = lock;
    // One button carries two faces. Its own face stands for the unlocked state, and the gold
    // picture that fills the button covers it for the locked state.
    view.GO_Unlock = lock.Part("Face");
    auto locked = Picture(lock, skin::Chunk(ColorOf(Tone::Gold))).Fill();
    Amount(locked, "lock", "Locked", font::Small).At(Align::Center, {0, 3});
    view.GO_Lock = locked;

    auto recycle = ToolButton(tools, "BTN_Recycle", "recycle", "Recycle", Tone::Neutral);
    view.BTN_Recycle = recycle;
    // This is the button's own node, not a separate message, so hiding GO_SellFail would hide the
    // button as well.
    view.GO_SellFail = recycle;
    // The order of the pair matters: first the frame for when the action is possible, then the one
    // for when it is refused. Swapping them would invert the button's look.
    const auto [allowed, refused] = AffordableFrames(recycle, Tone::Primary);
    view.GO_RecycleOn = allowed->GetNode();
    view.GO_RecycleOff = refused->GetNode();

    view.BTN_Downgrade = ToolButton(tools, "BTN_Downgrade", "reset", "Downgrade", Tone::Magic);
}

void AddLevelling(WeaponDetailView& view, const Window& popup) {
    // As high as the button that comes and goes, so that nothing moves under the player's finger.
    auto costs = Shade(popup.content)
                     .Height(side::Touch)
                     .AsRow(gap::Loose)
                     .Aligned(Align::Left)
                     .Pad({gap::Normal, 0, gap::Normal, 0});
    view.GO_CurrencyFrame = costs;
    // Adds one amount to the cost row and writes its icon and its number into the two fields
    // passed by reference. The part names must match those that Amount gives its children.
    const auto addCost = [&costs](Ref<Image>& icon, Ref<Text>& label) {
        auto amount = Amount(costs, {}, {}, font::Small + 3);
        icon = amount.Part<Image>("Icon");
        label = amount.Part<Text>("Value");
    };
    addCost(view.IMG_CostGold, view.TMP_GoldCount);
    addCost(view.IMG_CostScroll, view.TMP_ScrollCount);
    auto all = Area(costs, "UpgradeMax").Size(side::Card, side::Touch).At(Align::Right);
    // Both fields refer to the same node, so switching either one switches the MAX button for
    // both.
    view.GO_UpgradeMax = view.GO_UpgradeMaxFail = Ref<Node>(all);
    view.BTN_UpgradeMax = kit::Button(all, "BTN_UpgradeMax", "MAX", Tone::Gold).Fill();

    auto upgrade = kit::Button(popup.footer, "BTN_Upgrade", "Level up").Size(WideButton.x, WideButton.y);
    view.BTN_Upgrade = upgrade;
    // The same node as GO_CurrencyFrame above: hiding one hides the other.
    view.GO_UpgradeFail = costs;
    view.GO_UpgradeLabel = upgrade.Part("Caption");
    // Stands on the same button as the caption stored above, so the view shows one or the other
    // depending on whether the weapon can still level up.
    view.GO_UpgradeMaxLabel = Label(upgrade.Part("Face"), "Max level", font::Large);
    const auto [affordable, tooDear] = AffordableFrames(upgrade);
    view.GO_UpgradeEnable = affordable->GetNode();
    view.GO_UpgradeDisable = tooDear->GetNode();
}

void BuildDetail(Node& root) {
    auto& view = root.Add<WeaponDetailView>();
    // The title is empty because the ribbon shows the weapon's name, which the view writes through
    // TMP_WeaponName.
    auto popup = Popup(root, {});
    popup.frame.AsColumn(gap::Normal);
    view.BTN_BgBlack = popup.dimmer.Named("BTN_BgBlack");
    view.BTN_Close = popup.close;
    view.TMP_WeaponName = popup.title;

    auto summary = WeaponSummary(popup.content);
    view._detailForm = summary;
    summary.Part("Name").Hidden();  // The ribbon has it.
    auto rarity = RarityBadge(summary.Part("Facts"), {180, 42}, font::Small + 3);
    // Puts the badge ahead of the facts that WeaponSummary has already added.
    rarity.GetNode().SetAsFirstSibling();
    view.IMG_RarityTxt = rarity;

    AddSkill(view, popup.content);
    auto milestones = Column(popup.content, gap::Tight);
    Note(milestones, "Level bonuses").Wide().Aligned(Align::Left);
    // The well is 146 high and a bonus row 44, so three rows fit at most (132) and a fourth (176)
    // has to be scrolled to.
    auto list = ScrollList(Well(milestones).Height(146), gap::Tight).Fill(Padding::Symmetric(0, 4));
    Items(list).Pad(Padding::Symmetric(gap::Normal, gap::Tight));
    view._levelBonusScrollView = list;
    AddTools(view, popup.content);

    auto equip = IconButton(popup.footer, "BTN_Equip", "sword", {}).Size(WideButton.x, WideButton.y);
    view.BTN_Equip = equip;
    // The caption is built empty and handed to the view, which can thus word the button to suit
    // the weapon's state.
    view.TMP_Equip = equip.Part<Text>("Caption");
    AddLevelling(view, popup);
}

// Turning weapons back into materials

void BuildDowngrade(Node& root) {
    auto& view = root.Add<WeaponDowngradeView>();
    auto popup = Popup(root, "Downgrade", Tone::Magic);
    popup.dimmer.Named("BTN_BgBlack");

    auto change = Row(popup.content, gap::Loose);
    // Left of the arrow stands the weapon as it is, right of it the weapon after the downgrade.
    view._curWeaponform = WeaponCard(change, side::Large);
    Icon(change, "arrow_right");
    view._downgradeWeaponForm = WeaponCard(change, side::Large);
    // Tells the player the rule in fixed words, so it has to be edited whenever the level after a
    // downgrade or the refund changes.
    Body(popup.content, "The weapon goes back to level 1, and you get back everything you spent on it.",
         font::Small + 2);
    view._costScrollView = PayoutRow(Well(popup.content).Height(side::Card + gap::Normal));
    // Named apart from the BTN_Downgrade node on the detail view, which carries the same caption.
    view.BTN_Downgrade = IconButton(popup.footer, "BTN_ConfirmDowngrade", "reset", "Downgrade", Tone::Magic).Width(340);
}

// Shared by recycle cards and rarity toggles, and hidden until its form shows it. The negative
// fill lets the green outline reach 3 units beyond the card, while the shade stays 2 units inside.
Element<> SelectionMark(Node& card) {
    auto mark = Layer(card, "Selected").Hidden();
    Shade(mark).Fill(2).Tinted(palette::Ink.WithAlpha(0.35f));
    Highlight(mark, Tone::Positive).Fill(-3);
    Icon(mark, "check", side::Small + 4).At(Align::BottomRight, Vec2(-gap::Tight));
    return mark;
}

void BuildRecycleForm(Node& root) {
    auto& form = Place(root).Add<WeaponRecycleForm>();
    auto card = Layer(root);
    MakeButton(card, "BTN_RecycleWeapon");
    form._weaponForm = WeaponCard(card, ListCardSide);
    form.GO_ToastFail = card;
    form.GO_Select = SelectionMark(card);

    // The lock shade and the "In use" shade below are separate nodes, so the form can show either
    // or both. With both on, the card darkens twice.
    auto kept = Shade(card).Fill(2).Tinted(palette::Ink.WithAlpha(0.5f));
    Icon(kept, "lock", side::Small).At(Align::Center);
    form.GO_Lock = kept;
    auto equipped = Shade(card).Fill(2).Tinted(palette::Ink.WithAlpha(0.35f));
    Badge(equipped, "In use", Tone::Primary).At(Align::Top, {0, -gap::Tight});
    form.GO_Equipped = equipped;
}

Element<WeaponRaritySelectForm> AddRarityToggle(Node& row, E_Rarity rarity) {
    auto form = Make<WeaponRaritySelectForm>(row, "RarityToggle").Size(side::Touch);
    // The form carries its rarity from the start, and this tells it which weapons its button
    // stands for.
    form->_rarity = rarity;
    auto card = Layer(form);
    MakeButton(card, fmt::format("BTN_All{}", rarity));
    form->_rarityFrame = RarityFrame(card).Fill(3);
    Label(card, "All", font::Small).At(Align::Center);
    form->GO_Select = SelectionMark(card);
    return form;
}

void BuildRecycle(Node& root) {
    auto& view = root.Add<WeaponRecycleView>();
    auto screen = FullScreen(root, "Recycle", Tone::Positive);
    view.BTN_BgBlack = screen.dimmer;
    view.BTN_Close = screen.close;

    Label(screen.content, "Select all of a rarity", font::Small + 2);
    auto toggles = Row(screen.content, gap::Tight);
    // Steps through the underlying numbers with both ends included, so the enumerators from Common
    // to Epic have to be consecutive. A rarity outside that range gets no toggle.
    for (int rarity = Enum::ToInt(E_Rarity::Common); rarity <= Enum::ToInt(E_Rarity::Epic); ++rarity) {
        view._raritySelectForms.push_back(AddRarityToggle(toggles, static_cast<E_Rarity>(rarity)));
    }
    // Room above the first card for a lesson's arrow, below the toggles.
    auto panel =
        Panel(screen.content).Tall().AsColumn().Pad({gap::Normal, gap::Loose - 4, gap::Normal, gap::Loose * 2});
    view._weaponSrollView = WeaponList(panel);

    Plain(panel, "You will get");
    auto payout = Well(panel).Height(side::Card + gap::Normal);
    view.GO_RecycleToastPos = payout;
    // The hint and the payout cards share one well, so the hint has to go when the first card
    // arrives.
    view.TMP_Empty = Note(payout, "Tap the weapons that you no longer need.").At(Align::Center);
    view._costScrollView = PayoutRow(payout);
    // Reads the field set on the line above, so the two lines cannot trade places.
    view.GO_CostGroup = view._costScrollView->GetNode();

    auto place = Area(screen.footer).Size(340, WideButton.y);
    // Two complete buttons fill the same place, one grey and one green, so that each can react to
    // a tap in its own way while the view shows the one that applies.
    view.BTN_Recycle_Off = IconButton(place, "BTN_Recycle_Off", "recycle", "Recycle", Tone::Neutral).Fill();
    view.BTN_Recycle_On = IconButton(place, "BTN_Recycle_On", "recycle", "Recycle", Tone::Positive).Fill();
}

// Slot controls that a screen may put over its slots.

void BuildChooseSlotButton(Node& root) {
    // As large as an equip slot, so that it covers exactly the slot it is laid over.
    auto& choice = Place(root).Size(side::Card).Add<WeaponChooseEquipSlotButton>();
    choice.BTN_Select = kit::Button(root, "BTN_Select", "Here", Tone::Positive).Fill();
}

void BuildPurchaseSlotButton(Node& root) {
    auto& purchase = Place(root).Size(side::Card).Add<WeaponPurchaseEquipSlotButton>();
    auto buy = PriceButton(root, "BTN_Purchase", {}).Fill();
    purchase._purchaseBtn = buy;
    purchase._IMG_ItemType = buy.Part<Image>("Icon");
    purchase._TMP_Cost = buy.Part<Text>("Price");
    // Lies over the purchase button and blocks, so while it is shown the button beneath gets no
    // taps.
    purchase._GO_LockFrame = Slot(root, "lock", side::Card).Blocking();
}

}  // namespace

// Has to run before one of these templates is needed. The four views use literal paths, which must
// match the paths they are opened by; the forms take theirs from their own PATH constants.
void RegisterInventoryViews() {
    Template::Register("UI/Views/WeaponManagementView", BuildManagement);
    Template::Register("UI/Views/WeaponDetailView", BuildDetail);
    Template::Register("UI/Views/WeaponDowngradeView", BuildDowngrade);
    Template::Register("UI/Views/WeaponRecycleView", BuildRecycle);
    Template::Register(WeaponOwnForm::PATH, BuildOwnForm);
    Template::Register(WeaponRecycleForm::PATH, BuildRecycleForm);
    Template::Register(UIWeaponLevelBonusForm::PATH, BuildLevelBonus);
    Template::Register(WeaponChooseEquipSlotButton::PATH, BuildChooseSlotButton);
    Template::Register(WeaponPurchaseEquipSlotButton::PATH, BuildPurchaseSlotButton);
}

}  // namespace Zentoria::Content
