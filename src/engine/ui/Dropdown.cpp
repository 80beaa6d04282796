/*
 * Keeps a chosen index into a list of options and shows its text as the caption. Opening builds a
 * temporary child with its own canvas, holding a screen-wide blocker and the list above it. A
 * click on the blocker closes the popup, and a click on an entry closes it and then sets the
 * value. The two build functions supply the look, and without them nothing opens.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

constexpr int ListSortingOrder = 30'000;
/// Covers the screen from wherever the drop-down stands.
constexpr Vec2 BlockerSize{20'000.0f, 20'000.0f};

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
    Close();
    _options = std::move(options);
    // The lower bound is applied last, so an empty list gives 0 and not -1. With three options a
    // value of 4 becomes 2, and `OnValueChanged` does not fire for it.
    _value = std::max(std::min(_value, static_cast<int>(_options.size()) - 1), 0);
    RefreshCaption();
}

void Dropdown::AddOption(std::string option) {
    _options.push_back(std::move(option));
    RefreshCaption();
}

void Dropdown::SetValue(int index) {
    index = std::max(std::min(index, static_cast<int>(_options.size()) - 1), 0);
    if (index != _value) {
        _value = index;
        RefreshCaption();
        OnValueChanged(index);
    }
}

std::string_view Dropdown::CaptionText() const {
    return _options.empty() ? std::string_view() : _options[_value];
}

void Dropdown::Open() {
    if (IsOpen() || _options.empty() || !_buildList || !_buildEntry) {
        return;
    }
    Node& popup = GetNode().AddChild("Options");
    _popup = popup;
    Canvas& canvas = popup.Add<Canvas>();
    canvas.SetOverridesSorting(true);
    canvas.SetSortingOrder(ListSortingOrder);
    canvas.GetRect().Stretch();

    // The blocker is added before the list, so it is drawn below it and hit after it. Its clear
    // colour still catches pointers.
    Image& blocker = popup.AddChild("Blocker").Add<Image>();
    blocker.SetColor(Color::Clear());
    blocker.SetPointerTarget(true);
    blocker.GetRect().SetSize(BlockerSize);
    blocker.GetNode().Add<Button>().OnClick += {this, &Dropdown::Close};

    // It opens toward the middle of the screen, where there is the most room.
    const float edge = GetNode().Position().y >= 0.0f ? 0.0f : 1.0f;
    RectTransform& list = popup.AddChild("List").Add<RectTransform>();
    // In the upper half `edge` is 0: the list's top is pinned to the bottom of the drop-down and
    // it hangs down. In the lower half it is the reverse.
    list.SetAnchors({0.0f, edge}, {1.0f, edge});
    list.SetPivot({0.5f, 1.0f - edge});
    list.SetSizeDelta({0.0f, _listHeight});

    Node& entries = _buildList(list.GetNode());
    for (int index = 0; index < static_cast<int>(_options.size()); ++index) {
        // Closing comes first, so listeners of `OnValueChanged` find the list closed.
        _buildEntry(entries, _options[index], index == _value).OnClick += {this, [this, index] {
                                                                               Close();
                                                                               SetValue(index);
                                                                           }};
    }
}

void Dropdown::Close() {
    // The reference is emptied before the popup is touched, so a nested call to `Close` finds
    // nothing to do.
    if (Node* popup = std::exchange(_popup, nullptr)) {
        popup->SetActive(false);
        popup->Destroy();
    }
}

void Dropdown::OnPointerClick(const PointerEvent& /*event*/) {
    if (AcceptsInput()) {
        Open();
    }
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Close();
}

void Dropdown::RefreshCaption() {
    if (_caption) {
        _caption->SetText(CaptionText());
    }
}

}  // namespace Engine
