/*
 * Assembles currency counters whose icon bounces and draws in flying icons. `LiveCounter` builds
 * the visible capsule and passes its parts to `WireCounter`, which hands them to the counter
 * together with the bounce clip and an effector from `FlyIn`.
 */
#include "content/kit/ui/Counters.h"

#include "content/kit/ui/Ui.h"
#include "engine/animation/ClipPlayer.h"

namespace Zentoria::Content::kit {

namespace {

/// Where the icons come from until the owner says otherwise.
constexpr Vec2 DefaultSpreadOffset{0.0f, -200.0f};
constexpr float BounceSeconds = 0.15f;

void BuildFlyingIcon(Node& root) {
    const auto piece = Place(root).Size(side::Small).Grouped(0.0f);
    auto& image = piece.Add<Image>();
    // The template serves any currency, so it holds only a blank picture.
    image.SetSprite(skin::Blank());
    image.SetPreservesAspect(true);

    auto& particle = piece.Add<CurrencyParticle>();
    particle._rectTransform = piece;
    particle._icon = image;
    particle._group = piece;
}

Element<> Marker(Node& parent, std::string_view name, Vec2 offset = {}) {
    return Area(parent, name).Size(0.0f).At(Align::Center, offset);
}

}  // namespace

Element<CurrencyEffector> FlyIn(Node& parent, Node& target, int poolSize) {
    const auto piece = Marker(parent, "FlyIn");
    auto& effector = piece.Add<CurrencyEffector>();
    effector._particleOrigin = Template::Make("FlyingIcon", BuildFlyingIcon);
    effector._particleCount = poolSize;
    effector._spread_CenterPoint = Marker(piece, "SpreadPoint", DefaultSpreadOffset);
    // Hangs under the target, not under the effector, so the end point follows the target when the
    // layout moves it.
    effector._absorb_CenterPoint = Marker(target, "AbsorbPoint");
    return Element(effector);
}

void WireCounter(CurrencyCounter& counter, Element<Image> icon, Ref<Text> value) {
    AnimationClip bounce(BounceSeconds);
    // Swells to 1.2 within 0.05 seconds and takes the other 0.1 to settle back.
    bounce.Grow("", {{0.0f, 1.0f}, {BounceSeconds / 3.0f, 1.2f, Ease::Out}, {BounceSeconds, 1.0f}});

    counter._icon = icon;
    counter._iconAnim = icon.Add<ClipPlayer>().AddClip("Bounce", std::move(bounce));
    counter._valueText = value;
    counter._fx = FlyIn(counter.GetNode(), icon);
}

Element<> LiveCounter(CurrencyCounter& counter, std::string_view icon) {
    const auto root = Place(counter.GetNode());
    const auto capsule = Counter(root, icon);
    // The root must take over the capsule's size before the capsule is told to fill it; the other
    // way round, that size would be lost.
    root.Size(capsule.GetRect().Width(), capsule.GetRect().Height());
    capsule.Fill();
    WireCounter(counter, capsule.Part<Image>("Icon"), capsule.Part<Text>("Value"));
    return root;
}

}  // namespace Zentoria::Content::kit
