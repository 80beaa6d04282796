/*
 * Builds the screens that follow a weapon draw: the comparison of the new weapon with the equipped
 * one, the warning that a swap loses levels, and the introduction of a new weapon. Each builder
 * fills the fields of its view component and adds animators whose clips find nodes by name, so a
 * renamed node has to be renamed in its clips too. Siblings are drawn in the order they are made,
 * which is why the order of the calls matters.
 */
#include "content/kit/ui/Counters.h"
#include "content/views/weapons/WeaponViews.h"
#include "content/views/weapons/WeaponWidgets.h"
#include "engine/animation/ClipPlayer.h"
#include "gear/result/WeaponAcquireView.h"
#include "gear/result/WeaponEquipmentView.h"
#include "gear/result/WeaponGachaSellPopup.h"
#include "gear/weapons/WeaponManager.h"

namespace Zentoria::Content {

namespace {

using namespace kit;

// The comparison is pinned rather than laid out, because its clips move its parts and other views aim at them.
constexpr Vec2 PanelSize{672, 276};
constexpr float CardSide = 168.0f;
constexpr float SlotSide = 86.0f;
// Heights above the middle of the screen.
constexpr float SlotsY = 392.0f;
// The card centres lie 340 apart. With cards 276 high this leaves a gap of 64, in which the swap
// icon stands.
constexpr float CurrentY = 168.0f;
constexpr float GainY = -172.0f;
constexpr float ButtonsY = -410.0f;

/// The level exchange's particles come at the size of the item sprites; this brings them down to a small icon's.
constexpr float ParticleShare = 1.0f / 3.0f;

// Makes one of the two cards. It holds two sheets of the same size: one for an empty slot and,
// over it, one in the given colour with the weapon's details. Both builders of a card share this
// layout, so the gain card has an empty sheet as well.
Element<WeaponEquipmentDetailForm> AddComparedWeapon(Node& parent, std::string_view name, float y, Color color) {
    auto form = Make<WeaponEquipmentDetailForm>(parent, name)
                    .Size(PanelSize.x, PanelSize.y)
                    .At(Align::Center, {0, y})
                    .Grouped();

    auto empty = Picture(form, skin::Sheet(WeaponEquipmentView::EmptySlotColor)).Fill();
    form->_frame_Empty = empty;
    Label(empty, "This slot is empty", font::Large).Tinted(Tone::Neutral).At(Align::Center);

    auto panel = Picture(form, skin::Sheet(color)).Fill();
    panel.Add<Backdrop>()._isLight = true;
    form->_frame_Exist = panel;
    form->_weaponForm = WeaponCard(panel, CardSide).At(Align::TopLeft, {gap::Loose - 4, gap::Loose + 4});
    form->_gradeImg = RarityBadge(panel, {CardSide, 40}).At(Align::BottomLeft, {gap::Loose - 4, gap::Loose + 2});

    // The left inset steps past the weapon card, whose width is `CardSide`.
    auto facts = Area(panel, "Facts").Fill({CardSide + side::Small - 6, gap::Loose, gap::Loose - 4, gap::Loose - 4});
    // The right margin keeps a long name from running under the skill icon in the top right
    // corner.
    form->_weaponName =
        Plain(facts, {}, font::Large).Aligned(Align::Left).At(Align::Top).FillWidth(0, side::Touch + gap::Normal);
    auto damage = Amount(facts, "swords", {}, font::Title - 4).At(Align::TopLeft, {0, side::Small});
    form->_dpsValue = damage.Part<Text>("Value");
    Gap(damage, 0);
    Plain(damage, "DPS", font::Small);
    // Both arrows are made visible here; which of them applies is not decided in this function.
    form->_dpsArrowUp = Icon(damage, "increase", side::Small);
    form->_dpsArrowDown = Icon(damage, "decrease", side::Small);
    form->_weaponSkillForm = SkillIcon(facts, side::Touch + 8, "BTN_SkillInfo").At(Align::TopRight, {0, gap::Tight});
    form->_bonusOptionForms = BonusLines(Column(facts, 4).At(Align::Bottom).FillWidth());
    return form;
}

void AddSlots(WeaponEquipmentView& view, Node& popup) {
    // An area of no size makes its centre the origin, so the slots can be placed symmetrically
    // around it. It is grouped because the opening clip fades the whole row.
    auto row = Area(popup, "Slots").Size(0).At(Align::Center, {0, SlotsY}).Grouped();
    Label(row, "Choose a slot", font::Large).At(Align::Center, {0, SlotSide + 4});
    constexpr int count = WeaponManager::C_WEAPON_SLOT_COUNT_MAX;
    // Centres the row for either an odd or an even count. The step is 86 + 8 = 94, so four slots
    // would stand at -141, -47, 47 and 141. Dividing by 2.0f matters: an integer division would
    // shift an even row by half a step.
    const auto placeOf = [](int index) { return Vec2((index - (count - 1) / 2.0f) * (SlotSide + 8), 0); };
    for (int index = 0; index < count; ++index) {
        auto slot = Make<WeaponEquipmentSlotForm>(row, "Slot").Size(SlotSide).At(Align::Center, placeOf(index));
        AssembleSlot(*slot, index, "BTN_ResultSlot");
        if (index == 0) {
            MainTag(*slot).At(Align::Top, {0, -gap::Normal - 4});
        }
        // The position in this list equals the slot's index.
        view._slotForms.push_back(slot);
    }
    // The place of index `count` is one step past the last slot. The right arrow stands near there
    // and the left one at its mirror image, so both follow a change in the number of slots.
    const Vec2 side{placeOf(count).x - gap::Normal + 2, 0};
    view.BTN_Left = RoundButton(row, "BTN_Left", "chevron_left", Tone::Primary, 60).At(Align::Center, -side);
    view.BTN_Right = RoundButton(row, "BTN_Right", "chevron_right", Tone::Primary, 60).At(Align::Center, side);
}

// Puts the old level, an arrow and the new level along the bottom of the gain card's weapon.
// `_gainForm` and its weapon form must be set before. The row takes its parts in the order they
// are made, so the three steps at the end may not be swapped.
void AddLevelComparison(WeaponEquipmentView& view) {
    auto row = Row(view._gainForm->_weaponForm->GetNode(), 2).At(Align::Bottom, {0, gap::Tight + 2});
    view.GO_LevelCompare = row;
    const auto addLevel = [&row](Color color) -> UIFrag_Level& {
        // The label is a local handle, but the component belongs to the node, so the returned
        // reference stays valid.
        auto label = Label(row, {}, font::Small + 2).Tinted(color);
        auto& level = label.Add<UIFrag_Level>();
        level.TMP_Level = label;
        return level;
    };
    view._levelBefore = addLevel(palette::White);
    Icon(row, "arrow_right", side::Tiny - 8);
    view._levelAfter = addLevel(palette::Health);
}

/// The levels fly from the gain card's weapon into the equipped one's. They are drawn over the card's sheet but under
/// its weapon, rarity and figures, so they sink into the weapon and never hide what the card says; they gather close
/// to the gain card's weapon, clear of its rarity and level comparison.
void AddLevelExchange(WeaponEquipmentView& view, Element<WeaponEquipmentDetailForm> current) {
    auto effector = FlyIn(*current->_frame_Exist, *current->_frame_Exist);
    // The effector is made after the card's contents and would otherwise be drawn over them.
    effector.GetNode().SetAsFirstSibling();
    // The scales are multiplied, not replaced, which keeps the proportions the effector starts
    // with.
    effector->_spread_StartScale *= ParticleShare;
    effector->_spread_EndScale *= ParticleShare;
    effector->_absorb_EndScale *= ParticleShare;
    effector->_spread_MinDistance = 6.0f;
    effector->_spread_MaxDistance = 30.0f;
    effector->_spread_MinTimeLength = 0.15f;
    effector->_spread_MaxTimeLength = 0.3f;
    effector->_absorb_MinTimeLength = 0.25f;
    effector->_absorb_MaxTimeLength = 0.45f;
    view._effector = effector;
}

// Moves are offsets from a node's resting place, and `{}` is that place. The names are those of
// nodes inside "Comparison", where the animator sits.
AnimatorControllerPtr ComparisonStates() {
    // 168 - (-172) = 340, the way from the gain card up to the current one.
    constexpr Vec3 apart{0, CurrentY - GainY, 0};
    auto states = std::make_shared<AnimatorController>();
    // A state without a clip, added first; it moves nothing.
    states->Add("WeaponGacha_Default");
    states->Add("WeaponGacha", AnimationClip(0.5f)
                                   .Grow("Gain", {{0, 0.3f}, {0.35f, 1, Ease::Back}})
                                   .Move("Current", {{0.1f, apart * 0.3f}, {0.4f, {}, Ease::Out}})
                                   .Fade("Current", {{0.1f, 0}, {0.3f, 1}})
                                   .Fade("Slots", {{0.2f, 0}, {0.4f, 1}})
                                   .Grow("Choices", {{0.25f, 0}, {0.5f, 1, Ease::Back}}));
    // Each card starts in the other's place and springs home: "Current" from 340 below, "Gain"
    // from 340 above. The weapons therefore have to be exchanged in the forms before the clip
    // starts, so that they seem to trade places.
    states->Add("WeaponGacha_Swap", AnimationClip(0.35f)
                                        .Move("Current", {{0, -apart}, {0.35f, {}, Ease::Back}})
                                        .Move("Gain", {{0, apart}, {0.35f, {}, Ease::Back}})
                                        .Grow("Gain", {{0, 1}, {0.12f, 0.85f}, {0.35f, 1}}));
    return states;
}

/// The weapon hops into a bag that stands where the menu has its weapon button.
void AddStoring(WeaponEquipmentView& view, Node& root) {
    auto spot = Area(SafeArea(root), "Store").Size(0).At(Align::Bottom, {-71, 96});
    // Hidden until the clip activates it, and so is the weapon card inside it.
    auto flight = Area(spot, "Flight").Size(0).Hidden();
    view._storeWeaponForm = WeaponCard(flight, CardSide);
    Icon(spot, "bag", side::Card).Named("Bag").Hidden();

    AnimationClip get(0.7f);
    // The card starts 150 to the left of the bag and 400 above it, rises to 500 by 0.18 seconds
    // and drops into the bag at 0.48, turned and shrunk to 0.35. There it is switched off, while
    // the bag swells to 1.3 at 0.54 and is gone at 0.7. The close button is kept at zero alpha
    // meanwhile.
    get.Activate("Flight", {{0, true}, {0.48f, false}})
        .Move("Flight", {{0, {-150, 400, 0}}, {0.18f, {-90, 500, 0}, Ease::Out}, {0.48f, {}, Ease::In}})
        .Turn("Flight", {{0, {}}, {0.48f, {0, 0, -40}, Ease::In}})
        .Grow("Flight", {{0.18f, 1}, {0.48f, 0.35f, Ease::In}})
        .Activate("Bag", {{0, true}})
        .Grow("Bag", {{0, 0}, {0.2f, 1, Ease::Back}, {0.46f, 1}, {0.54f, 1.3f, Ease::Out}, {0.7f, 0, Ease::In}})
        .Fade("BTN_Close", {{0, 0}});
    auto states = std::make_shared<AnimatorController>();
    states->Add("Idle");
    states->Add("Get", get).Then("Idle");
    // This animator sits on the root, apart from the one on the comparison, because the clip also
    // reaches the close button, which is outside the popup.
    view._storeAnimator = root.Add<Animator>(states);
}

void BuildResult(Node& root) {
    auto& view = Place(root).Fill().Add<WeaponEquipmentView>();
    auto dimmer = Layer(root, "Dimmed");
    Dimmer(dimmer).Tinted(palette::Ink.Shaded(0.5f).WithAlpha(0.94f));
    view.GO_Dimmed = dimmer;

    auto popup = Layer(root, "Comparison");
    view.GO_Popup = popup;
    // Made before the cards, so the glow lies behind the gain card, on whose centre it stands.
    view._appearEffects = RarityAuras(Area(popup, "Auras").Size(0).At(Align::Center, {0, GainY}));
    AddSlots(view, popup);

    // The gain card is drawn first, so that the exchange's particles, which live in the other card, pass over it.
    auto gain = AddComparedWeapon(popup, "Gain", GainY, palette::Cream);
    // Must be set before `AddLevelComparison`, which hangs its row on this form's weapon.
    view._gainForm = gain;
    auto isNew = Badge(gain, "NEW!").At(Align::TopLeft, {gap::Normal, -gap::Normal}).Turned(8);
    isNew.GetNode().SetLocalScale(1.3f);
    view.GO_New = isNew;
    AddLevelComparison(view);

    auto current = AddComparedWeapon(popup, "Current", CurrentY, WeaponEquipmentView::FilledSlotColor);
    view._currentForm = current;
    // Hangs on the filled sheet and not on the form, so it disappears with that sheet when the
    // slot is empty.
    Badge(*current->_frame_Exist, "EQUIPPED", Tone::Primary).At(Align::BottomRight, {gap::Loose, -gap::Normal});
    // Turned by 180 degrees, the tail points up from the card towards the slots. As a child of the
    // card it moves along in the clips.
    view.IMG_SlotArrow = Picture(current, skin::Tail(palette::White)).Turned(180).At(Align::Top, {0, -gap::Loose + 2});
    // The empty path means the weapon form's own node, so the beat scales the weapon and leaves
    // the rest of the card still.
    view._pulse = current->_weaponForm->GetNode().Add<ClipPlayer>().AddClip(
        "Pulse", AnimationClip(0.15f).Grow("", {{0, 1}, {0.05f, 1.12f, Ease::Out}, {0.15f, 1}}));
    AddLevelExchange(view, current);
    Icon(popup, "swap", side::Touch).Turned(90).At(Align::Center, {0, (CurrentY + GainY) / 2});

    auto choices = Area(popup, "Choices").Size(PanelSize.x - side::Small, 108).At(Align::Center, {0, ButtonsY});
    view.BTN_Store = IconButton(choices, "BTN_Store", "bag", "Store").Size(296, 108).At(Align::Left);
    view.BTN_Equip = IconButton(choices, "BTN_Equip", "sword", "Equip", Tone::Positive).Size(296, 108).At(Align::Right);
    Label(popup, "Levels stay with the slot when you swap weapons.", font::Small + 2)
        .At(Align::Center, {0, ButtonsY - 92});

    // Placed on the popup, so the clips' names are looked up below it and leave the dimmer alone.
    view._animator = popup.GetNode().Add<Animator>(ComparisonStates());
    // A child of the root, so it keeps still while the comparison moves. It is grouped for the
    // fade in the storing clip.
    view.BTN_Close = CloseButton(root).Grouped().At(Align::Center, {300, SlotsY + 116});
    AddStoring(view, root);
}

// `BTN_Confirm` is the one button stored in a field; the cancel button and the dimmer are merely
// given names here.
void BuildLevelLossWarning(Node& root) {
    auto& view = root.Add<WeaponGachaSellPopup>();
    auto popup = Popup(root, "Swap weapons?", Tone::Danger);
    popup.dimmer.Named("BTN_BgBlack");
    popup.close.Hidden();
    Icon(popup.content, "warning", side::Card);
    Body(popup.content, "This weapon cannot hold all the levels of the one it replaces.");
    Body(popup.content, "The gold and scrolls for the lost levels will be refunded.", font::Small);
    kit::Button(popup.footer, "BTN_Cancel", "Cancel", Tone::Neutral);
    view.BTN_Confirm = kit::Button(popup.footer, "BTN_Confirm", "Swap", Tone::Positive);
}

// The clip lasts 0.2 seconds longer than the block, and "Tap to continue" fades in during that
// time: with a block of 1.5 seconds it appears from 1.5 to 1.7. The last fixed key is at 1.3, so a
// block under 1.1 seconds would make the clip shorter than its own keys.
AnimatorControllerPtr IntroductionStates(float blockSeconds) {
    AnimationClip appear(blockSeconds + 0.2f);
    appear.Fade("Card", {{0, 0}, {0.15f, 1}})
        .Grow("Holder", {{0, 0}, {0.55f, 1, Ease::Back}})
        .Turn("Holder", {{0, {0, 0, 200}}, {0.5f, {}, Ease::Out}})
        .Grow("Ribbon", {{0.3f, 0}, {0.6f, 1, Ease::Back}})
        .Grow("Words", {{0.6f, 0}, {0.9f, 1, Ease::Back}})
        .Grow("SkillFrame", {{1.0f, 0}, {1.3f, 1, Ease::Back}})
        .Fade("Hint", {{blockSeconds, 0}, {blockSeconds + 0.2f, 1}});
    auto states = std::make_shared<AnimatorController>();
    states->Add("Appear", appear);
    // Fades the card alone. "Holder" hangs on the root, so the weapon's picture stays visible
    // while the rest goes.
    states->Add("Disappear", AnimationClip(0.25f).Fade("Card", {{0, 1}, {0.25f, 0}}));
    return states;
}

void BuildIntroduction(Node& root) {
    // Shared by the auras and the weapon's picture, which have different parents and must still
    // line up.
    constexpr Vec2 spot{0, 130};
    auto& view = root.Add<WeaponAcquireView>();
    view._canvasGroup = Place(root).Fill().Grouped();
    auto card = Layer(root, "Card").Grouped();
    view.BTN_Click = Dimmer(card, "BTN_Click").Tinted(palette::Ink.Shaded(0.5f).WithAlpha(0.96f));
    view._rarityEffects = RarityAuras(Area(card, "Auras").Size(0).At(Align::Center, spot));
    Ribbon(card, "New weapon!", Tone::Gold).At(Align::Center, {0, 440});

    auto words = Column(card).Named("Words").At(Align::Center, {0, -140});
    view.TMP_WeaponName = Label(words, {}, font::Huge - 6).Width(660);
    view.IMG_Rarity = RarityBadge(words, {230, 52}, font::Normal + 2);

    auto skill = Panel(card, Tone::Dark).Named("SkillFrame").Size(620, 168).At(Align::Center, {0, -330});
    view.GO_FrameSkill = skill.AsRow().Pad(PanelPadding);
    view._skillForm = SkillIcon(skill, 112);
    auto skillWords = Column(skill, 2).Wide();
    view.TMP_SkillName = Label(skillWords).Tinted(Tone::Gold).Wide().Aligned(Align::Left);
    view.TMP_SkillDesc = Body(skillWords, {}, font::Small).Aligned(Align::Left);
    // The pulse changes the scale and the opening clip the alpha, so the two do not disturb each
    // other.
    Pulse(Label(card, "Tap to continue", font::Large).Named("Hint").Grouped().At(Align::Center, {0, -500}), 1.06f);

    // The clip grows and turns the holder, which leaves the icon's own position and scale
    // untouched by it.
    view.IMG_IconWeapon = Icon(Area(root, "Holder").Size(0).At(Align::Center, spot), {}, 330);
    // The block time is read once, as the view is built; changing `_blockSec` later does not move
    // the hint.
    view._animator = root.Add<Animator>(IntroductionStates(view._blockSec));
    view._moveCurve = Curve::EaseInOut();
    view._scaleCurve = Curve::EaseOut();
}

}  // namespace

void RegisterDrawResultViews() {
    Template::Register("UI/Views/WeaponEquipmentView", BuildResult);
    Template::Register("UI/Views/WeaponGachaSellPopup", BuildLevelLossWarning);
    Template::Register("UI/Views/WeaponAcquireView", BuildIntroduction);
}

}  // namespace Zentoria::Content
