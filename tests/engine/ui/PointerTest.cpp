/*
 * Sends presses, drags, keys and text to the interface and checks which widget receives them.
 * Recorders log the pointer events that reach them, so "down up " without "click " shows a press
 * that was released but not accepted. Input is reported first and delivered when a frame runs,
 * which Tap does itself, while Drag leaves its final release to the caller's next frame.
 */
#include <array>

#include "engine/render/Camera.h"
#include "engine/scene/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Interface.h"
#include "engine/ui/InterfaceTest.h"
#include "engine/ui/ScrollView.h"

using namespace Engine;

namespace {

/// Writes down what reaches it.
class Recorder : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    void OnPointerDown(const PointerEvent&) override { _log += "down "; }
    void OnPointerUp(const PointerEvent&) override { _log += "up "; }
    void OnPointerClick(const PointerEvent&) override { _log += "click "; }

    std::string Take() { return std::exchange(_log, {}); }

private:
    std::string _log;
};

using PointerTest = InterfaceTest;

TEST_F(PointerTest, TheTopmostTargetSwallowsAPressEvenWhenItIsInvisibleAndNoButton) {
    auto& below = AddTarget<Recorder>(_canvas);
    // Neither a bare rectangle nor an image that is no pointer target may stop a tap. Both still
    // lie above `below` when it is reached further down.
    Add(_canvas);
    Add<Image>(_canvas);
    auto& cover = AddTarget(_canvas);
    cover.SetColor(Color::Clear());
    Tap(Middle);
    EXPECT_EQ(below.Take(), "");

    cover.GetNode().SetAsFirstSibling();
    Tap(Middle);
    EXPECT_EQ(below.Take(), "down up click ");

    auto& sorted = cover.GetNode().Add<Canvas>();
    sorted.SetOverridesSorting(true);
    // The sorting order outranks the order of siblings, so the cover is on top again although it
    // is now the first sibling.
    sorted.SetSortingOrder(1);
    EXPECT_EQ(Interface::HitTest(Middle), &cover);
    // Scaled to nothing, the cover has no area left to hit.
    cover.GetNode().SetLocalScale(0.0f);
    EXPECT_EQ(Interface::PressReceiverAt(Middle), &below.GetNode());
}

TEST_F(PointerTest, TheThreeSwitchesOfAGroupAreIndependentAndInherited) {
    auto& below = AddTarget<Recorder>(_canvas);
    auto& group = Add<CanvasGroup>(_canvas);
    int clicks = 0;
    // The button sits in a second group left at its defaults, so the outer group's switches must
    // reach through it.
    AddTarget<Button>(Add<CanvasGroup>(group.GetNode()).GetNode()).OnClick += [&] { ++clicks; };

    group.SetAlpha(0);
    Tap(Middle);
    EXPECT_EQ(clicks, 1);
    // The button stops clicking but still swallows the tap. Letting it through to `below` takes
    // the third switch.
    group.SetInteractable(false);
    Tap(Middle);
    EXPECT_EQ(below.Take(), "");
    group.SetBlocksPointers(false);
    Tap(Middle);
    EXPECT_EQ(below.Take(), "down up click ");
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ThePressedWidgetIsAlwaysReleasedButClickedOnlyUnderTheFinger) {
    auto& widget = AddTarget<Recorder>(_canvas);
    const auto endings = std::to_array<std::function<void()>>({
        [] {
            Input::PointerUp(7, {10, 10});
        },
        [] { Input::LoseFocus(); },
        [] { Application::SetPaused(Application::PauseReason::Background, true); },
    });
    for (const auto& end : endings) {
        Input::PointerDown(7, Middle);
        RunFrames();
        EXPECT_TRUE(Input::IsPointerHeld());
        end();
        RunFrames();
        EXPECT_EQ(widget.Take(), "down up ");
        EXPECT_EQ(Input::FingerCount(), 0);
    }
}

TEST_F(PointerTest, ASecondFingerWorksWithoutMovingThePrimaryPointer) {
    auto& widget = AddTarget<Recorder>(_canvas);
    // This finger stays down away from the widget and is the primary one, whose position must not
    // follow the tap of finger 0.
    Input::PointerDown(5, {10, 20});
    Tap(Middle);
    EXPECT_EQ(widget.Take(), "down up click ");
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 20));
}

TEST_F(PointerTest, WhilePausedOnlyTheOverlayTakesTaps) {
    auto& game = AddTarget<Recorder>(_canvas, {700, 700});
    Node& overlay = Node::Create("Overlay");
    overlay.Add<Canvas>().SetWorksWhilePaused(true);
    auto& close = AddTarget<Recorder>(overlay);

    Application::SetPaused(Application::PauseReason::Overlay, true);
    Tap(Middle);
    // Here the overlay's widget, 50 to each side of the middle, is missed and the paused game's
    // large one lies under the finger.
    Tap(Middle + Vec2(200, 0));
    EXPECT_EQ(close.Take(), "down up click ");
    EXPECT_EQ(game.Take(), "");
}

TEST_F(PointerTest, AButtonInTheWorldIsPressedWhereTheCameraShowsIt) {
    Node& eye = Node::Create("Camera");
    eye.SetPosition({0, 10, -10});
    eye.LookAt({});
    const auto& camera = eye.Add<Camera>();
    Node& sign = Node::Create("Sign");
    sign.Add<Canvas>(Canvas::Space::World);
    // At a scale of 0.01 the button of 100 units is one world unit wide. The camera looks at the
    // origin, so the sign lies off the middle of the screen.
    sign.SetLocalPose({2, 1, 3}, eye.Rotation(), Vec3(0.01f));
    auto& button = AddTarget<Recorder>(sign);

    Tap(Middle);
    EXPECT_EQ(button.Take(), "");
    Tap(Vec2(camera.WorldToScreen(sign.Position())));
    EXPECT_EQ(button.Take(), "down up click ");
}

TEST_F(PointerTest, AFieldTakesWholeCharactersOnlyWhileItIsEdited) {
    auto& field = AddTarget<InputField>(_canvas);
    // Typed before the field has been tapped, so it is dropped.
    Input::TypeText("lost");
    Tap(Middle);
    Input::TypeText("4背包");
    // Removes the last character as a whole, though it takes several bytes in UTF-8.
    Input::PressKey(Input::Key::Backspace);
    // A tap beside the field ends the editing, so the text after it is dropped too.
    Tap({10, 10});
    Input::TypeText("lost");
    RunFrames();
    EXPECT_EQ(field.GetText(), "4背");
    EXPECT_FALSE(Input::WantsText());
}

class ScrollViewTest : public InterfaceTest {
protected:
    ScrollViewTest() {
        _view.GetNode().Add<ClipRect>();
        _view.SetContent(_entry.GetNode().GetRect());
        // 1 is the top of the content and smaller values lie further down.
        _view.SetVerticalNormalizedPosition(1);
    }

    static void Drag(float stepY, int frames) {
        Vec2 finger = Middle;
        Input::PointerDown(0, finger);
        for (int frame = 0; frame < frames; ++frame) {
            // A frame runs after each move, so the view sees a steady speed of `stepY` pixels a
            // frame.
            finger.y += stepY;
            Input::PointerMove(0, finger);
            RunFrames();
        }
        Input::PointerUp(0, finger);
    }

    // `_entry` is added below `_view` and must be declared after it.
    ScrollView& _view = AddTarget<ScrollView>(_canvas, {200, 400});
    Recorder& _entry = AddTarget<Recorder>(_view.GetNode(), {200, 2400});
};

TEST_F(ScrollViewTest, ADragCancelsTheClickButASlipDoesNot) {
    // Three pixels in all still count as a tap, the 60 of the next drag do not.
    Drag(1, 3);
    RunFrames();
    EXPECT_EQ(_entry.Take(), "down up click ");
    Drag(10, 6);
    RunFrames();
    EXPECT_EQ(_entry.Take(), "down up ");
    // The entry is 2400 high and reaches this point, but the view ends 200 below the middle.
    EXPECT_EQ(Interface::HitTest(Middle - Vec2(0, 300)), nullptr) << "What is clipped away takes no taps";
}

TEST_F(ScrollViewTest, AFlickCoastsOnAndAPullPastTheEndSpringsBack) {
    Drag(15, 10);
    const float atRelease = _view.VerticalNormalizedPosition();
    RunSeconds(5);
    // The content can travel 2400 - 400 = 2000, so 0.1 means coasting for more than 200 units
    // after the release.
    EXPECT_LT(_view.VerticalNormalizedPosition(), atRelease - 0.1f);
    EXPECT_EQ(_view.Velocity(), Vec2());

    _view.SetVerticalNormalizedPosition(1);
    Drag(-15, 10);
    // More than 0.01 x 2000 = 20 units past the top, which the spring then has to take back.
    EXPECT_GT(_view.VerticalNormalizedPosition(), 1.01f);
    RunSeconds(2);
    EXPECT_NEAR(_view.VerticalNormalizedPosition(), 1, 1e-4);
}

}  // namespace
