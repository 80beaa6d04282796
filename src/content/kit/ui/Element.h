#pragma once

#include <concepts>
#include <string_view>

#include "content/kit/ui/Style.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace Zentoria::Content::kit {

/// The work behind the methods of `Element`, which describes them.
namespace placing {
void At(RectTransform& rect, Vec2 place, Vec2 inset);
void Span(RectTransform& rect, Axis axis, float lowInset, float highInset);
void Resize(RectTransform& rect, Axis axis, float length);
void Grow(RectTransform& rect, Axis axis, float shares);
void Hug(RectTransform& rect, Axis axis);
void MovePivot(RectTransform& rect, Vec2 pivot);
void Line(RectTransform& rect, Axis direction, float spacing);
void Block(RectTransform& rect);
/// Makes the piece as wide as its parent when that is a column.
void FillColumn(RectTransform& rect);
[[noreturn]] void ThrowMissingPart(const Node& node, std::string_view name);
}  // namespace placing

/// A widget that is being described. Its methods chain, it serves as the parent of further pieces, and it converts to
/// a `Ref` of its node, its rectangle or any component on that node. Lengths are canvas units (the screen is at least
/// 720 x 1280). In a row, column or grid a piece takes the next place, unless `At` or a `Fill` pins it instead.
template <class T = RectTransform>
class Element {
public:
    explicit Element(T& widget) : _widget(&widget) {}

    T* operator->() const { return _widget; }
    T& operator*() const { return *_widget; }
    Node& GetNode() const { return _widget->GetNode(); }
    RectTransform& GetRect() const { return *GetNode().GetRect(); }

    operator Node&() const { return GetNode(); }
    template <class U>
    operator Ref<U>() const {
        if constexpr (std::same_as<U, Node>) {
            return GetNode();
        } else if constexpr (std::derived_from<T, U>) {
            return static_cast<U*>(_widget);
        } else {
            return Require<U>(&GetNode(), "");
        }
    }

    /// A named part below it, as its maker lists them: `button.Part<Text>("Caption")`.
    template <class U = RectTransform>
    Element<U> Part(std::string_view name) const {
        return Element<U>(Require<U>(GetNode().FindDescendant(name), name));
    }
    /// Adds a component to its node.
    template <class U>
    U& Add() const {
        return GetNode().template Add<U>();
    }

    // Where it stands

    /// Pins it inside the parent at one of `Align`. The inset leads inward from an edge, and right or up from a middle.
    Element At(Vec2 place, Vec2 inset = {}) const { return placing::At(GetRect(), place, inset), *this; }
    Element Fill(float inset = 0.0f) const { return Fill(Padding::All(inset)); }
    Element Fill(Padding inset) const { return FillWidth(inset.left, inset.right).FillHeight(inset.bottom, inset.top); }
    /// After `At`, these make a band along an edge: `.At(Align::Top).FillWidth()`.
    Element FillWidth(float left = 0.0f, float right = 0.0f) const {
        return placing::Span(GetRect(), AxisX, left, right), *this;
    }
    Element FillHeight(float bottom = 0.0f, float top = 0.0f) const {
        return placing::Span(GetRect(), AxisY, bottom, top), *this;
    }
    /// The point that is its position and that it scales about; the centre, unless it hugs its content.
    Element Pivot(Vec2 pivot) const { return placing::MovePivot(GetRect(), pivot), *this; }

    // How large it is

    Element Size(float width, float height) const { return Width(width).Height(height); }
    Element Size(float side) const { return Size(side, side); }
    Element Width(float width) const { return placing::Resize(GetRect(), AxisX, width), *this; }
    Element Height(float height) const { return placing::Resize(GetRect(), AxisY, height), *this; }
    /// In a row or column: takes the room that is left, or fills it across.
    Element Wide(float shares = 1.0f) const { return placing::Grow(GetRect(), AxisX, shares), *this; }
    Element Tall(float shares = 1.0f) const { return placing::Grow(GetRect(), AxisY, shares), *this; }
    /// As large as its text or its lined-up children.
    Element HugWidth() const { return placing::Hug(GetRect(), AxisX), *this; }
    Element HugHeight() const { return placing::Hug(GetRect(), AxisY), *this; }

    // Its children

    Element AsRow(float spacing = gap::Normal) const { return placing::Line(GetRect(), AxisX, spacing), *this; }
    Element AsColumn(float spacing = gap::Normal) const { return placing::Line(GetRect(), AxisY, spacing), *this; }
    Element Pad(float padding) const { return Pad(Padding::All(padding)); }
    Element Pad(Padding padding) const { return Require<LayoutGroup>(&GetNode(), "").SetPadding(padding), *this; }
    /// Where its lined-up children gather, or where its text stands: one of `Align`.
    Element Aligned(Vec2 place) const {
        if constexpr (std::derived_from<T, Text>) {
            _widget->SetAlignment(place);
        } else {
            Require<LayoutGroup>(&GetNode(), "").SetChildAlignment(place);
        }
        return *this;
    }

    // The rest

    Element Named(std::string_view name) const { return GetNode().SetName(name), *this; }
    Element Hidden() const { return GetNode().SetActive(false), *this; }
    Element Turned(float degrees) const { return GetNode().SetLocalEulerAngles({0.0f, 0.0f, degrees}), *this; }
    Element Tinted(Color color) const { return Require<Graphic>(&GetNode(), "").SetColor(color), *this; }
    Element Tinted(Tone tone) const { return Tinted(ColorOf(tone)); }
    /// Swallows the pointers that land on it.
    Element Blocking() const { return placing::Block(GetRect()), *this; }
    /// Gives it a canvas group.
    Element Grouped(float alpha = 1.0f) const {
        return GetNode().template GetOrAdd<CanvasGroup>().SetAlpha(alpha), *this;
    }

private:
    template <class U>
    U& Require(const Node* node, std::string_view name) const {
        U* component = node != nullptr ? node->Get<U>() : nullptr;
        if (component == nullptr) {
            placing::ThrowMissingPart(GetNode(), name);
        }
        return *component;
    }

    T* _widget;
};

/// Any node as a piece, such as the root of a template: `kit::Place(root).Fill()`.
inline Element<> Place(Node& node) {
    return Element<>(node.GetOrAdd<RectTransform>());
}

/// A new child with one widget.
template <class T = RectTransform>
Element<T> Make(Node& parent, std::string_view name) {
    Node& node = parent.AddChild(name);
    node.Add<RectTransform>();
    return Element<T>(node.GetOrAdd<T>());
}

}  // namespace Zentoria::Content::kit
