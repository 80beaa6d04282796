#pragma once

#include <concepts>
#include <string_view>

#include "content/kit/ui/Style.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace Zentoria::Content::kit {

/// The work behind the methods of `Piece`, which describes them.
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
class Piece {
public:
    explicit Piece(T& widget) : _widget(&widget) {}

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
    Piece<U> Part(std::string_view name) const {
        return Piece<U>(Require<U>(GetNode().FindDescendant(name), name));
    }
    /// Adds a component to its node.
    template <class U>
    U& Add() const {
        return GetNode().template Add<U>();
    }

    // Where it stands

    /// Pins it inside the parent at one of `Align`. The inset leads inward from an edge, and right or up from a middle.
    Piece At(Vec2 place, Vec2 inset = {}) const { return placing::At(GetRect(), place, inset), *this; }
    Piece Fill(float inset = 0.0f) const { return Fill(Padding::All(inset)); }
    Piece Fill(Padding inset) const { return FillWidth(inset.left, inset.right).FillHeight(inset.bottom, inset.top); }
    /// After `At`, these make a band along an edge: `.At(Align::Top).FillWidth()`.
    Piece FillWidth(float left = 0.0f, float right = 0.0f) const {
        return placing::Span(GetRect(), AxisX, left, right), *this;
    }
    Piece FillHeight(float bottom = 0.0f, float top = 0.0f) const {
        return placing::Span(GetRect(), AxisY, bottom, top), *this;
    }
    /// The point that is its position and that it scales about; the centre, unless it hugs its content.
    Piece Pivot(Vec2 pivot) const { return placing::MovePivot(GetRect(), pivot), *this; }

    // How large it is

    Piece Size(float width, float height) const { return Width(width).Height(height); }
    Piece Size(float side) const { return Size(side, side); }
    Piece Width(float width) const { return placing::Resize(GetRect(), AxisX, width), *this; }
    Piece Height(float height) const { return placing::Resize(GetRect(), AxisY, height), *this; }
    /// In a row or column: takes the room that is left, or fills it across.
    Piece Wide(float shares = 1.0f) const { return placing::Grow(GetRect(), AxisX, shares), *this; }
    Piece Tall(float shares = 1.0f) const { return placing::Grow(GetRect(), AxisY, shares), *this; }
    /// As large as its text or its lined-up children.
    Piece HugWidth() const { return placing::Hug(GetRect(), AxisX), *this; }
    Piece HugHeight() const { return placing::Hug(GetRect(), AxisY), *this; }

    // Its children

    Piece AsRow(float spacing = gap::Normal) const { return placing::Line(GetRect(), AxisX, spacing), *this; }
    Piece AsColumn(float spacing = gap::Normal) const { return placing::Line(GetRect(), AxisY, spacing), *this; }
    Piece Pad(float padding) const { return Pad(Padding::All(padding)); }
    Piece Pad(Padding padding) const { return Require<LayoutGroup>(&GetNode(), "").SetPadding(padding), *this; }
    /// Where its lined-up children gather, or where its text stands: one of `Align`.
    Piece Aligned(Vec2 place) const {
        if constexpr (std::derived_from<T, Text>) {
            _widget->SetAlignment(place);
        } else {
            Require<LayoutGroup>(&GetNode(), "").SetChildAlignment(place);
        }
        return *this;
    }

    // The rest

    Piece Named(std::string_view name) const { return GetNode().SetName(name), *this; }
    Piece Hidden() const { return GetNode().SetActive(false), *this; }
    Piece Turned(float degrees) const { return GetNode().SetLocalEulerAngles({0.0f, 0.0f, degrees}), *this; }
    Piece Tinted(Color color) const { return Require<Graphic>(&GetNode(), "").SetColor(color), *this; }
    Piece Tinted(Tone tone) const { return Tinted(ColorOf(tone)); }
    /// Swallows the pointers that land on it.
    Piece Blocking() const { return placing::Block(GetRect()), *this; }
    /// Gives it a canvas group.
    Piece Grouped(float alpha = 1.0f) const {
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
inline Piece<> Place(Node& node) {
    return Piece<>(node.GetOrAdd<RectTransform>());
}

/// A new child with one widget.
template <class T = RectTransform>
Piece<T> Make(Node& parent, std::string_view name) {
    Node& node = parent.AddChild(name);
    node.Add<RectTransform>();
    return Piece<T>(node.GetOrAdd<T>());
}

}  // namespace Zentoria::Content::kit
