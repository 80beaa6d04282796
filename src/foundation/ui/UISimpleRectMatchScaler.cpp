/*
 * Compares the node's size with its parent's once, in `Start`, and sets a single scale for all
 * axes, so the proportions stay. Later changes of either size have no effect.
 */
#include "foundation/ui/UISimpleRectMatchScaler.h"

#include "engine/ui/RectTransform.h"

namespace Quillfen::UI {

namespace {

/// Empty when the node can be fitted.
std::string_view ProblemOf(const Node& node) {
    if (node.Parent() == nullptr) {
        return "부모가 없습니다.";
    }
    // The parent has to be known to exist before its rectangle is asked for.
    if (node.Parent()->GetRect() == nullptr) {
        return "부모에 RectTransform 이 없습니다.";
    }
    return node.GetRect() == nullptr ? "RectTransform 이 없습니다." : "";
}

}  // namespace

void UISimpleRectMatchScaler::Start() {
    Node& node = GetNode();
    if (const std::string_view problem = ProblemOf(node); !problem.empty()) {
        Log::Error("[UISimpleRectMatchScaler.Start] {} name: {}", problem, node.Name());
        return;
    }
    const Vec2 room = node.Parent()->GetRect()->Size();
    const Vec2 size = node.GetRect()->Size();
    const Vec2 overflow = size - room;
    // A 500 by 450 node in a 400 by 300 parent sticks out by 100 and 150, so the height decides
    // and the scale is 300 / 450, about 0.67. A tie goes to the width.
    const bool byHeight = _matchMode == EMatchMode::Expand ? overflow.x < overflow.y : _matchMode == EMatchMode::Height;
    const Axis axis = byHeight ? AxisY : AxisX;
    node.SetLocalScale(size[axis] != 0.0f ? room[axis] / size[axis] : 1.0f);
}

}  // namespace Quillfen::UI
