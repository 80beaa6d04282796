#include "world/hud/HUDSpacer.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "world/hud/CharacterHUDManager.h"
#include "world/hud/HUDNeighbour.h"
#include "world/hud/HUDStack.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

namespace {

HUDStack* StackOf(const Node& hud) {
    return hud.ChildCount() > 0 ? hud.Child(0).Get<HUDStack>() : nullptr;
}

/// As `StackOf`, through the stack that the HUD held before while it still holds it.
HUDStack* CachedStackOf(const Node& hud, HUDSpacer::CachedStack& cached) {
    if (cached.hud != &hud || !cached.stack || cached.stack->GetNode().Parent() != &hud ||
        &hud.Child(0) != &cached.stack->GetNode()) {
        cached = {&hud, StackOf(hud)};
    }
    return cached.stack;
}

/// How far `rect` must rise to stand clear above `below`; 0 when they do not meet.
float ClimbOver(const Rect& rect, const Rect& below) {
    return rect.Overlaps(below) ? below.max.y + HUDSpacer::Gap - rect.min.y : 0.0f;
}

/// Up at once, so that nothing is covered even for a frame, and down gently.
float Glided(float from, float to, float step) {
    return to >= from || from - to < 0.5f ? to : from + (to - from) * step;
}

/// Of what shows of the node and of all below it, such as a guide arrow put on a button.
std::optional<Rect> CoveredRect(const Node& node) {
    return Interface::VisibleTreeRect(node, Interface::TreeWalk::UnderEmpty);
}

Rect Raised(Rect rect, float pixels) {
    rect.min.y += pixels;
    rect.max.y += pixels;
    return rect;
}

}  // namespace

void HUDSpacer::LateUpdate() {
    const float step = std::min(1.0f, Time::UnscaledDelta() * Glide);
    const std::optional<Rect> hunter = PlaceHunter(step);
    PlaceEnemies(hunter, step);
    PlaceYielding(hunter, step);
}

std::optional<Rect> HUDSpacer::PlaceHunter(float step) {
    const CharacterHUDManager* manager = GetNode().Get<CharacterHUDManager>();
    if (manager == nullptr || !manager->_tf_playerHUD_Parent) {
        return std::nullopt;
    }
    for (const Node* hud : manager->_tf_playerHUD_Parent->Children()) {
        HUDStack* stack = StackOf(*hud);
        if (stack == nullptr) {
            continue;
        }
        const std::optional<Rect> resting = stack->RestingRect();
        if (!resting) {
            stack->SetLift(0.0f);
            stack->SetPlaced(false);
            continue;
        }
        float lift = 0.0f;
        for (const Ref<HUDNeighbour>& neighbour : HUDNeighbour::All()) {
            if (neighbour && neighbour->_role == HUDNeighbour::Role::KeptClear &&
                Interface::IsVisible(neighbour->GetNode())) {
                lift = std::max(lift, ClimbOver(*resting, CoveredRect(neighbour->GetNode()).value()));
            }
        }
        stack->SetLift(stack->IsPlaced() ? Glided(stack->Lift(), lift, step) : lift);
        stack->SetPlaced(true);
        _hunterAnchor = hud->Position();
        return Raised(*resting, lift);
    }
    return std::nullopt;
}

void HUDSpacer::PlaceEnemies(const std::optional<Rect>& hunter, float step) {
    const CharacterHUDManager* manager = GetNode().Get<CharacterHUDManager>();
    if (manager == nullptr || !manager->_tf_enemyHUD_Parent) {
        return;
    }
    const std::span<Node* const> huds = manager->_tf_enemyHUD_Parent->Children();
    _enemyStacks.resize(huds.size());
    const Canvas* canvas = Canvas::Of(*manager->_tf_enemyHUD_Parent);
    if (canvas == nullptr) {
        return;
    }
    const Canvas::Projection projection(*canvas);
    for (std::size_t index = 0; index < huds.size(); ++index) {
        const Node* hud = huds[index];
        HUDStack* stack = CachedStackOf(*hud, _enemyStacks[index]);
        if (stack == nullptr) {
            continue;
        }
        // Most are far from him, or parked far off the screen, or stand above his HUD, which their parts, standing
        // on their points, cannot then reach down to. Those at rest stay there unmeasured, and count as not placed:
        // from rest a HUD rises at once whether it showed before or not.
        const bool canMeet = hunter && Math::Distance(Vec2(hud->Position()), _hunterAnchor) <= Reach &&
                             projection.ToScreen(*hud, {}).min.y <= hunter->max.y;
        if (!canMeet && stack->Lift() == 0.0f) {
            stack->SetPlaced(false);
            continue;
        }
        const std::optional<Rect> resting = stack->RestingRect();
        const float lift = resting && canMeet ? ClimbOver(*resting, *hunter) : 0.0f;
        stack->SetLift(resting && stack->IsPlaced() ? Glided(stack->Lift(), lift, step) : lift);
        stack->SetPlaced(resting.has_value());
    }
}

void HUDSpacer::PlaceYielding(const std::optional<Rect>& hunter, float step) {
    for (const Ref<HUDNeighbour>& neighbour : HUDNeighbour::All()) {
        if (neighbour && neighbour->_role == HUDNeighbour::Role::Yielding) {
            const std::optional<Rect> shown = CoveredRect(neighbour->GetNode());
            const bool isShown = shown.has_value();
            const float lift = isShown && hunter ? ClimbOver(Raised(*shown, -neighbour->Lift()), *hunter) : 0.0f;
            neighbour->SetLift(neighbour->IsPlaced() ? Glided(neighbour->Lift(), lift, step) : lift);
            neighbour->SetPlaced(isShown);
        }
    }
}

}  // namespace Zentoria::ArcadeWorld::ForCharacter
