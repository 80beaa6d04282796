#pragma once

#include <string_view>

#include "engine/core/Math.h"

/// Fingers and typing. A host queues what happens; the frame's pointer step hands it to the widgets in order.
/// Positions are screen pixels (see `Screen`) from the lower left.
namespace Engine::Input {

enum class Key { Backspace, Enter };

// For hosts. Any number tells one finger from another; the mouse is a finger too.

void PointerDown(int pointerId, Vec2 position);
/// Ignored for a pointer that is not down.
void PointerMove(int pointerId, Vec2 position);
void PointerUp(int pointerId, Vec2 position);
/// Lifts every finger without a click.
void LoseFocus();
/// UTF-8, for the input field that is being edited.
void TypeText(std::string_view text);
void PressKey(Key key);
/// True while an input field is being edited: the time to show a keyboard.
bool WantsText();

// For the game. The primary pointer is the finger that has been down longest.

int FingerCount();
bool IsPointerHeld();
/// Where the primary pointer is, or was last.
Vec2 PointerPosition();
/// Whether that letter was typed in this frame, outside any input field.
bool WasTyped(char letter);

/// The frame's pointer step. While the app is paused it serves only the canvases that work then.
void Dispatch();

}  // namespace Engine::Input
