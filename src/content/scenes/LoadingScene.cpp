/*
 * Builds the loading screen and registers it as a scene. BuildLoadingScreen stacks the parts from
 * back to front: title picture, progress bar, then the logo curtains that cover both. The Loader
 * is made first, because the gauge, icons, bar and logos are stored in its fields as they are
 * built. Figures, clouds, title and logos move through animation clips on their nodes.
 */
#include "content/scenes/LoadingScene.h"

#include "app/App.h"
#include "app/Loader.h"
#include "content/kit/ui/Art.h"
#include "content/kit/ui/Ui.h"
#include "engine/animation/Animator.h"
#include "engine/core/Resources.h"
#include "engine/scene/Scenes.h"

namespace Zentoria::Content {
namespace {

using kit::Element;
namespace palette = kit::palette;

/// Over every layer of the game, which loads behind it.
constexpr int SortingOrder = 100;
constexpr Color SkyColor = Color::Hex(0x3f9cf5);
constexpr Color HazeColor = Color::Hex(0xd8f6ff);
constexpr Vec2 GaugeSize{520.0f, 34.0f};
constexpr float GaugeRim = 7.0f;

void Animate(Node& node, const AnimationClip& clip) {
    node.Add<Animator>(AnimatorController::Single("Idle", clip));
}

/// A model that stands on the meadow and bobs.
void AddFigure(Node& meadow, std::string_view model, Vec2 place, float size, float yaw, float bobSeconds) {
    // A point of no size on the ground. Shadow and figure both hang from it, so the figure can
    // squash while the shadow stays as it is.
    const auto spot = kit::Area(meadow, "Figure").Size(0).At(Align::Bottom, place);
    kit::Picture(spot, Sprite::Of(Sprite::Shape::SoftDisc), palette::Ink.WithAlpha(0.3f))
        .Size(size * 0.75f, size * 0.2f);
    // The model is drawn to a sprite of `size` times ArtDensity and shown at `size`. With the
    // pivot at the bottom the squash keeps the feet in place, and the drop by a tenth, 15 for a
    // size of 150, sets them into the shadow.
    const auto figure =
        kit::Picture(spot,
                     Sprite::FromModel(Template::Load(model),
                                       {.yaw = yaw, .pitch = 10.0f, .size = Math::Truncate(size * kit::ArtDensity)}))
            .Size(size)
            .Pivot(Align::Bottom)
            .At(Align::Bottom, {0.0f, size * -0.1f});
    // First and last key are both 1, so the loop has no jump.
    Animate(figure, AnimationClip(bobSeconds).Loop().Squash("", {{0, 1}, {bobSeconds / 2, 0.95f}, {bobSeconds, 1}}));
}

void BuildTitlePicture(Node& screen) {
    kit::Make<Image>(screen, "Sky").Fill().Tinted(SkyColor).Blocking();
    kit::Picture(screen, kit::skin::Fade(), HazeColor).Height(820).At(Align::Bottom, {0, 380}).FillWidth();

    const SpritePtr cloud = kit::Art("cloud", {240, 100});
    // x and y are the place and z is the scale, which also sets the drift: the cloud at 0.6 moves
    // 84 units in 12 seconds, the one at 1.0 moves 140, so small clouds seem farther off.
    for (const Vec3& place :
         {Vec3(-270, 520, 1.0f), Vec3(290, 440, 0.7f), Vec3(250, 130, 0.9f), Vec3(-300, 150, 0.6f)}) {
        const auto puff = kit::Picture(screen, cloud, palette::White.WithAlpha(0.85f)).At(Align::Center, Vec2(place));
        puff.GetNode().SetLocalScale(place.z);
        Animate(puff, AnimationClip(12).Move("", {{0, {}}, {12, {140 * place.z, 0, 0}, Ease::Linear}}));
    }

    const auto crest = kit::Area(screen, "Crest").At(Align::Center, {0, 330});
    kit::Sunburst(crest, 900).Tinted(palette::White.WithAlpha(0.3f));

    // Wider than any portrait screen; mirror images carry it on across a wide window.
    const auto meadow = kit::Picture(screen, kit::Art("meadow", {1000, 760})).At(Align::Bottom);
    // The picture is 1000 wide, so an offset of 998 makes the copies overlap it by 2 and hides the
    // seam.
    for (const float side : {-1.0f, 1.0f}) {
        const auto mirrored = kit::Picture(meadow, meadow->GetSprite()).At(Align::Center, {side * 998, 0});
        mirrored.GetNode().SetLocalScale({-1, 1, 1});
    }
    AddFigure(meadow, "Models/Enemies/Mushroom", {-205, 300}, 150, -25, 0.9f);
    AddFigure(meadow, "Models/Enemies/Slime", {205, 290}, 135, 25, 0.7f);
    AddFigure(meadow, "Models/Hunter/Hunter", {10, 250}, 300, 15, 1.4f);

    const auto title = kit::Picture(screen, kit::Art("title", {700, 410})).At(Align::Center, {0, 330});
    Animate(title, AnimationClip(3).Loop().Move("", {{0, {}}, {1.5f, {0, 10, 0}}, {3, {}}}));
}

void BuildBar(Node& screen, Loader& loader) {
    // The rim goes around the gauge on all sides, which makes the bar 534 by 48. The gauge is
    // inset by the same rim and pivots at its left edge, so that it can change width from there.
    const auto bar = kit::Picture(screen, kit::skin::Capsule(), palette::Ink)
                         .Named("Bar")
                         .Size(GaugeSize.x + 2 * GaugeRim, GaugeSize.y + 2 * GaugeRim)
                         .At(Align::Bottom, {20, 100});
    loader._loadingGauge = kit::Picture(bar, kit::skin::BarFill(), palette::Gold)
                               .Named("Gauge")
                               .Size(GaugeSize.x, GaugeSize.y)
                               .Pivot(Align::Left)
                               .At(Align::Left, {GaugeRim, 0});
    kit::Label(bar, "Loading...").At(Align::Center);
    loader._loadingMessage = kit::Icon(bar, {}, kit::side::Touch).At(Align::Left, {-64, 2});
    // Pictures rather than words, so one list serves every language.
    for (const std::string_view icon : {"swords", "chest", "hammer", "crown"}) {
        loader._loadingMessageSprites.push_back(kit::IconSprite(icon));
    }
    loader._loadingMessageSprites_kr = loader._loadingMessageSprites_jp = loader._loadingMessageSprites;
    kit::PopIn(bar);
    // The bar starts out hidden, and the loader keeps the handle to it.
    loader._bar = bar.Hidden();
}

/// A mark that springs up and sends out an echo of itself, over the studio's name if it is ours.
Loader::LogoInfo BuildLogo(Node& group, const SpritePtr& mark, std::string_view name, float height) {
    const auto logo = kit::Area(group, "Logo").At(Align::Center, {0, height});
    const auto echo = kit::Picture(logo, mark, Color::White().WithAlpha(0.0f)).Named("Echo");
    const auto main = kit::Picture(logo, mark).Named("Mark");
    if (!name.empty()) {
        // Grouped, so that the clip can fade both lines of text as one.
        const auto words = kit::Area(logo, "Words").At(Align::Center, {0, -225}).Grouped();
        kit::Plain(words, name, 80).Tinted(palette::Cream).At(Align::Center);
        kit::Plain(words, "G  A  M  E  S").Tinted(kit::Tone::Gem).At(Align::Center, {0, -62});
    }

    const auto states = std::make_shared<AnimatorController>();
    // The clips find the children by name, so "Mark", "Echo" and "Words" must match the names
    // given above. "Hidden" leaves out the echo, which is transparent from the start and again
    // when "Logo" ends.
    states->Add("Hidden", AnimationClip().Grow("Mark", {{0, 0}}).Fade("Words", {{0, 0}}));
    states->Add("Logo", AnimationClip(1)
                            .Grow("Mark", {{0, 0}, {0.4f, 1, Ease::Back}})
                            .Turn("Mark", {{0, {0, 0, 35}}, {0.5f, {}, Ease::Back}})
                            .Grow("Echo", {{0.3f, 1}, {0.9f, 1.5f, Ease::Out}})
                            .Fade("Echo", {{0.25f, 0}, {0.3f, 0.4f}, {0.9f, 0}})
                            .Move("Words", {{0.2f, {0, -30, 0}}, {0.6f, {}, Ease::Out}})
                            .Fade("Words", {{0.2f, 0}, {0.55f, 1}}));
    return {._animator = logo.GetNode().Add<Animator>(states), ._mainLogo = main, ._subLogos = {echo}};
}

/// An opaque curtain over the title picture, which its fade reveals.
Element<Image> BuildCurtain(Node& screen, std::string_view name) {
    return kit::Make<Image>(screen, name).Fill().Tinted(palette::Ink).Grouped();
}

void BuildLoadingScreen(Node& screen) {
    auto& loader = screen.Add<Loader>();
    kit::ScreenCanvas(screen, SortingOrder);
    BuildTitlePicture(screen);
    BuildBar(screen, loader);

    const SpritePtr mark = kit::Art("studio", {300, 300});
    const auto alone = BuildCurtain(screen, "QuillfenOnly");
    loader._logoQuillfenOnly = {alone, BuildLogo(alone, mark, "Quillfen", 100)};
    // Starts hidden, as the two curtains are alternatives that fill the same screen. The second
    // logo on it gets an empty name and so no words.
    const auto together = BuildCurtain(screen, "WithPartner").Hidden();
    loader._logoWithParnter = {together, BuildLogo(together, mark, "Quillfen", 330),
                               BuildLogo(together, kit::skin::Blank(), {}, -260)};
}

}  // namespace

void RegisterLoadingScene() {
    Scenes::Register("Loading", [](Node& root) {
        root.AddChild("App").Add<App>();
        BuildLoadingScreen(root.AddChild("Loader"));
    });
}

}  // namespace Zentoria::Content
