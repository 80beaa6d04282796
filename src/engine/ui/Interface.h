#pragma once

#include <optional>
#include <span>

#include "engine/core/Math.h"

namespace Engine {
class Canvas;
class DrawList;
class Graphic;
class Node;
}  // namespace Engine

/// All canvases together: their order, what lies under a pixel, and what can be seen.
namespace Engine::Interface {

/// The frame's layout step, which paused frames run too: fits the canvases to the screen and runs queued layouts.
void UpdateLayout();

/// The enabled canvases that are sorted on their own, from the back to the front. Valid until the next call.
std::span<Canvas* const> SortedCanvases();

/// Adds every canvas, from the back to the front.
void Draw(DrawList& list);

/// The topmost pointer target at the pixel, or null.
Graphic* HitTest(Vec2 screenPosition);
/// The node whose handlers a press at the pixel would reach, or null.
Node* PressReceiverAt(Vec2 screenPosition);

/// Whether the node is active, on an enabled canvas, not faded or scaled to nothing, and at least partly on the
/// screen and inside its clip rectangles. Something else may still cover it.
bool IsVisible(const Node& node);
/// The part of the node's screen rectangle that the screen and its clip rectangles leave.
Rect VisibleScreenRect(const Node& node);

enum class TreeWalk {
    UnderShown,  ///< Leaves out what lies under a node that does not show.
    UnderEmpty,  ///< Also looks under a node that shows nothing only for its lack of size, such as an empty holder.
    OfParts,     ///< Leaves out the node itself, and measures each of its children as `UnderShown` does.
};
/// The smallest rectangle around the visible screen rectangles of the node and the nodes below it that are visible,
/// each as `IsVisible` and `VisibleScreenRect` find it, in one walk down the tree; none when none is visible.
std::optional<Rect> VisibleTreeRect(const Node& node, TreeWalk walk);

// For `Canvas`.
void Register(Canvas& canvas);
void Unregister(Canvas& canvas);

}  // namespace Engine::Interface
