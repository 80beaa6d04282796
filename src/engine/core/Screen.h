#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// What the game draws on. Screen coordinates are pixels of the render size, from the lower left.
class Screen {
public:
    /// The size that frames are drawn at before they are scaled into the display.
    static glm::ivec2 Size();
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
    /// Draws at this size, as long as the display keeps its shape. When it changes shape the picture follows it.
    static void SetResolution(int width, int height);

    /// The window's drawable area. The host sets it.
    static glm::ivec2 DisplaySize();
    static void SetDisplaySize(int width, int height);

    /// The part that notches and rounded corners leave free, in screen coordinates.
    static Rect SafeArea();
    /// The host sets it as fractions of the display.
    static void SetSafeFraction(Rect fraction);
};

}  // namespace Engine
