/*
 * Builds three templates: the chest house with its slots and offers, the full-screen reveal of a
 * chest and its contents, and the closing list of rewards. The builders stack alternative pieces
 * in one spot, many of them hidden or overlapping at first, and store them in the fields of the
 * view or of a form. Both reward screens share the backdrop and the pulsing tap hint.
 */
#include "content/views/ChestViews.h"

#include "content/kit/ui/Skin.h"
#include "content/views/ItemWidgets.h"
#include "content/views/weapons/WeaponWidgets.h"
#include "economy/chests/ChestManagementView.h"
#include "economy/chests/ChestMiniShopView.h"
#include "economy/chests/ChestRevealForm.h"
#include "economy/chests/ChestRewardListView.h"
#include "economy/chests/ChestRewardView.h"
#include "engine/animation/Animator.h"

namespace Zentoria::Content {

namespace {

using namespace kit;

constexpr Vec2 SlotSize{108, 150};
// Split over four columns, eight cards make two rows.
constexpr int MostRewardCards = 8;

// Stacks three things in one place: the locked slot at the bottom, the reveal form over it and the
// purchase button on top. Form and button get the same slot index, and as the caller counts up
// from zero, that index is also their position in the view's two lists.
void AddSlot(ChestManagementView& view, Node& row, int index) {
    auto place = Area(row, "Slot").Size(SlotSize.x, SlotSize.y);
    Slot(place, "lock").Fill();

    auto form = Make<ChestRevealForm>(place, "Form").Fill();
    form->_slotIndex = index;
    // A layer below the form's own node, so that hiding the contents leaves the form itself
    // active.
    auto open = Layer(form, "Visible");
    form->GO_Visible = open;
    Slot(open, "plus").Fill();

    auto waiting = Card(open, Tone::Primary).Fill();
    form->GO_Frame_Revealing = waiting;
    auto time = Area(waiting, "RemainTime")
                    .Height(side::Tiny)
                    .At(Align::Bottom, {0, gap::Normal})
                    .FillWidth(gap::Tight, gap::Tight);
    form->GO_RemainTime = time;
    form->TMP_RemainTime = Label(time, {}, font::Small + 2).Fill();

    auto ready = Card(open, Tone::Positive).Fill();
    form->BTN_Frame_Completed = MakeButton(ready, fmt::format("BTN_OpenChest{}", index));
    auto caption = Label(ready, "Open!").At(Align::Bottom, {0, gap::Normal});
    Pulse(caption);
    form->TMP_Complete = caption;
    // Added after both cards, so the chest is drawn over whichever of them is shown.
    form->IMG_Icon_Chest = Icon(open, {}, 92).At(Align::Top, {0, gap::Tight + 4});
    view._chestRevealFormList.push_back(form);

    auto purchase = Make<ChestSlotPurchaseButton>(place, "Purchase").Fill();
    auto buy = PriceButton(purchase, "BTN_Purchase", {}).Fill();
    purchase->_slotIndex = index;
    purchase->BTN_Purchase = buy;
    purchase->IMG_Icon = buy.Part<Image>("Icon");
    purchase->TMP_Price = buy.Part<Text>("Price");
    view._chestSlotPurchaseSlotList.push_back(purchase);
}

// The kind is part of several names: "Silver" gives the title "Silver Chest", the icon
// "UserCurrency/Icons/Chest_Silver" and the button "BTN_BuySilver". It must therefore match the
// icon's name exactly.
void AddOffer(ChestMiniShopView::Offer& offer, Node& row, std::string_view kind) {
    auto card = Well(row).AsColumn(gap::Tight).Pad(gap::Normal).HugHeight().Wide();
    Plain(card, fmt::format("{} Chest", kind));
    Icon(card, fmt::format("UserCurrency/Icons/Chest_{}", kind), side::Card);

    auto buy = PriceButton(card, fmt::format("BTN_Buy{}", kind), "Open now").Wide();
    offer.BTN_Gacha = buy;
    offer.IMG_CostIcon = buy.Part<Image>("Icon");
    offer.TMP_Price = buy.Part<Text>("Price");
    // Unpacks the pair straight into the two fields; the first is the frame for On, the second for
    // Off.
    std::tie(offer.IMG_BtnFrame_On, offer.IMG_BtnFrame_Off) = AffordableFrames(buy);
}

void BuildManagement(Node& root) {
    auto& view = root.Add<ChestManagementView>();
    auto popup = Popup(root, "Chest House", Tone::Gold);
    view._rectMain = Place(root);
    view.BTN_Close = popup.close;
    popup.footer.Hidden();

    auto slots = Row(popup.content, gap::Tight);
    // Both containers are the same row, because AddSlot puts a form and a purchase button into
    // each place of it.
    view._chestRevealFormContainer = view._chestSlotPurchaseSlotContainer = Ref<Node>(slots);
    // Builds a place for every slot up to the limit, whatever number the player owns.
    for (int index = 0; index < ChestManager::CHEST_SLOT_COUNT_LIMIT; ++index) {
        AddSlot(view, slots, index);
    }
    Note(popup.content, "Carry chests here. Upgrade the house for more slots.");
    Divider(popup.content);

    auto offers = Row(popup.content).Wide();
    auto& shop = offers.Add<ChestMiniShopView>();
    view._chestMiniShopView = shop;
    AddOffer(shop._offers[0], offers, "Wooden");
    AddOffer(shop._offers[1], offers, "Silver");
}

/// Opaque, so that the screen below does not compete with the reward.
Element<Engine::Button> AddRewardBackdrop(Node& root, std::string_view name) {
    // The order gives the layering: the opaque picture comes first, then the dimmer, which is
    // returned as the button. What the caller adds later is drawn in front of both.
    Place(root).Fill();
    Picture(root, {}, palette::Ink).Fill();
    return Dimmer(root, name);
}

Element<Text> AddTapHint(Node& root, std::string_view text) {
    auto hint = Label(root, text, font::Large).At(Align::Bottom, {0, 220});
    Pulse(hint, 1.06f);
    return hint;
}

/// Rays, and before them a holder that springs up each time the frame is shown.
std::pair<Element<>, Element<>> AddRevealFrame(Node& root, std::string_view name) {
    // Built once and shared by all frames. The clip finds its target by the name "Prize", so the
    // holder below must keep that name and stay a child of the node with the animator.
    static const AnimatorControllerPtr springing =
        AnimatorController::Single("Reveal", AnimationClip(0.4f).Grow("Prize", {{0, 0.2f}, {0.4f, 1, Ease::Back}}));
    auto frame = Layer(root, name).Hidden();
    Sunburst(frame, 700).At(Align::Center);
    auto prize = Area(frame, "Prize").Size(280).At(Align::Center);
    frame.GetNode().Add<Animator>(springing);
    return {frame, prize};
}

void BuildReward(Node& root) {
    auto& view = root.Add<ChestRewardView>();
    view.BTN_BgBlack = AddRewardBackdrop(root, "BTN_NextReward");
    view._rectMain = Place(root);
    // Offsets from the centre. The prize holder reaches 140 units up and down from there, so texts
    // at 240 and -220 stay clear of it.
    constexpr Vec2 above{0, 240};
    constexpr Vec2 below{0, -220};

    const auto [chestFrame, chest] = AddRevealFrame(root, "Chest");
    view.GO_Frame_ChestReady = chestFrame;
    auto picture = Icon(chest).Fill(-40);
    // The empty path turns the picture itself, while the frame's animator scales the holder around
    // it, so the two motions do not clash. Each loop rests for half a second, then swings 7, -7
    // and 5 degrees.
    picture.GetNode().Add<Animator>(AnimatorController::Single(
        "Rattle", AnimationClip(1.1f).Loop().Turn(
                      "", {{0.5f, {}}, {0.62f, {0, 0, 7}}, {0.76f, {0, 0, -7}}, {0.9f, {0, 0, 5}}, {1.05f, {}}})));
    view.IMG_Icon_Chest = picture;

    const auto [itemFrame, item] = AddRevealFrame(root, "Item");
    view.GO_Frame_Item = itemFrame;
    view.IMG_Icon_Item = Icon(item).Fill(gap::Loose);
    view.TMP_Title_Item = Title(itemFrame).At(Align::Center, above);
    auto amount = Amount(itemFrame, {}, {}, font::Huge).At(Align::Center, below);
    view.IMG_CostIcon_Item = amount.Part<Image>("Icon");
    view.TMP_CostAmount_Item = amount.Part<Text>("Value");

    const auto [weaponFrame, weapon] = AddRevealFrame(root, "Weapon");
    view.GO_Frame_Weapon = weaponFrame;
    view._weaponForm = WeaponCard(weapon, 260).At(Align::Center);
    view.TMP_Title_Weapon = Title(weaponFrame).At(Align::Center, above);
    // One small side below the title, measured from the same offset, so the two move together.
    view.TMP_Grade_Weapon = Label(weaponFrame, {}, font::Large).At(Align::Center, above - Vec2(0, side::Small));
    view.TMP_CostAmount_Weapon = Label(weaponFrame, {}, font::Huge).At(Align::Center, below);

    AddTapHint(root, "Tap to continue");
}

void BuildRewardList(Node& root) {
    auto& view = root.Add<ChestRewardListView>();
    view.BTN_BgBlack = AddRewardBackdrop(root, "BTN_TakeRewards");
    Halo(root, 760).At(Align::Center);

    auto column = Column(root, gap::Loose).At(Align::Center);
    Ribbon(column, "Rewards", Tone::Gold).Width(480);
    auto cards = Grid(column, MostRewardCards / 2, Vec2(side::Card + 16));
    // All eight forms are made in advance and stored in the order of the grid.
    for (int card = 0; card < MostRewardCards; ++card) {
        view._rewardItemForms.push_back(AsItemForm(Area(cards, "Reward")));
    }
    // Heading and card share this column, so the whole bonus can be shown or hidden through
    // RTF_Bonus. Its form is kept apart from the list of the eight.
    auto bonus = Column(column).Named("Bonus");
    view.RTF_Bonus = bonus;
    Label(bonus, "Bonus");
    view._bonusItemForm = AsItemForm(Area(bonus).Size(side::Card));
    view.TMP_TapToContinue = AddTapHint(root, "Tap to collect");
}

}  // namespace

void RegisterChestViews() {
    Template::Register("UI/Views/ChestManagementView", BuildManagement);
    Template::Register("UI/Views/ChestRewardView", BuildReward);
    Template::Register("UI/Views/ChestRewardListView", BuildRewardList);
}

}  // namespace Zentoria::Content
