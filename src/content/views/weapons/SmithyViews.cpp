/*
 * Builds the smithy's interface: the forge popup with the smith at work, the popup with levels and
 * odds, the toast for drawn weapons and a draw button. Builders add a component to the root and
 * store the widgets in its fields. The smith's clips address nodes by name, so the names set in
 * AddRoom and AddFurnaceFire must match those in Breathing, Pounding and Presenting. One
 * controller strings these clips together, and the blows run into the presentation without a
 * further call.
 */
#include "content/kit/ui/Art.h"
#include "content/kit/ui/Counters.h"
#include "content/views/weapons/WeaponViews.h"
#include "content/views/weapons/WeaponWidgets.h"
#include "economy/stackables/StackableItemHud.h"
#include "engine/animation/Animator.h"
#include "gear/gacha/BTN_Gacha_Get.h"
#include "gear/gacha/GachaManager.h"
#include "gear/gacha/GachaResultToastView.h"
#include "gear/gacha/SmithyUpgradePopup.h"
#include "gear/gacha/WeaponGachaView.h"

namespace Zentoria::Content {

namespace {

using namespace kit;

// The smith at work

constexpr Vec2 RoomSize{600, 440};
/// Where the hammer meets the blade, from the middle of the room.
constexpr Vec2 StrikePoint{176, -72};
// Turns of the hammer arm, in degrees.
constexpr Vec3 Raised{0, 0, 17};
// Unlike Raised, this is not scaled by the force of a blow, so the hammer meets the anvil at the
// same angle however far it was drawn back.
constexpr Vec3 Struck{0, 0, -57};

// The name serves twice: "arm" asks for the picture forge_arm and also becomes the node's name, by
// which the clips find it. Renaming one therefore breaks the other.
Element<Image> Artwork(Node& parent, std::string_view name, Vec2 size) {
    return Picture(parent, Art(fmt::format("forge_{}", name), size)).Named(name);
}

// Begins and ends in the same pose, so the two-second loop has no visible seam.
AnimationClip Breathing() {
    AnimationClip idle(2.0f);
    idle.Loop().Squash("Smith", {{0, 1}, {1, 1.025f}, {2, 1}}).Turn("arm", {{0, {}}, {1, {0, 0, 6}}, {2, {}}});
    return idle;
}

/// Three blows, the last the heaviest.
AnimationClip Pounding() {
    Keys<Vec3> arm{{0, {}}};
    Keys<float> body{{0, 1}};
    Keys<float> anvil{{0, 1}};
    Keys<bool> sparks{{0, false}};
    // The first blow, at 0.26 s with force 0.7, draws the arm back to 11.9 degrees at 0.17 s,
    // strikes at 0.26 s and rests until 0.32 s. Its anvil sinks to 0.937 at 0.29 s and recovers by
    // 0.44 s. Blows need more than 0.18 s between them, or the anvil's keys would run out of
    // order.
    for (const auto& [time, force] : {std::pair{0.26f, 0.7f}, {0.62f, 0.8f}, {1.16f, 1.5f}}) {
        const float wound = time - 0.09f;
        arm.insert(arm.end(), {{wound, Raised * force, Ease::Out}, {time, Struck, Ease::In}, {time + 0.06f, Struck}});
        body.insert(body.end(), {{wound, 1 + 0.05f * force}, {time, 1 - 0.05f * force, Ease::In}});
        anvil.insert(anvil.end(), {{time, 1}, {time + 0.03f, 1 - 0.09f * force}, {time + 0.18f, 1, Ease::Back}});
        // Switching the sparks off just before the blow makes them start afresh. Without that key
        // they would stay active from the first blow onwards.
        sparks.insert(sparks.end(), {{time - 0.03f, false}, {time, true}});
    }
    // Long enough for the last anvil key, at 1.34 s. The glare comes on with the third blow and
    // reaches full size exactly at the end, where Presenting takes over.
    AnimationClip pound(1.4f);
    pound.Turn("arm", arm)
        .Squash("Smith", body)
        .Squash("anvil", anvil)
        .Activate("Sparks", sparks)
        .Activate("Glare", {{0, false}, {1.16f, true}})
        .Grow("Glare", {{1.16f, 0.2f}, {1.4f, 1, Ease::Out}});
    return pound;
}

// Picks up where Pounding stops, with the arm down and the glare at full strength, so the change
// of clip does not show. The panel is full size after 0.2 s, while the glare goes on fading until
// 0.5 s.
AnimationClip Presenting() {
    AnimationClip get(0.5f);
    get.Turn("arm", {{0, Struck}, {0.4f, {}}})
        .Activate("Glare", {{0, true}})
        .Fade("Glare", {{0, 1}, {0.5f, 0}})
        .Activate("Forged", {{0, true}})
        .Grow("Forged", {{0, 0.2f}, {0.2f, 1, Ease::Out}});
    return get;
}

void AddFurnaceFire(Node& room) {
    auto fire = Area(room, "Fire").Size(0).At(Align::BottomLeft, {109, 114});
    Halo(fire, 300).Tinted(palette::Fire.WithAlpha(0.6f)).At(Align::Center, {0, side::Small});
    // With its pivot at the bottom, the flame stretches upwards from its base instead of around
    // its middle.
    Icon(fire, "flame", 100).Named("Flame").At(Align::Bottom, {0, -gap::Tight}).Pivot(Align::Bottom);
    // A separate animator keeps the fire flickering whatever state the smith is in. The clip's
    // "Halo" is the name the helper gives its node, so the halo above must not be renamed.
    fire.GetNode().Add<Animator>(AnimatorController::Single(
        "Flicker", AnimationClip(0.9f)
                       .Loop()
                       .Squash("Flame", {{0, 1}, {0.2f, 1.14f}, {0.45f, 0.94f}, {0.65f, 1.08f}, {0.9f, 1}})
                       .Grow("Halo", {{0, 1}, {0.2f, 1.1f}, {0.5f, 0.95f}, {0.9f, 1}})));
}

Element<> AddRoom(GachaShopPopup& shop, Node& column) {
    auto room = Area(column, "Room").Size(RoomSize.x, RoomSize.y);
    Artwork(room, "room", RoomSize);
    AddFurnaceFire(room);
    Icon(room, "sword", 84).Turned(-135).At(Align::TopRight, {66, 76});
    Icon(room, "morning_star", 84).Turned(-135).At(Align::TopRight, {14, 76});

    // The body and the arm are children of this anchor, so squashing "Smith" moves both, while
    // "arm" can still turn on its own.
    auto smith = Area(room, "Smith").Size(0).At(Align::Bottom, {-46, 52});
    // The shoulder's position in the arm's 190 by 200 picture as a fraction, about 0.147 and
    // 0.155. As the pivot it makes the arm swing from the shoulder rather than from its centre.
    constexpr Vec2 shoulder{28.0f / 190, 31.0f / 200};
    Artwork(smith, "smith", {240, 344}).At(Align::Bottom);
    Artwork(smith, "arm", {190, 200}).At(Align::BottomLeft, {42, 134}).Pivot(shoulder);
    // The pivot at the bottom keeps the anvil's foot on the floor when a blow squashes it.
    Artwork(room, "anvil", {280, 150}).At(Align::Bottom, {122, 8}).Pivot(Align::Bottom);

    auto strike = Area(room, "Strike").Size(0).At(Align::Center, StrikePoint);
    // Burst brings its own Animator, which is fetched here to speed it up, since the first two
    // blows are 0.36 s apart.
    Burst(strike, 170, palette::Flame, 14).Named("Sparks").GetNode().Get<Animator>()->SetSpeed(2.4f);
    Halo(strike, 1500).Named("Glare").Tinted(palette::Cream).Hidden();

    // Hidden until the Get state activates it by this name.
    auto forged = Panel(room).Named("Forged").Width(RoomSize.x - side::Small).AsColumn().Pad(PanelPadding).HugHeight();
    shop._detailForm = WeaponSummary(forged.At(Align::Center).Hidden());

    auto states = std::make_shared<AnimatorController>();
    states->Add("Idle", Breathing());
    // Pound is the one state with a successor: it passes on to Get by itself, so starting Pound
    // plays the whole scene.
    states->Add("Pound", Pounding()).Then("Get");
    states->Add("Get", Presenting());
    shop._smithAnim = room.GetNode().Add<Animator>(states);
    return room;
}

void BuildGacha(Node& root) {
    auto& view = root.Add<WeaponGachaView>();
    view._canvasGroup = Place(root).Fill().Grouped();
    // The shop has a canvas group of its own, so it can be faded apart from the view around it.
    auto holder = Layer(root, "Shop").Grouped();
    auto& shop = holder.Add<GachaShopPopup>();
    view._shopPopup = shop;
    shop._canvasGroup = holder;

    auto popup = Popup(holder, "Smithy", Tone::Gold);
    shop.BTN_Close = popup.close;
    auto room = AddRoom(shop, popup.content);
    Body(popup.content, "Every weapon you forge brings the smithy closer to its next level, and to rarer weapons.",
         font::Small);

    auto& purse = Area(room, "Purse").Add<StackableItemHud>();
    // Taken from the price of a draw, so the counter follows if the currency changes. It must be
    // set before the next statement, which builds the icon's path from it.
    purse._targetItemType = GachaManager::Price().CostType;
    LiveCounter(purse, fmt::format("UserCurrency/Icons/{}", purse._targetItemType))
        .At(Align::BottomLeft, {gap::Loose, gap::Normal});

    constexpr float buttonHeight = 112;
    auto smithy = IconButton(popup.footer, "BTN_Smithy", "anvil", {}).Size(210, buttonHeight);
    shop.BTN_Smithy = smithy;
    shop.TMP_SmithyLevel = smithy.Part<Text>("Caption");
    Badge(smithy, "Odds", Tone::Dark).At(Align::Top, {0, -gap::Normal});
    shop.GO_RedDot = RedDot(smithy);

    auto forge = PriceButton(popup.footer, "BTN_Gacha", "Forge a weapon").Size(360, buttonHeight);
    forge.Part<Text>("Caption")->SetFontSize(font::Large - 2);
    shop.BTN_Gacha = forge;
    shop.IMG_PriceIcon = forge.Part<Image>("Icon");
    shop.TMP_Price = forge.Part<Text>("Price");
    // Added after the popup and over all of it, so while this layer is active the buttons below
    // get no taps.
    shop.GO_TouchBlock = Layer(holder, "TouchBlock").Blocking();
}

// The smithy's levels

constexpr float RateColumnWidth = 170.0f;
constexpr float NextRateInset = gap::Tight;
// Insets count from the right edge, so the larger one puts the current odds to the left of the
// next ones, with room for the chevron between. The titles and the rows use the same two values,
// which keeps them in line.
constexpr float CurrentRateInset = NextRateInset + RateColumnWidth + side::Tiny;

// The label and the lock lie in the same cell, so the form shows either the chance or the lock.
RarityRateForm::Column AddRateColumn(Node& row, float inset, Color color) {
    auto cell = Area(row, "Rate").Width(RateColumnWidth).At(Align::Right, {inset, 0}).FillHeight();
    return {Label(cell).Tinted(color).Fill(), Icon(cell, "lock", side::Tiny + 2).At(Align::Center)};
}

Element<RarityRateForm> AddRateRow(Node& table) {
    // Built once and shared by the rows. Idle has no motion and gives them a state to rest in; the
    // level-up state swells a row by 7 percent at 0.1 s and settles it by 0.3 s.
    static const AnimatorControllerPtr states = [] {
        auto controller = std::make_shared<AnimatorController>();
        controller->Add("Idle");
        controller->Add("SmithyLevelUp", AnimationClip(0.3f).Grow("", {{0, 1}, {0.1f, 1.07f, Ease::Out}, {0.3f, 1}}));
        return controller;
    }();
    auto row = Make<RarityRateForm>(table, "Rates").Height(50).Wide();
    row->IMG_Bg = Picture(row, skin::Capsule()).Fill().Grouped(0.4f);
    row->IMG_Grade = RarityBadge(row, {176, 44}, font::Small + 2).At(Align::Left, {4, 0});
    row->_current = AddRateColumn(row, CurrentRateInset, palette::White);
    Icon(row, "chevron_right", side::Tiny - 6).At(Align::Right, {NextRateInset + RateColumnWidth, 0});
    row->_next = AddRateColumn(row, NextRateInset, palette::Flame);
    row->GO_LevelUpFx = Flash(row);
    row->_animator = row.GetNode().Add<Animator>(states);
    return row;
}

void BuildUpgrade(Node& root) {
    auto& view = root.Add<SmithyUpgradePopup>();
    auto popup = Popup(root, {}, Tone::Gold);
    view.BTN_BgBlack = popup.dimmer.Named("BTN_BgBlack");
    view.BTN_Close = popup.close;
    view.TMP_BuildingName = popup.title;

    auto heading = Row(popup.content);
    auto emblem = Card(heading, Tone::Primary);
    Icon(emblem, "anvil", 88).At(Align::Top, {0, gap::Tight});
    view.TMP_BuildingLevel = Label(emblem).At(Align::Bottom, {0, gap::Tight + 2});
    view.GO_LevelUpFx = Burst(emblem, side::Large, palette::Flame);
    auto progress = Column(heading, gap::Tight).Wide().Aligned(Align::Left);
    Plain(progress, "Weapons forged");
    view._progressView = Bar(progress);
    view.GO_ExpWarning = Note(progress, "Forge more weapons to level up.").Tinted(Tone::Danger);

    auto table = Column(popup.content, gap::Tight);
    auto titles = Area(table, "Titles").Height(side::Tiny + 4).Wide();
    Note(titles, "Odds").At(Align::Left, {gap::Normal, 0});
    view.TMP_CurLevel = Plain(titles, {}, font::Small).Width(RateColumnWidth).At(Align::Right, {CurrentRateInset, 0});
    view.TMP_NextLevel = Plain(titles, {}, font::Small).Width(RateColumnWidth).At(Align::Right, {NextRateInset, 0});
    // Unlike the recycle toggles, a row is not told its rarity. Its place in the list stands for
    // it, starting with Common, so the order must be kept.
    for (int rarity = Enum::ToInt(E_Rarity::Common); rarity <= Enum::ToInt(E_Rarity::Epic); ++rarity) {
        view._rarityRateForms.push_back(AddRateRow(table));
    }

    auto price = Shade(popup.content).Height(side::Touch - 8);
    auto costs = Layer(price, "Costs").AsRow(gap::Loose);
    // One layer is both the parent of the cost rows and the node that is switched, so hiding it
    // takes the rows along and makes room for the "Max level" note in the same spot.
    view.GO_Upgrade = view._costRowParent = Ref<Node>(costs);
    // Made in place instead of registered under a path, since the popup itself holds the template
    // to make its cost rows from.
    view._costRowOrigin = Template::Make("Cost", [](Node& row) { AsInfoPanel(row); });
    view.GO_MaxLevel = Amount(price, "crown", "Max level").At(Align::Center);
    // The lesson's arrow stands over the button here, clear of the costs.
    Area(popup.content, "ArrowRoom").Height(side::Normal);

    auto levelUp = IconButton(popup.footer, "BTN_LevelUp", "hammer", "Level up").Width(340);
    view.BTN_LevelUp = levelUp;
    std::tie(view.IMG_Frame_On, view.IMG_Frame_Off) = AffordableFrames(levelUp);
}

// The draw's own toast and buttons

/// As many cards as the largest batch of draws.
constexpr int ToastCards = 10;
constexpr int ToastColumns = 5;
// Equals ListCardSide in InventoryViews.cpp, the size at which the card inside a WeaponOwnForm is
// built. If the two differ, the cards no longer fit their places.
constexpr float ToastCardSide = 114.0f;

// Prepares a fixed pool of ten hidden cards, so that showing a draw needs no new nodes: the view
// fills and reveals as many as were drawn.
void BuildDrawToast(Node& root) {
    auto& view = root.Add<GachaResultToastView>();
    view._canvasGroup = Place(root).Fill().Grouped();
    auto toast = Panel(root, Tone::Dark).Named("Toast").AsColumn().Pad(PanelPadding).HugWidth().HugHeight();
    toast.At(Align::Center, {0, 60});
    Label(toast, "New weapons!", font::Large).Tinted(Tone::Gold);
    auto cards = Column(toast, gap::Tight);
    view._weaponFormContainer = cards;
    // Loaded once for the ten cards. RegisterInventoryViews supplies this template, so it must
    // have run before a toast is built.
    const TemplatePtr card = Template::Load(WeaponOwnForm::PATH);
    // Empty at first, because the loop opens the rows itself. Cards 0 and 5 start one, which gives
    // two rows of five, and as card 0 does so, the row is set before its first use.
    std::optional<Element<>> row;
    for (int i = 0; i < ToastCards; ++i) {
        if (i % ToastColumns == 0) {
            row = Row(cards, gap::Tight);
        }
        WeaponOwnForm* form = card->Instantiate<WeaponOwnForm>(&row->GetNode());
        Place(form->GetNode()).Size(ToastCardSide).Hidden();
        view._weaponFormUIList.emplace_back(form);
    }
    // Only the group is turned off, so the finished toast waits unseen until the view shows it.
    ShowGroup(*view._canvasGroup, false);
}

void BuildDrawButton(Node& root) {
    auto& button = Place(root).Size(300, 112).Add<BTN_Gacha_Get>();
    // The caption given here is just a start: the button holds the text as TMP_Random and can put
    // in another.
    auto buy = PriceButton(root, "BTN_Gacha_Get", "Random X1").Fill();
    button.TMP_Random = buy.Part<Text>("Caption");
    button.IMG_Icon = buy.Part<Image>("Icon");
    button.TMP_Price = buy.Part<Text>("Price");
    std::tie(button.IMG_Frame_On, button.IMG_Frame_Off) = AffordableFrames(buy, Tone::Gold);
}

}  // namespace

// The counterpart of RegisterInventoryViews. The upgrade popup and the shop are tied to literal
// paths, which must match the paths they are opened by.
void RegisterSmithyViews() {
    Template::Register("UI/Views/WeaponGachaView", BuildGacha);
    Template::Register("UI/Views/SmithyUpgradePopup", BuildUpgrade);
    Template::Register(GachaResultToastView::PATH, BuildDrawToast);
    Template::Register(BTN_Gacha_Get::PATH, BuildDrawButton);
}

}  // namespace Zentoria::Content
