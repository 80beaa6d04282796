/*
 * Builds the main screen's menu and the overlays around it: the low-health edge, two toasts and
 * the hunter's figures. BuildMenu makes one place per entry of the Menu table, then looks places
 * up by button type to add the forge's parts and the guide arrows, and at the end adds the portal
 * button and the unlock announcement. The views get their nodes through fields, but the animation
 * clips find theirs by name, so renaming a node means changing its clip as well. The guide arrow's
 * template must be registered before the menu is built.
 */
#include "content/views/LobbyViews.h"

#include <array>

#include "content/kit/ui/Skin.h"
#include "content/views/ItemWidgets.h"
#include "engine/animation/Animator.h"
#include "meta/lobby/InfoToastView.h"
#include "meta/lobby/LobbySideMenuButtons.h"
#include "meta/lobby/PlayerInfoPopupView.h"
#include "meta/lobby/PlayerLowHPWarningView.h"
#include "meta/lobby/SkillInfoToastView.h"
#include "meta/lobby/UI_MenuButton_Portal.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "meta/tutorial/OnBoardingUIArrow.h"

namespace Zentoria::Content {

namespace {

using namespace kit;
using ButtonType = E_LobbySideMenuButtonType;

// One button of the menu row; the caption also names the button's nodes.
struct MenuEntry {
    ButtonType type;
    std::string_view caption;
    std::string_view icon;
    float column;  ///< From the middle of the row.
};

// The order has to follow the values of ButtonType, because the table and the list of buttons made
// from it are both indexed by Enum::ToInt(type). The first four columns lie evenly about the
// middle: at a pitch of 142, -1.5 gives -213 and 1.5 gives 213. The fifth falls outside them, at
// 355.
constexpr auto Menu = std::to_array<MenuEntry>({
    {ButtonType::Ability, "Ability", "upgrade", -1.5f},
    {ButtonType::Weapon, "Weapon", "swords", -0.5f},
    {ButtonType::Gacha, "Forge", "anvil", 0.5f},
    {ButtonType::Costume, "Costume", "shirt", 1.5f},
    {ButtonType::Temp_1, "Guild", "shield", 2.5f},
});
constexpr float MenuPitch = 142.0f;
/// From a menu button's top to where the words of a locked one pop up: clear of the backpack bar above the buttons and
/// of the map button at its end.
constexpr float LockToastRise = 136.0f;
constexpr Vec2 MenuPlaceSize{124.0f, 124.0f};

// The loaded template is dereferenced at once, so its path must be registered by then. The arrow
// becomes a child of the parent and carries the tutorial step that it belongs to.
OnBoardingUIArrow& AddGuideArrow(Node& parent, E_TutoProgress step) {
    auto& arrow = *Template::Load(OnBoardingManager::UI_ARROW_PATH)->Instantiate<OnBoardingUIArrow>(&parent);
    arrow._targetProgress = step;
    return arrow;
}

// Makes the open and the locked button in the same place, along with the red dot and the point
// where the locked one's toast appears. Neither button is hidden here.
Element<UIMenuButton> AddMenuPlace(Node& parent, const MenuEntry& entry) {
    auto place = Make<UIMenuButton>(parent, entry.caption)
                     .Size(MenuPlaceSize.x, MenuPlaceSize.y)
                     .At(Align::Bottom, {entry.column * MenuPitch, gap::Loose});
    place->_buttontype = entry.type;

    auto open = MenuButton(place, fmt::format("BTN_{}", entry.caption), entry.icon, entry.caption).Fill();
    place->BTN_Click = open;
    place->_icon = open.Part<Image>("Icon");
    place->GO_New = RedDot(open);

    // Inset on all sides and at three quarters of full opacity, so a locked place looks smaller
    // and fainter than an open one. It has no caption, which leaves room to set the lock in the
    // middle.
    auto locked = MenuButton(place, fmt::format("BTN_{}Locked", entry.caption), "lock", {}, Tone::Dark)
                      .Fill(gap::Normal)
                      .Grouped(0.75f);
    locked.Part<Image>("Icon").Size(side::Small).At(Align::Center, {0, 4});
    place->BTN_Lock = locked;
    // Offsets from the top count downwards, so the negative value puts this point above the
    // button.
    place->GO_LockToastPos = Area(place, "ToastPos").Size(0).At(Align::Top, {0, -LockToastRise});
    return place;
}

/// The hammer over the anvil, the price, and the button for the smithy's next level.
void AddForgeParts(LobbySideMenuButtons& view, UIMenuButton& place) {
    Node& button = place.GetButton().GetNode();
    // Both faces slip in beneath the button's icon and caption, so they can be added to a finished
    // button.
    const auto [affordable, tooDear] = AffordableFrames(button, Tone::Gold);
    view._gachaBtnBG_On = affordable->GetNode();
    view._gachaBtnBG_Off = tooDear->GetNode();

    // The pivot in the lower right corner makes the hammer swing about its handle instead of
    // spinning on its middle.
    Icon(button, "hammer", side::Small).Named("Hammer").At(Align::TopRight, Vec2(gap::Tight)).Pivot(Align::BottomRight);
    AnimationClip pound(0.7f);
    // The hammer comes down at 0.22 and 0.52, and the anvil is flattest 0.02 later each time, so
    // the blow seems to cause it. The second blow is the heavier, 0.72 against 0.8. Change the
    // times of both tracks together.
    pound
        .Turn("Hammer", {{0, {}},
                         {0.14f, {0, 0, -45}},
                         {0.22f, {0, 0, 40}, Ease::In},
                         {0.42f, {0, 0, -55}},
                         {0.52f, {0, 0, 40}, Ease::In},
                         {0.7f, {}}})
        .Squash("Icon", {{0.2f, 1}, {0.24f, 0.8f}, {0.34f, 1}, {0.5f, 1}, {0.54f, 0.72f}, {0.7f, 1, Ease::Back}});
    auto states = std::make_shared<AnimatorController>();
    states->Add("Idle");
    // Goes back to Idle when the clip ends, so that one trigger gives one round of blows.
    states->Add("Pound", pound).Then("Idle");
    view._gachaAnim = button.Add<Animator>(states);

    auto price = Amount(button, {}, {}, font::Small).At(Align::TopLeft, {-gap::Tight, -gap::Normal});
    view._ticketIcon = price.Part<Image>("Icon");
    view._ticketValue = price.Part<Text>("Value");
}

void AddPortalButton(LobbySideMenuButtons& view, Node& parent) {
    // Starts hidden. Its parts sit on a layer named "Body", below the node that carries the view
    // and the animator.
    auto portal = Make<UI_MenuButton_Portal>(parent, "Portal")
                      .Size(side::Card - 12)
                      .At(Align::BottomRight, {gap::Normal, 290})
                      .Hidden();
    view._UIMenuButton_Portal = portal;
    auto body = Layer(portal, "Body");
    portal->BTN_Touch = MakeButton(body, "BTN_Portal");
    portal->IMG_BG_On = Picture(body, skin::Chunk(ColorOf(Tone::Magic))).Fill();
    portal->IMG_BG_Off = Picture(body, skin::Chunk(ColorOf(Tone::Dark))).Fill();
    Icon(body, "portal", side::Touch - 6).At(Align::Top, {0, gap::Tight});
    portal->TMP_Return = Label(body, "Home", font::Small + 2).At(Align::Bottom);
    portal->_progressView = Bar(body, Tone::Magic, 34).At(Align::Bottom).FillWidth();

    auto states = std::make_shared<AnimatorController>();
    // The two states switch on the flag IsPortalReady alone. While it is true the icon swells to
    // 1.15 and back every 0.9 seconds.
    states->Add("Waiting").When("IsPortalReady", true, "Ready");
    states->Add("Ready", AnimationClip(0.9f).Loop().Grow("Icon", {{0, 1}, {0.45f, 1.15f}, {0.9f, 1}}))
        .When("IsPortalReady", false, "Waiting");
    portal->_anim = portal.GetNode().Add<Animator>(states);
}

// Announces a newly unlocked button in two parts: a card with the large icon and its rays, then a
// smaller piece that takes the icon's place and can travel on its own. They are siblings, so the
// card can fade without taking the flying icon along.
void AddAnnouncement(LobbySideMenuButtons& view, Node& parent) {
    constexpr Vec2 spot{0, 220};
    auto stage = Layer(parent, "Announcement").Hidden();
    auto card = Area(stage, "Card").Size(0).At(Align::Center, spot).Grouped();
    view.GO_OpenFx = Sunburst(card, 460).At(Align::Center);
    auto big = Area(card, "Big").Size(0).At(Align::Center);
    view._openFxIcon = big;
    Label(card, "Unlocked!", font::Large).Tinted(Tone::Gold).At(Align::Center, {0, 140});
    view.TMP_ContentsLabel = Title(card).At(Align::Center, {0, -135});

    auto flying = Area(stage, "OpenIcon").Size(0).At(Align::Center, spot).Hidden();
    // The flying icons are drawn at touch size, so this scale makes them look as large as the
    // card's. The change from one to the other is then not seen, and the icon can shrink to its
    // button's size by going to a scale of 1.
    flying.GetNode().SetLocalScale(side::Large / side::Touch);
    view.GO_OpenIcon = flying;

    // Makes the still and the moving icon of one button from its entry in Menu, so both match the
    // button.
    const auto icons = [&](ButtonType type, Ref<Node>& shown, Ref<Node>& moving) {
        const std::string_view icon = Menu[Enum::ToInt(type)].icon;
        shown = Icon(big, icon, side::Large).At(Align::Center);
        moving = Icon(flying, icon, side::Touch).At(Align::Center);
    };
    icons(ButtonType::Ability, view.GO_AbilityFxIcon, view.GO_AbilityMoveIcon);
    icons(ButtonType::Weapon, view.GO_WeaponFxIcon, view.GO_WeaponMoveIcon);
    icons(ButtonType::Gacha, view.GO_GachaFxIcon, view.GO_GachaMoveIcon);
    icons(ButtonType::Costume, view.GO_CostumeFxIcon, view.GO_CostumnMoveIcon);

    // The card pops up by 0.35 and stands until 1.3. At that moment the large icon goes off and
    // the flying one comes on at the same spot, while the rest of the card fades out by 1.6. The
    // clip runs on to 2.1.
    AnimationClip appear(2.1f);
    appear.Grow("Card", {{0, 0}, {0.35f, 1, Ease::Back}})
        .Fade("Card", {{1.3f, 1}, {1.6f, 0}})
        .Activate("Big", {{0, true}, {1.3f, false}})
        .Activate("OpenIcon", {{0, false}, {1.3f, true}});
    view.AMT_Anim = stage.GetNode().Add<Animator>(AnimatorController::Single("Appear", appear));
    view._moveCurve = Curve::EaseInOut();
    view._scaleCurve = Curve::Linear();
}

void BuildMenu(Node& root) {
    auto& view = Place(root).Fill().Add<LobbySideMenuButtons>();
    auto safe = SafeArea(root);
    // Filled in the table's order, which the lookup below depends on.
    for (const MenuEntry& entry : Menu) {
        view._uIMenuButtons.push_back(AddMenuPlace(safe, entry));
    }
    const auto place = [&view](ButtonType type) -> UIMenuButton& { return *view._uIMenuButtons[Enum::ToInt(type)]; };
    // Only switched off, not left out, so that the list keeps an entry for each row of the table.
    place(ButtonType::Temp_1).GetNode().SetActive(false);  // Kept free for a feature to come.
    AddForgeParts(view, place(ButtonType::Gacha));
    // Two steps of the tutorial point at this button, and an arrow carries one step, so there are
    // two arrows.
    AddGuideArrow(place(ButtonType::Ability).GetNode(), E_TutoProgress::UpgradePower);
    AddGuideArrow(place(ButtonType::Ability).GetNode(), E_TutoProgress::UpgradeHp);
    // Belongs to no step at first. The view keeps hold of this arrow, unlike the others.
    view._costumeOnboardingUIArrow = AddGuideArrow(place(ButtonType::Costume).GetNode(), E_TutoProgress::None);

    auto smithy = MenuButton(safe, "BTN_SmithyUpgrade", "anvil", "Level up", Tone::Positive)
                      .Size(side::Card - 12)
                      .At(Align::BottomRight, {gap::Normal, 416});
    RedDot(smithy);
    AddGuideArrow(smithy, E_TutoProgress::UpgradeSmithyGacha);
    // The view has one field for the node and one for the button, and both come from the same
    // element.
    view._upgradeSmithy = smithy;
    view._upgradeSmithyBtn = smithy;

    view.BTN_Minimap = RoundButton(safe, "BTN_Minimap", "map", Tone::Primary, side::Touch + 8)
                           .At(Align::BottomRight, {gap::Loose, 180});
    view.BTN_Setting =
        RoundButton(safe, "BTN_Setting", "gear", Tone::Neutral).At(Align::BottomLeft, {gap::Loose, 180}).Hidden();
    AddPortalButton(view, safe);
    // Goes on the root, not the safe area, and comes last so that it is drawn over the buttons.
    AddAnnouncement(view, root);
}

void BuildLowHpWarning(Node& root) {
    auto& view = root.Add<PlayerLowHPWarningView>();
    // Starts fully transparent. The group's opacity is separate from the edge's colour, so showing
    // the warning does not disturb the clip that plays on it.
    view._canvasGroup = Place(root).Fill().Grouped(0);
    Picture(root, skin::Vignette(), palette::Danger).Named("Edge").Fill();
    // Each second the edge brightens from 0.3 to 0.85 within 0.3 seconds and then dims slowly. It
    // ends on the colour it began with, so the loop has no jump.
    const Color faint = palette::Danger.WithAlpha(0.3f);
    view._anim = root.Add<Animator>(AnimatorController::Single(
        "WarningColor",
        AnimationClip(1.0f).Loop().Tint("Edge", {{0, faint}, {0.3f, palette::Danger.WithAlpha(0.85f)}, {1, faint}})));
}

void BuildInfoToast(Node& root) {
    auto& view = root.Add<InfoToastView>();
    view._canvasGroup = Place(root).Fill().Grouped(0);
    view._rectMain = Layer(root, "Main").Fill(gap::Normal);
    auto frame = Area(root, "Frame");
    view.RTF_Frame = frame;
    // The clip moves and scales this layer, not the frame around it, so the frame can be put
    // anywhere without the animation overwriting its position.
    auto body = Layer(frame, "Body");
    Panel(body, Tone::Dark).Fill({-gap::Loose, -gap::Loose, -gap::Loose, -gap::Normal - 4});
    view.TMP_Info = Label(body).At(Align::Center);
    // Pops up within 0.18 seconds and drifts upwards for as long as SHOW_TIME, so a new show time
    // stretches the drift but not the pop.
    view._animator = root.Add<Animator>(AnimatorController::Single(
        "Pop", AnimationClip(InfoToastView::SHOW_TIME)
                   .Grow("Body", {{0, 0.6f}, {0.18f, 1, Ease::Back}})
                   .Move("Body", {{0, {}}, {InfoToastView::SHOW_TIME, Math::Up * gap::Loose, Ease::Out}})));
}

void BuildSkillToast(Node& root) {
    auto& view = root.Add<SkillInfoToastView>();
    view._rectMain = Place(root).Fill();
    // Made before the frame, so it lies under the bubble and catches the taps beside it.
    view.BTN_Dimmed = TapArea(root, "BTN_Dimmed");

    // The frame's pivot is the touched spot, which the bubble's tail comes down to.
    auto frame = Column(root).Named("Frame").Pad({0, side::Small, 0, 0}).Pivot(Align::Bottom);
    view.RTF_Frame = frame;
    auto bubble = Bubble(frame);
    view.IMG_BgArrow = bubble.Part<Image>("Tail");
    auto heading = Row(bubble);
    view.IMG_Icon = Icon(heading, {}, side::Touch);
    view.TMP_SkillName = Plain(heading, {}, font::Large);
    view.TMP_SkillDesc = Body(bubble, {}, font::Small + 2).Width(460);
}

void BuildPlayerInfo(Node& root) {
    auto& view = root.Add<PlayerInfoPopupView>();
    view._canvasGroup = Place(root).Grouped(0);
    auto popup = Popup(root, "Hunter");
    view._closeBtn = popup.close;
    view._dimmedBtn = popup.dimmer;
    // There is nothing to confirm, so the popup has just the close button and the dimmed
    // background to leave by.
    popup.footer.Hidden();

    Note(popup.content, "Total power");
    view._totalPowerTxt = Amount(popup.content, "swords", {}, font::Huge).Part<Text>("Value").Tinted(Tone::Gold);

    using enum E_AbilityType;
    auto list = Well(popup.content).AsColumn(gap::Tight).Pad(gap::Normal).HugHeight();
    // One line per ability, shown in this order. Only the type is set here; the icon, the name and
    // the value start blank. A new figure needs just another entry in this list.
    for (const E_AbilityType type :
         {Power, Hp, HPRegen, AttackSpeed, Crit_Rate, Crit_Damage, DoubleAttack_Rate, TripleAttack_Rate}) {
        auto line = Row(list).Wide();
        auto& form = line.Add<StatInfoForm>();
        form._abilityType = type;
        form.IMG_Icon = Icon(line, {}, side::Small + 8);
        form._statLabel = Plain(line);
        Spacer(line);
        form._statValue = Label(line);
        view._statInfoForms.emplace_back(form);
    }
}

}  // namespace

void RegisterLobbyViews() {
    Template::Register("UI/Views/LobbySideMenuButtons", BuildMenu);
    Template::Register("UI/Views/PlayerLowHPWarningView", BuildLowHpWarning);
    Template::Register("UI/Views/InfoToastView", BuildInfoToast);
    Template::Register("UI/Views/SkillInfoToastView", BuildSkillToast);
    Template::Register("UI/Views/PlayerInfoPopupView", BuildPlayerInfo);
}

}  // namespace Zentoria::Content
