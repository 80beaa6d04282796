/*
 * Builds the quest panel on the main screen, the popup with a quest's details and the view of the
 * stolen power stones, and registers the icons for quest conditions. The panel holds two faces,
 * one for a quest under way and one for a finished quest, each with its own button. In the stones'
 * view, every boss from QuestManager's list gets a portrait and a burst of light, kept in two
 * lists that run in the same order. Enemy data must be loaded before that view is built.
 */
#include "content/views/QuestViews.h"

#include <array>

#include "battle/views/BossProgressViews.h"
#include "content/kit/ui/DrawnLast.h"
#include "content/kit/ui/Ui.h"
#include "data/statics/EnemyData.h"
#include "engine/animation/Animator.h"
#include "meta/quests/MainQuestView.h"
#include "meta/quests/QuestManager.h"
#include "meta/quests/QuestPanelView.h"
#include "meta/quests/QuestPopupView.h"

namespace Zentoria::Content {

namespace {

using namespace kit;

// Pairs the name of a quest condition with the icon that stands for it. Several conditions may
// share an icon, as the two for weapon levels do, but a condition should appear once, since its
// name becomes part of a path.
constexpr auto ConditionIcons = std::to_array<std::pair<std::string_view, std::string_view>>({
    {"Kill", "skull"},
    {"Weapon_Equip", "dagger"},
    {"SubWeapon_Equip", "swords"},
    {"UnlockWeaponSlot", "unlock"},
    {"Weapon_Recycle", "recycle"},
    {"Weapon_LevelUp", "sword"},
    {"Weapon_Level_Reached", "sword"},
    {"Smithy_Gacha", "anvil"},
    {"Build_SpecificBuilding", "hammer"},
    {"Build_SpecificBuilding_LevelUp", "home"},
    {"Building_LevelUp_Smithy", "anvil"},
    {"EmptyCargo", "bag"},
    {"Upgrade", "upgrade"},
    {"GetTreasureBox", "chest"},
    {"OpenTreasureBox", "gift"},
    {"Chest_SlotOpen", "chest"},
    {"Quest_Receive", "person"},
});

/// A quest's picture beside a column for its words.
std::pair<Element<Image>, Element<>> AddIconAndWords(Element<Image> panel) {
    // Works on the panel that was passed in and leaves its tone alone, so both faces of the quest
    // panel get the same layout and the text does not shift when one gives way to the other.
    panel.Fill().AsRow(gap::Tight).Pad({gap::Normal, gap::Normal + 4, gap::Normal + 2, gap::Tight + 4});
    auto icon = Icon(panel, {}, side::Touch - 4);
    return {icon, Column(panel, 2).Wide().Tall()};
}

void BuildQuestPanel(Node& root) {
    auto& list = Place(root).Fill().Add<QuestPanelViewList>();
    // Over the counters and the experience bar, so that the rewards that they draw fly out from under the panel
    // instead of across the next quest.
    root.Add<DrawnLast>();
    auto container = Area(SafeArea(root), "Panels").Size(360, 122).At(Align::TopLeft, {16, 134});
    list._questPanelViewContainer = container;

    auto panel = Make<QuestPanelView>(container, "QuestPanel").Fill();
    list._questPanelView = panel;
    PopIn(panel);

    auto underWay = Panel(panel);
    panel->BTN_Progress = MakeButton(underWay, "BTN_Progress");
    const auto [icon, words] = AddIconAndWords(underWay);
    panel->IMG_QuestIcon = icon;
    panel->TMP_Desc = Plain(words, {}, font::Small + 2).Wide().Tall();
    // Descriptions vary in length, so they may break into lines within the space left above the
    // progress bar.
    panel->TMP_Desc->SetWraps(true);
    panel->_progressView = LegacyBar(words, Tone::Gold, 34).Wide();

    // Lies over the face for a quest under way and starts hidden. Made second, it covers that face
    // and its button once it is shown.
    auto done = Layer(panel, "Completed").Hidden();
    panel->GO_Frame_Completed = done;
    // The pulse is on the layer, so the finished face swells as a whole, button and words
    // together.
    Pulse(done, 1.04f);
    auto reward = Panel(done, Tone::Positive);
    panel->BTN_Complete = MakeButton(reward, "BTN_Complete");
    const auto [doneIcon, doneWords] = AddIconAndWords(reward);
    panel->IMG_QuestIconCompleted = doneIcon;
    Label(doneWords, "Complete!", font::Large);
    panel->TMP_Completed_Reward = Label(doneWords, "Tap for your reward", font::Small);
    Icon(doneIcon, "check", side::Small).At(Align::BottomRight, Vec2(-gap::Tight));

    // A point without size in the middle of the panel, from which the rewards spread.
    panel->RTF_RewardSpreadPoint = Area(panel, "RewardPoint").Size(0).At(Align::Center);
}

void BuildQuestPopup(Node& root) {
    auto& view = root.Add<QuestPopupView>();
    auto popup = Popup(root, "Quest", Tone::Gold);
    view._rectMain = Place(root);
    view.BTN_BgBlack = popup.dimmer.Named("BTN_BgBlack");
    view.BTN_Close = popup.close;
    view.TMP_Title = popup.title;

    view.TMP_Content_Title = Plain(popup.content, {}, font::Large).Wide();
    view.TMP_Content_Desc = Body(popup.content);

    auto trade = Well(popup.content).AsRow(gap::Loose).Pad(gap::Loose).HugHeight();
    // Makes one side of the trade and hands its icon and count back through the two references,
    // which are fields of the view. The frame is returned because the reward's side is also kept
    // as a whole.
    const auto card = [&trade](Tone tone, Ref<Image>& icon, Ref<Text>& count) {
        auto frame = Card(trade, tone);
        icon = Icon(frame).Fill(gap::Normal);
        count = Label(frame, {}, font::Small).At(Align::BottomRight, Vec2(10));
        return frame;
    };
    card(Tone::Neutral, view.IMG_QuestIcon_Cond, view.TMP_CondCount);
    view._GO_Arrow = Icon(trade, "arrow_right");
    view._GO_Reward = card(Tone::Gold, view.IMG_QuestIcon_Reward, view.TMP_RewardCount);
    view._progressView = Bar(popup.content);

    auto confirm = kit::Button(popup.footer, "BTN_Confirm", "OK", Tone::Positive);
    view.BTN_Confirm = confirm;
    // The caption is kept apart from the button, so the view can change the word without
    // rebuilding it.
    view.TMP_Confirm = confirm.Part<Text>("Caption");
}

/// Light that bursts from behind a boss's portrait when its stone is won.
Element<> AddStoneEffect(Node& portrait) {
    auto effect = Layer(portrait, "StoneWon").Hidden();
    // Moved beneath everything the portrait already holds, so the rays show only around its edges.
    effect.GetNode().SetAsFirstSibling();
    Sunburst(Layer(effect, "Rays"), side::Large * 2).At(Align::Center);
    // The animator sits on the hidden layer and scales the child named "Rays" from nothing to full
    // size in 0.6 seconds.
    effect.GetNode().Add<Animator>(
        AnimatorController::Single("Burst", AnimationClip(0.6f).Grow("Rays", {{0, 0}, {0.6f, 1, Ease::Back}})));
    return effect;
}

/// A silhouette until it is beaten.
LegendaryMonsterElement& AddBoss(Node& row, const EnemyData& enemy) {
    constexpr float NameHeight = 64.0f;
    const std::string face = "ArcadeWorld/EnemyFace/Face_" + enemy.key;
    // The entry is as wide as the portrait and 64 units taller, which leaves room for the name
    // below it.
    auto entry = Area(row, enemy.key).Size(side::Large, side::Large + NameHeight);
    auto& boss = entry.Add<LegendaryMonsterElement>();
    auto card = Card(entry, Tone::Magic, side::Large).At(Align::Top);
    // Both faces use the same picture in the same place. The dark one shows first; the coloured
    // one and the tick wait hidden.
    boss.IMG_Face_Off = Icon(card, face).Fill(gap::Normal).Tinted(palette::Ink);
    boss.IMG_Face_On = Icon(card, face).Fill(gap::Normal).Hidden();
    boss.IMG_Check = Icon(card, "check").At(Align::BottomRight).Hidden();
    // The name is lit white or dimmed to lavender, which read on a dark plate but not on the cream popup.
    auto plate = Shade(entry)
                     .Tinted(palette::Ink)
                     .Size(side::Large, NameHeight - gap::Normal)
                     .At(Align::Top, {0, side::Large + gap::Tight});
    // Keeps the name clear of the plate's ends by a normal gap on each side.
    boss.TMP_Name = Plain(plate, enemy.Name, font::Small).Width(side::Large - 2 * gap::Normal).At(Align::Center);
    return boss;
}

void BuildMainQuestView(Node& root) {
    auto& view = root.Add<MainQuestView>();
    auto popup = Popup(root, "Power Stones", Tone::Magic);
    view._rectMain = Place(root);
    view.BTN_BgBlack = popup.dimmer.Named("BTN_BgBlack");
    view.BTN_Close = popup.close;

    Body(popup.content,
         "Three monsters have stolen the stones that guard Zentoria. Defeat them and bring the stones home!");
    auto bosses = Row(popup.content);
    view._legendaryMonsterView = bosses.Add<LegendaryMonsterView>();
    for (const int enemyId : QuestManager::MainQuestBossIDList) {
        // The lookup's result is dereferenced directly, so every id in the list needs an entry in
        // the enemy data.
        LegendaryMonsterElement& boss = AddBoss(bosses, *EnemyData::Get(enemyId));
        view._legendaryMonsterView->_stoneItemList.emplace_back(boss);
        // Added in the same pass as the boss, so an index means the same boss in both lists.
        view._stoneAcquireFxList.push_back(AddStoneEffect(boss.GetNode()));
    }
    view._stoneProgressView = Bar(popup.content, Tone::Magic);
    view.BTN_Confirm = kit::Button(popup.footer, "BTN_Confirm", "OK", Tone::Positive);
}

}  // namespace

void RegisterQuestViews() {
    for (const auto& [condition, icon] : ConditionIcons) {
        // Makes an icon available under its condition's name: "Quest/Icon/Kill" gives the skull. A
        // condition that is not in the table gets no such path here.
        RegisterIconAs(fmt::format("Quest/Icon/{}", condition), icon);
    }
    Template::Register("UI/Views/QuestPanelViewList", BuildQuestPanel);
    Template::Register("UI/Views/QuestPopupView", BuildQuestPopup);
    Template::Register("UI/Views/MainQuestView", BuildMainQuestView);
}

}  // namespace Zentoria::Content
