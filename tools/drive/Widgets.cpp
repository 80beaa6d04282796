/*
 * Finds a pixel at which a tap would really get through to a widget, by hit tests and not by its
 * rectangle alone. `PressPoint` probes spots on the visible part of one node; `PressPointOf` tries
 * it on each node of a name and, when all fail, turns what it saw into the reason.
 */
#include "drive/Widgets.h"

#include <array>

#include "drive/Command.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Interface.h"

namespace Zentoria::Drive::Widgets {

namespace {

/// Fractions of a widget at which a finger tries it, the likeliest first.
constexpr std::array Probes = {0.5f, 0.2f, 0.8f};

// The slashes make only whole path parts match: "Panel/Close" fits "Main/Panel/Close" but not
// "Main/SubPanel/Close". The first test spares most nodes the building of a path.
bool IsCalled(const Node& node, std::string_view name) {
    return name.ends_with(node.Name()) && ("/" + node.Path()).ends_with("/" + std::string(name));
}

bool Reaches(Vec2 point, const Node& node) {
    const Graphic* const hit = Interface::HitTest(point);
    if (hit == nullptr) {
        return false;
    }
    // A label counts for the button that it stands on, but a button inside a panel does not count for the panel.
    const Node* const receiver = Interface::PressReceiverAt(point);
    // Where nothing takes presses, it is enough that the hit graphic is the node or lies inside
    // it.
    return receiver != nullptr ? node.IsWithin(*receiver) : hit->GetNode().IsWithin(node);
}

}  // namespace

std::optional<Vec2> PressPoint(const Node& node) {
    if (Interface::IsVisible(node)) {
        const Rect area = Interface::VisibleScreenRect(node);
        // The middle row goes first. In an area from 100 to 200, x is tried at 150, 120 and 180.
        for (const float y : Probes) {
            for (const float x : Probes) {
                if (const Vec2 point = area.min + area.Size() * Vec2(x, y); Reaches(point, node)) {
                    return point;
                }
            }
        }
    }
    return std::nullopt;
}

Vec2 PressPointOf(std::string_view name) {
    bool exists = false;
    const Node* visible = nullptr;
    // Inactive nodes are searched too, so that a widget that is switched off is reported as hidden
    // and not as missing.
    for (const RectTransform* rect : Scenes::FindAll<RectTransform>(Node::Search::IncludeInactive)) {
        if (const Node& node = rect->GetNode(); IsCalled(node, name)) {
            if (const std::optional<Vec2> point = PressPoint(node)) {
                return *point;
            }
            exists = true;
            // A hidden namesake found later does not displace a visible one, which the message
            // about the cover needs.
            visible = Interface::IsVisible(node) ? &node : visible;
        }
    }
    if (!exists) {
        throw CommandError("there is no widget \"{}\"", name);
    }
    if (visible == nullptr) {
        throw CommandError("\"{}\" is hidden", name);
    }
    if (const Graphic* cover = Interface::HitTest(Interface::VisibleScreenRect(*visible).Center())) {
        throw CommandError("\"{}\" is covered by {}", name, cover->GetNode().Path());
    }
    throw CommandError("\"{}\" takes no taps", name);
}

}  // namespace Zentoria::Drive::Widgets
