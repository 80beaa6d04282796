/*
 * Instantiates a template below an inactive holder and decides whether it belongs in the world or
 * on the screen. A world instance is placed by moving the holder; an interface instance gets a
 * canvas on the holder and takes the position as an offset. That canvas is the only mark of the
 * choice, and `IsInterface` reads it back later.
 */
#include "drive/Staging.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Zentoria::Drive::Staging {

namespace {

constexpr int TopSortingOrder = 30'000;

// A rect on the root settles it. Without one, a graphic below counts only if there is no renderer
// too, so a model with a label over its head stays in the world.
bool BelongsOnCanvas(const Node& instance) {
    constexpr auto anywhere = Node::Search::IncludeInactive;
    return instance.GetRect() != nullptr || (instance.GetInChildren<Graphic>(anywhere) != nullptr &&
                                             instance.GetInChildren<Renderer>(anywhere) == nullptr);
}

}  // namespace

Node& Prepare(const Template& subject, Vec3 position) {
    Node& holder = Node::Create("Staged");
    holder.SetActive(false);
    Node& instance = subject.Instantiate(&holder);
    // The holder is already inactive, so the instance stays dormant until the caller activates the
    // holder.
    instance.SetActive(true);
    if (!BelongsOnCanvas(instance)) {
        holder.SetPosition(position);
        return holder;
    }

    // A canvas of its own is about to become an inner one, which neither fits the screen nor stands in the world.
    const Canvas* const own = instance.Get<Canvas>();
    const bool fillsScreen = own != nullptr ? !own->IsWorldSpace() : instance.GetRect() == nullptr;
    if (own != nullptr) {
        instance.SetLocalPose({}, Math::Identity, Math::One);
    }
    Canvas& canvas = holder.Add<Canvas>();
    canvas.SetSortingOrder(TopSortingOrder);
    canvas.FitScreen();

    RectTransform& rect = instance.GetOrAdd<RectTransform>();
    if (fillsScreen) {
        rect.Stretch();
    }
    // Added to the offset it already has, so a widget with a layout of its own is shifted and not
    // reset.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(position));
    return holder;
}

bool IsInterface(const Node& holder) {
    return holder.Get<Canvas>() != nullptr;
}

}  // namespace Zentoria::Drive::Staging
