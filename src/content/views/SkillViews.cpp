/*
 * Lays out the round cool-time indicator of a skill and the containers around the screen that such
 * indicators can stand in, and registers both as templates. It also gives each listed weapon skill
 * an icon under the path that starts with the indicator's icon folder. The containers hang in the
 * safe area and start empty.
 */
#include "content/views/SkillViews.h"

#include "battle/skills/hud/SkillCoolTimeViewList.h"
#include "content/kit/ui/Ui.h"
#include "engine/core/Strings.h"

namespace Zentoria::Content {

namespace {

constexpr float IconSide = 68.0f;
constexpr float Margin = 16.0f;
constexpr float AboveCargo = 290.0f;

constexpr std::array SkillIcons{
    "Stings",           "NailDrop",   "Spinner",       "RoundBash",     "Tentacle", "SwordDrop",
    "TripleGroundExpl", "Logrolling", "CactusTremble", "PiercingArrow", "BatFire",  "SkullFire",
    "ShotGun",          "MagmaFire",  "DragonBreath",  "BigFireBall",   "IcyRoad",  "ElectricField",
};

// Later pictures are drawn over earlier ones, so the insets make rings: in a disc 68 wide the
// frame is 62, the inner frame 54 and the icon 52.
void BuildCoolTimeView(Node& root) {
    kit::Place(root).Size(IconSide);
    auto& view = root.Add<SkillCoolTimeView>();
    const SpritePtr& disc = Sprite::Of(Sprite::Shape::Disc);
    kit::Picture(root, disc, kit::palette::Ink).Fill();
    view.IMG_Frame = kit::Picture(root, disc).Fill(3.0f);
    view.IMG_Frame_Inner = kit::Picture(root, disc).Fill(7.0f);
    view.IMG_Icon = kit::Icon(root).Fill(8.0f);
    // Comes last to darken the icon as well. Being a filled image, it can cover just a part of the
    // disc, and its alpha keeps the icon readable beneath.
    view.IMG_Fill = kit::Picture(root, disc, kit::palette::Ink.WithAlpha(0.62f)).Fill(3.0f);
    view.IMG_Fill->SetType(Image::Type::Filled);
    view.IMG_Fill->SetFillMethod(Image::Fill::CounterClockwise);
}

void BuildCoolTimeViewList(Node& root) {
    kit::Place(root).Fill();
    auto& view = root.Add<SkillCoolTimeViewList>();
    const auto screen = kit::SafeArea(root);
    const auto column = [&](std::string_view name, Vec2 place, Vec2 inset) {
        return Ref<Node>(kit::Column(screen, kit::gap::Tight).Named(name).At(place, inset).GetNode());
    };
    const auto row = [&](std::string_view name, Vec2 place, Vec2 inset) {
        return Ref<Node>(kit::Row(screen, kit::gap::Tight).Named(name).At(place, inset).GetNode());
    };

    // In the order of `E_SkillUIPositionType`. The first is the column above the button, to the left of the action.
    view._skillCoolTimeViewContainer = column("Side", Align::BottomLeft, {Margin, AboveCargo + IconSide});
    // The first entry is the same node as the field above, not a second column. The last is a
    // hidden area, so whatever is put there stays out of sight.
    view._skillContainerList = {
        view._skillCoolTimeViewContainer,
        row("Top", Align::Top, {0.0f, 400.0f}),
        row("Middle", Align::Center, {0.0f, -190.0f}),
        row("Bottom", Align::Bottom, {0.0f, AboveCargo}),
        column("Bottom_Right", Align::BottomRight, {Margin, 420.0f}),
        kit::Area(screen, "Invisible").Hidden().GetNode(),
    };
    // Stands 290 above the bottom; the side column starts one icon higher, at 358, and so leaves
    // it room.
    view.BTN_TogglePosition = kit::RoundButton(screen, "BTN_TogglePosition", "swap", kit::Tone::Dark, kit::side::Small)
                                  .At(Align::BottomLeft, {Margin + 11.0f, AboveCargo});
}

}  // namespace

void RegisterSkillViews() {
    for (const std::string_view skill : SkillIcons) {
        // "NailDrop", for example, gives a path ending in "Skill_NailDrop" that shows the icon
        // "skill_naildrop".
        kit::RegisterIconAs(fmt::format("{}Skill_{}", SkillCoolTimeView::IconFolder, skill),
                            fmt::format("skill_{}", Strings::ToLower(skill)));
    }
    Template::Register(SkillCoolTimeView::TemplatePath, BuildCoolTimeView);
    Template::Register("UI/Views/SkillCoolTimeViewList", BuildCoolTimeViewList);
}

}  // namespace Zentoria::Content
