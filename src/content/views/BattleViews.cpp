#include "content/views/BattleViews.h"

#include <array>

#include "battle/numbers/DmgFontManager.h"
#include "battle/views/MainPlayerHPBarView.h"
#include "battle/views/TotalPowerToastView.h"
#include "content/kit/ui/Skin.h"
#include "content/kit/ui/Ui.h"
#include "engine/animation/Animator.h"

namespace Zentoria::Content {

namespace {

namespace palette = kit::palette;

constexpr float ClearOfHpBar = 16.0f;
// Every number sits on a chip of its own, so two numbers that land on one spot read as two chips and never as one
// longer number, and one that runs under a panel shows its cut edge.
constexpr Padding ChipPadding = Padding::Symmetric(12.0f, 0.0f);
constexpr float ChipRim = 0.9f;  ///< The rim is the number's colour, this much as bright.

struct NumberStyle {
    std::string_view path;
    E_DmgFontType type;
    Color color;
    float fontSize;
    float punch;  ///< Its size at the moment it lands.
    Vec3 drift;
};

// What the hunter suffers sinks and what he deals rises, so the two never read as one.
constexpr auto NumberStyles = std::to_array<NumberStyle>({
    {DmgFontManager::PATH_DMGFONT_NORMAL, E_DmgFontType::DF_Normal, palette::White, 34, 1.4f, {0, 52, 0}},
    {DmgFontManager::PATH_DMGFONT_ALLY, E_DmgFontType::DF_Ally, palette::Gem, 30, 1.35f, {0, 44, 0}},
    {DmgFontManager::PATH_DMGFONT_CRIT, E_DmgFontType::DF_Critical, palette::Gold, 46, 1.6f, {0, 56, 0}},
    {DmgFontManager::PATH_DMGFONT_PLAYER, E_DmgFontType::DF_Player, palette::Danger, 36, 1.45f, {34, -30, 0}},
    {DmgFontManager::PATH_DMGFONT_HEAL, E_DmgFontType::DF_Heal, palette::Health, 30, 1.15f, {-34, 48, 0}},
});

// A number lands large, settles, then keeps shrinking and paling while it rises, so a fresh number on top of an older
// one is the larger and brighter of the two, and numbers of neighbouring units part as they go. The chip pales with its
// figure as one group, which the drawing tints as it goes, rather than building the chip anew for each shade.
AnimatorControllerPtr NumberAnimator(const NumberStyle& style) {
    AnimationClip pop(0.5f);
    pop.Grow("Number", {{0, 0.7f}, {0.05f, style.punch, Ease::Out}, {0.15f, 1}, {0.36f, 0.82f}, {0.5f, 0.4f, Ease::In}})
        .Move("Number", {{0, {}}, {0.5f, style.drift, Ease::Out}})
        .Fade("Number", {{0.15f, 1}, {0.32f, 0.75f}, {0.46f, 0.1f}, {0.5f, 0}});
    if (style.type == E_DmgFontType::DF_Critical) {
        pop.Turn("Number", {{0, {0, 0, 16}}, {0.3f, {0, 0, -5}, Ease::Elastic}});
    }
    return AnimatorController::Single("Pop", pop);
}

void BuildNumber(Node& root, const NumberStyle& style, const AnimatorControllerPtr& animator) {
    auto& font = root.Add<DmgFont>();
    font._dmgFontType = style.type;
    font._canvasGroup = kit::Place(root).Size(0).Grouped(0);
    const auto chip = kit::Picture(root, kit::skin::Chip(style.color.Shaded(ChipRim)))
                          .Named("Number")
                          .Grouped()
                          .AsRow()
                          .Pad(ChipPadding)
                          .HugWidth()
                          .HugHeight()
                          .At(Align::Center, {0, ClearOfHpBar});
    font._TXT_Dmg = kit::Label(chip, "0", style.fontSize).Tinted(style.color);
    font._anim = root.Add<Animator>(animator);
}

void BuildNumberManager(Node& root) {
    auto& manager = root.Add<DmgFontManager>();
    kit::Place(root).Fill();
    manager._tf_healFont_Parent = kit::Layer(root, "Heal");
    manager._tf_allyDmgFont_Parent = kit::Layer(root, "Ally");
    manager._tf_normalDmgFont_Parent = kit::Layer(root, "Normal");
    manager._tf_playerDmgFont_Parent = kit::Layer(root, "Player");
    manager._tf_critDmgFont_Parent = kit::Layer(root, "Critical");
}

void BuildHpBar(Node& root) {
    auto& view = root.Add<MainPlayerHPBarView>();
    kit::Place(root).Fill();
    auto corner =
        kit::Area(kit::SafeArea(root)).Size(304, MainPlayerHPBarView::C_HPBAR_SIZE_Y).At(Align::TopLeft, {16, 84});

    auto bar = kit::Bar(corner, kit::Tone::Positive)
                   .Width(MainPlayerHPBarView::C_HPBAR_SIZE_X_MAX)
                   .Pivot(Align::Left)
                   .At(Align::Left, {44, 0});
    view._progressBar = bar;
    view._rect = bar;
    kit::Icon(corner, "heart", kit::side::Small).At(Align::Left, {6, 0});

    auto cheat = kit::Make<Button>(corner, "BTN_Cheat").Fill().Hidden();
    view.BTN_Cheat = cheat;
}

AnimatorControllerPtr PowerToastAnimator() {
    AnimationClip hidden;
    hidden.Fade("Toast", {{0, 0}});
    AnimationClip show(0.3f);
    show.Fade("Toast", {{0, 0}, {0.1f, 1}})
        .Grow("Toast", {{0, 0.6f}, {0.3f, 1, Ease::Back}})
        .Move("Toast", {{0, {0, -30, 0}}, {0.3f, {}, Ease::Out}});
    AnimationClip hide(0.25f);
    hide.Fade("Toast", {{0, 1}, {0.25f, 0}}).Move("Toast", {{0, {}}, {0.25f, {0, 40, 0}, Ease::In}});

    auto controller = std::make_shared<AnimatorController>();
    controller->Add("Hidden", hidden);
    controller->Add("Show", show);
    controller->Add("Hide", hide);
    return controller;
}

void BuildPowerToast(Node& root) {
    auto& view = root.Add<TotalPowerToastView>();
    kit::Place(root).Fill();
    auto toast = kit::Panel(kit::SafeArea(root), kit::Tone::Dark)
                     .Named("Toast")
                     .AsRow()
                     .Pad(kit::PanelPadding)
                     .HugWidth()
                     .HugHeight();
    // Along the top edge, over the screens' title bars: the power changes while a screen compares weapons. The swords
    // stand for the word, as on the weapon screen's power plate, so that the toast stays clear of the gold counter and
    // the close button at the ends of those bars.
    toast.At(Align::Top, {0, 14}).Grouped(0);
    kit::Icon(toast, "swords");
    view.TMP_TotalPower = kit::Title(toast, "0");
    view.IMG_Arrow = kit::Icon(toast, "increase", kit::side::Small);
    view.TMP_Delta = kit::Label(toast, "0", kit::font::Large);
    view._spr_UpArrow = kit::IconSprite("increase");
    view._spr_DownArrow = kit::IconSprite("decrease");
    view.AMT_Show = root.Add<Animator>(PowerToastAnimator());
}

}  // namespace

void RegisterBattleViews() {
    Template::Register(DmgFontManager::ORIGIN_PATH, &BuildNumberManager);
    for (const NumberStyle& style : NumberStyles) {
        Template::Register(
            style.path, [&style, animator = NumberAnimator(style)](Node& root) { BuildNumber(root, style, animator); });
    }
    Template::Register(MainPlayerHPBarView::PATH_INSTANCE, &BuildHpBar);
    Template::Register("UI/Views/TotalPowerToastView", &BuildPowerToast);
}

}  // namespace Zentoria::Content
