/*
 * Holds the display size, the render size and the scale between them, so that a chosen resolution
 * keeps its proportion when the display changes. Sizes are at least 1 on each axis, which keeps
 * the division off zero.
 */
#include "engine/core/Screen.h"

namespace Engine {

namespace {

glm::ivec2 displaySize{720, 1280};
glm::ivec2 renderSize = displaySize;
Vec2 renderScale{1.0f, 1.0f};  ///< Render pixels per display pixel.
Rect safeFraction{{0.0f, 0.0f}, {1.0f, 1.0f}};

}  // namespace

glm::ivec2 Screen::Size() {
    return renderSize;
}

void Screen::SetResolution(int width, int height) {
    renderSize = glm::max(glm::ivec2(width, height), 1);
    renderScale = Vec2(renderSize) / Vec2(displaySize);
}

glm::ivec2 Screen::DisplaySize() {
    return displaySize;
}

void Screen::SetDisplaySize(int width, int height) {
    displaySize = glm::max(glm::ivec2(width, height), 1);
    // With a scale of 0.5, a display of 1000x1500 is drawn at 500x750.
    renderSize = glm::max(glm::ivec2(glm::round(Vec2(displaySize) * renderScale)), 1);
}

Rect Screen::SafeArea() {
    return {safeFraction.min * Vec2(renderSize), safeFraction.max * Vec2(renderSize)};
}

void Screen::SetSafeFraction(Rect fraction) {
    safeFraction = fraction;
}

}  // namespace Engine
