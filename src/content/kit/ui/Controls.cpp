/*
 * Builds the interactive controls out of plain pictures, labels and areas, and connects them to
 * the view that owns them. Builders first lay out the visible parts, then `AddButton` or
 * `AddToggle` puts the component on the outermost node and hooks up its event. `MakeButton` adds a
 * bounce on top of `AddButton`. The view is looked up anew at every event, so a control can be
 * built before its view exists or be moved under another one.
 */
#include "content/kit/ui/Controls.h"

#include "content/kit/ui/Ui.h"
#include "engine/ui/ClipRect.h"
#include "foundation/ui/SimpleClickAnimation.h"
#include "foundation/ui/UIBase.h"

namespace Zentoria::Content::kit {

namespace {

constexpr Vec2 ButtonSize{250.0f, 96.0f};
constexpr Vec2 FieldSize{260.0f, side::Touch};
constexpr float MenuButtonSide = 116.0f;
/// The flat top of a raised button.
constexpr Padding FaceInset{16.0f, skin::Outline + skin::Lip, 16.0f, skin::Outline + 2.0f};

/// It is looked for at the click, so that a template may add its view before or after its widgets.
IClickEventable* ViewOf(const Node& node) {
    // The search begins at the parent, so a control that shares its node with a view, such as a
    // list entry, reports to the view around it. Its own node's view hears it only if there is
    // none above.
    IClickEventable* above = node.Parent() != nullptr ? node.Parent()->GetInParents<IClickEventable>() : nullptr;
    return above != nullptr ? above : node.Get<IClickEventable>();
}

SimpleClickAnimation& AddBounce(Node& node) {
    auto& bounce = node.Add<SimpleClickAnimation>();
    // Ends at exactly 1, so that the piece is back to normal after the overshoot to 1.07.
    bounce._curve = Curve::Smooth({{0.0f, 0.92f}, {0.4f, 1.07f}, {1.0f, 1.0f}});
    return bounce;
}

Element<Engine::Button> AddButton(Node& node, std::string_view name) {
    Place(node).Named(name).Blocking();
    auto& button = node.Add<Engine::Button>();
    // The handler is held by the button's own event, so the captured reference lasts as long as it
    // is needed. The name is tested at the click: renaming a button to or from "BTN_" changes
    // whether it reports.
    button.OnClick += [&button] {
        if (IClickEventable* view = ViewOf(button.GetNode()); view && button.GetNode().Name().starts_with("BTN_")) {
            view->OnButtonEvent(button);
        }
    };
    return Element<Engine::Button>(button);
}

Element<Toggle> AddToggle(Node& node, std::string_view name, Node& mark) {
    Place(node).Named(name).Blocking();
    auto& toggle = node.Add<Toggle>();
    toggle.SetMark(&mark);
    // There is no test of the name here, and the new value is not passed on; the view reads it
    // from the toggle.
    toggle.OnValueChanged += [&toggle](bool) {
        if (IClickEventable* view = ViewOf(toggle.GetNode())) {
            view->OnToggleEvent(toggle);
        }
    };
    return Element<Toggle>(toggle);
}

Element<Engine::Button> BareButton(Node& parent, std::string_view name, Tone tone) {
    const auto plate = Picture(parent, skin::Chunk(ColorOf(tone))).Size(ButtonSize.x, ButtonSize.y);
    plate.Add<Backdrop>();
    // The button lands on the plate's own node, so callers can still resize the result, as
    // `MenuButton` does.
    return MakeButton(plate, name);
}

Element<> Top(Node& button) {
    return Area(button, "Face").Fill(FaceInset);
}

/// A white box with the dark outline, for things that hold a value.
Element<Image> Box(Node& parent, std::string_view name) {
    // The outline is this ink-coloured picture showing around the white well, which is inset by
    // `skin::Outline`. Whatever a caller adds later comes after the well and so lies on top of it.
    const auto box = Picture(parent, skin::Rounded(), palette::Ink).Named(name).Size(FieldSize.x, FieldSize.y);
    Picture(box, skin::Well(palette::White)).Fill(skin::Outline)->SetBorderScale(0.8f);
    box.Add<Backdrop>()._isLight = true;
    return box.Blocking();
}

}  // namespace

Element<Engine::Button> Button(Node& parent, std::string_view name, std::string_view caption, Tone tone) {
    const auto button = BareButton(parent, name, tone);
    Label(Top(button).AsRow(gap::Tight), caption, font::Large).Named("Caption").Wide();
    return button;
}

Element<Engine::Button> IconButton(Node& parent, std::string_view name, std::string_view icon, std::string_view caption,
                                   Tone tone) {
    const auto button = BareButton(parent, name, tone);
    const auto face = Top(button).AsRow(gap::Tight);
    Icon(face.Pad(Padding::Symmetric(gap::Tight, 0.0f)), icon, 56.0f);
    Label(face, caption, font::Large).Named("Caption").Wide();
    return button;
}

Element<Engine::Button> PriceButton(Node& parent, std::string_view name, std::string_view caption,
                                    std::string_view icon, Tone tone) {
    const auto button = BareButton(parent, name, tone);
    const auto face = Top(button).AsColumn(0.0f);
    // An empty caption is switched off rather than left out, so the part "Caption" still exists
    // and can be filled and switched on later.
    Label(face, caption, font::Small).Named("Caption").Wide().GetNode().SetActive(!caption.empty());
    const auto cost = Row(face, gap::Tight).Named("Cost");
    Icon(cost, icon, 40.0f);
    Label(cost, "0", 32.0f).Named("Price");
    return button;
}

Element<Engine::Button> MenuButton(Node& parent, std::string_view name, std::string_view icon, std::string_view caption,
                                   Tone tone) {
    // Replaces the usual button size with a square. The icon and caption go straight onto the
    // plate, without a "Face".
    const auto button = BareButton(parent, name, tone).Size(MenuButtonSide);
    Icon(button, icon).Fill({16.0f, 24.0f, 16.0f, 12.0f});
    Label(button, caption, 26.0f).Named("Caption").At(Align::Bottom, {0.0f, -6.0f}).FillWidth(-4.0f, -4.0f);
    return button;
}

Element<Engine::Button> RoundButton(Node& parent, std::string_view name, std::string_view icon, Tone tone, float size) {
    const auto ball = Picture(parent, skin::Ball(ColorOf(tone))).Size(size);
    // Negative padding widens the area that takes touches. A ball 20 units smaller than
    // `side::Touch` gets -10 on every side, which brings it up to that size; for a larger one the
    // `min` gives 0, so its area never shrinks.
    ball->SetHitPadding(Padding::All(std::min((size - side::Touch) / 2.0f, 0.0f)));
    Icon(ball, icon, size * 0.58f).At(Align::Center, {0.0f, size * 0.04f});
    return MakeButton(ball, name);
}

Element<Engine::Button> CloseButton(Node& parent, std::string_view name) {
    return RoundButton(parent, name, "close", Tone::Danger);
}

Element<Engine::Button> TapArea(Node& parent, std::string_view name) {
    // Uses `AddButton` and not `MakeButton`, as there is nothing visible to bounce.
    return AddButton(Layer(parent), name);
}

Element<Engine::Button> MakeButton(Node& piece, std::string_view name) {
    SimpleClickAnimation& bounce = AddBounce(piece);
    const auto button = AddButton(piece, name);
    // The bounce sits on the same node as the button. This handler is separate from the one that
    // reports to the view, so a button without the "BTN_" prefix bounces as well.
    button->OnClick += {&bounce, &SimpleClickAnimation::OnClickButton};
    return button;
}

Element<Toggle> Checkbox(Node& parent, std::string_view name, std::string_view caption) {
    const auto row = Row(parent, 10.0f).Height(side::Touch).Aligned(Align::Left);
    const auto box = Box(row, "Box").Size(52.0f);
    const auto tick = Icon(box, "check", 56.0f).Named("On").At(Align::Center, {5.0f, 6.0f});
    Label(row, caption).Named("Caption");
    // The toggle belongs to the whole row, so touching the caption ticks the box too.
    return AddToggle(row, name, tick);
}

Element<Toggle> Tab(Node& parent, std::string_view name, std::string_view caption, Tone tone) {
    const auto plate = Picture(parent, skin::Chunk(ColorOf(Tone::Dark))).Size(180.0f, side::Touch);
    // Comes before the caption, which would otherwise be hidden under the lit plate while the tab
    // is on.
    const auto lit = Picture(plate, skin::Chunk(ColorOf(tone))).Named("On").Fill();
    Label(plate, caption).Named("Caption").Fill(FaceInset);
    return AddToggle(plate, name, lit);
}

Element<InputField> Field(Node& parent, std::string_view name, std::string_view placeholder) {
    const auto box = Box(parent, name);
    const auto inside = Area(box, "Inside").Fill(Padding::Symmetric(16.0f, skin::Outline));
    // Cuts off text that is longer than the box. The placeholder and the value fill this same
    // area, and the field is given both.
    inside.Add<ClipRect>();
    auto& field = box.Add<InputField>();
    field._placeholder = Note(inside, placeholder).Named("Placeholder").Fill().Aligned(Align::Left);
    field._label = Plain(inside).Named("Value").Fill().Aligned(Align::Left);
    return Element<InputField>(field);
}

Element<Dropdown> Chooser(Node& parent, std::string_view name) {
    const auto box = Box(parent, name).Width(340.0f);
    // The wide margin of 54 keeps a long caption clear of the arrow at the right.
    const auto inside = Area(box, "Inside").Fill({16.0f, 0.0f, 54.0f, 0.0f});
    inside.Add<ClipRect>();
    Icon(box, "chevron_down", 32.0f).Tinted(Tone::Dark).At(Align::Right, {gap::Normal, 0.0f});

    auto& dropdown = box.Add<Dropdown>();
    dropdown._caption = Plain(inside).Named("Caption").Fill().Aligned(Align::Left);
    // The dropdown keeps these two functions and calls them to fill its list. This one returns the
    // node inside the scrolling list that takes the entries, not the list itself.
    dropdown._buildList = [](Node& list) -> Node& {
        return Items(ScrollList(Panel(list).Fill(), gap::Tight).Fill({0.0f, 12.0f, 0.0f, 6.0f}));
    };
    dropdown._buildEntry = [](Node& entries, const std::string& option, bool isChosen) -> Engine::Button& {
        const auto entry = Well(entries).Height(side::Touch).Tinted(isChosen ? palette::Gold : palette::White);
        Plain(entry, option).Fill(Padding::Symmetric(gap::Normal, 0.0f)).Aligned(Align::Left);
        // The entry's button is named after its option, so an option whose text begins with "BTN_"
        // would also be reported to the view. The reference stays valid after the temporary
        // `Element` is gone, because the node owns the button.
        return *AddButton(entry, option);
    };
    return Element<Dropdown>(dropdown);
}

}  // namespace Zentoria::Content::kit
