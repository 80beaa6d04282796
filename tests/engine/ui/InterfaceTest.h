/*
 * Sets up the screen and canvas for the interface tests and offers helpers that add widgets and
 * tap on them. Widgets are centred on their parent unless given a position, so one added straight
 * to the canvas lies under Middle.
 */
#pragma once

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "support/EngineTest.h"

/// A 720 x 1280 screen with one canvas, on which a canvas unit is a pixel.
class InterfaceTest : public EngineTest {
protected:
    using Vec2 = Engine::Vec2;

    static constexpr Vec2 Middle{360.0f, 640.0f};

    InterfaceTest() {
        Engine::Screen::SetDisplaySize(720, 1280);
        _canvas.Add<Engine::Canvas>();
    }

    // The rectangle is added and sized before T, so T finds it in place. For the default T the
    // same component is returned.
    template <class T = Engine::RectTransform>
    static T& Add(Engine::Node& parent, Engine::Vec2 size = {100.0f, 100.0f}, Engine::Vec2 position = {}) {
        Engine::Node& node = parent.AddChild("Widget");
        node.Add<Engine::RectTransform>().SetSize(size);
        node.GetRect()->SetAnchoredPosition(position);
        return node.GetOrAdd<T>();
    }

    /// The same with a graphic that catches pointers.
    template <class T = Engine::Image>
    static T& AddTarget(Engine::Node& parent, Engine::Vec2 size = {100.0f, 100.0f}, Engine::Vec2 position = {}) {
        auto& image = Add<Engine::Image>(parent, size, position);
        image.SetPointerTarget(true);
        return image.GetNode().template GetOrAdd<T>();
    }

    // Press and release are both reported before the frame runs, so one frame has to handle the
    // two in order.
    static void Tap(Engine::Vec2 pixel) {
        Engine::Input::PointerDown(0, pixel);
        Engine::Input::PointerUp(0, pixel);
        RunFrames();
    }

    Engine::Node& _canvas = Engine::Node::Create("Canvas");
};
