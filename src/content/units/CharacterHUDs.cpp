#include "content/kit/ui/DrawnLast.h"
#include "content/kit/ui/Ui.h"
#include "content/units/Units.h"
#include "world/hud/CharacterHUDManager.h"
#include "world/hud/EnemyHUDCanvas.h"
#include "world/hud/HUDSpacer.h"
#include "world/hud/HUDStack.h"
#include "world/hud/PlayerHUDCanvas.h"

namespace Zentoria::Content {

namespace {

using kit::Tone;

struct Style {
    Tone tone;
    Vec2 barSize;
    float levelFontSize;
};

constexpr Style HunterStyle{Tone::Positive, {92.0f, 18.0f}, kit::font::Small};
constexpr Style EnemyStyle{Tone::Danger, {72.0f, 16.0f}, kit::font::Small};
constexpr Style EliteStyle{Tone::Danger, {150.0f, 22.0f}, kit::font::Normal};

constexpr int DropKinds = 3;
constexpr float DropIconSide = 24.0f;
constexpr float LineHeight = 28.0f;
constexpr float Lift = 8.0f;  // Seen from above, a head reaches higher on the screen than its top.

HpBar& AddHpBar(Node& parent, const Style& style) {
    const auto holder =
        kit::Area(parent, "HpBar").Size(style.barSize.x, style.barSize.y).At(Align::Bottom, {0.0f, Lift}).Grouped();
    auto& bar = holder.Add<HpBar>();
    bar._canvasGroup = holder;
    bar._damageProgressView = kit::Bar(holder, style.tone, style.barSize.y).Named("DamageGauge").Fill();
    bar._damageProgressView->SetBarColor(kit::palette::Cream);
    bar._damageProgressView->SetProgress(1.0f);
    bar._progressView = kit::Bar(holder, style.tone, style.barSize.y).Fill().Tinted(kit::palette::Ink.WithAlpha(0.0f));
    bar._IMG_Skull = kit::Icon(holder, "skull", kit::side::Tiny).At(Align::Left, {-22.0f, 0.0f}).Hidden();
    return bar;
}

/// The bar stands on the unit's head, and the label on the bar. They stand in a stack that may be lifted off the head
/// where other labels would cover them; the stack is given back.
Node& BuildHUD(CharacterHUDBase& hud, const Style& style) {
    const auto root = kit::Place(hud.GetNode()).Size(0.0f).Grouped();
    hud._canvasGroup = root;
    const auto stack = kit::Area(root, "Stack").Size(0.0f);
    stack.Add<HUDStack>();
    hud._hpBar = AddHpBar(stack, style);

    const auto level =
        kit::Area(stack, "Level").Size(120.0f, LineHeight).At(Align::Bottom, {0.0f, Lift + style.barSize.y}).Grouped();
    hud._levelCanvas = level;
    hud._levelText = kit::Label(level, {}, style.levelFontSize).Named("LevelText").Fill();
    return stack;
}

void BuildEnemyHUD(Node& root, const Style& style, float dropListHeight) {
    auto& hud = root.Add<EnemyHUDCanvas>();
    Node& stack = BuildHUD(hud, style);

    // The row and its entries keep the size that they were made with until the layout comes to them, after the
    // spacer has measured the HUD in the frame in which they first show. Made as tall as an icon, as the layout makes
    // them, they stay above the point that the HUD stands on, and do not lift it over a HUD that it does not meet.
    const auto row = kit::Row(stack, kit::gap::Tight)
                         .Named("Drops")
                         .Size(DropIconSide)
                         .HugWidth()
                         .HugHeight()
                         .At(Align::Bottom, {0.0f, Lift + dropListHeight})
                         .Grouped();
    auto& list = row.Add<StackableItemListView>();
    list._canvasGroup = row;
    for (int kind = 0; kind < DropKinds; ++kind) {
        const auto entry = kit::Row(row, 1.0f).Named("Drop").Size(DropIconSide).HugWidth().HugHeight();
        auto& element = entry.Add<StackableItemListElement>();
        element.IMG_Icon = kit::Icon(entry, {}, DropIconSide);
        element.TMP_Amount = kit::Label(entry, {}, kit::font::Smallest);
        list._elementList.emplace_back(element);
    }
    hud._dropItemList = list;
}

AnimatorControllerPtr LevelUpAnimator() {
    using kit::palette::Gold;
    using kit::palette::White;

    AnimationClip clip(1.1f);
    clip.Grow("LevelText", {{0, 1}, {0.25f, 2.1f, Ease::Back}, {0.8f, 1.9f}, {1.1f, 1}})
        .Move("LevelText", {{0, {}}, {0.25f, {0, 30, 0}, Ease::Out}, {0.8f, {0, 34, 0}}, {1.1f, {}}})
        .Tint("LevelText", {{0, White}, {0.1f, Gold}, {0.8f, Gold}, {1.1f, White}});

    auto controller = std::make_shared<AnimatorController>();
    controller->Add("Idle");
    controller->Add("PlayerLevelUp", std::move(clip));
    return controller;
}

void BuildPlayerHUD(Node& root) {
    auto& hud = root.Add<PlayerHUDCanvas>();
    BuildHUD(hud, HunterStyle);
    hud._AMT_LV_TXT = hud._levelCanvas->GetNode().Add<Animator>(LevelUpAnimator());
}

void BuildManager(Node& root) {
    auto& manager = root.Add<CharacterHUDManager>();
    kit::Place(root).Fill();
    // Over the damage numbers, which are many and brief, so that a big foe's level and rewards stay readable while
    // its numbers rise through them.
    root.Add<kit::DrawnLast>();
    root.Add<HUDSpacer>();
    manager._tf_enemyHUD_Parent = kit::Area(root, "Enemies").Size(0.0f);
    manager._tf_allyHUD_Parent = kit::Area(root, "Allies").Size(0.0f);
    manager._tf_playerHUD_Parent = kit::Area(root, "Player").Size(0.0f);
}

}  // namespace

void RegisterCharacterHUDs() {
    Template::Register(CharacterHUDManager::ORIGIN_PATH, BuildManager);
    Template::Register(CharacterHUDManager::PATH_HUD_PLAYER, BuildPlayerHUD);
    // A plain enemy never shows its level, so its drops take that line.
    Template::Register(CharacterHUDManager::PATH_HUD_ENEMY,
                       [](Node& root) { BuildEnemyHUD(root, EnemyStyle, EnemyStyle.barSize.y); });
    Template::Register(CharacterHUDManager::PATH_HUD_ENEMY_ELITE,
                       [](Node& root) { BuildEnemyHUD(root, EliteStyle, EliteStyle.barSize.y + LineHeight + 2.0f); });
}

}  // namespace Zentoria::Content
