/*
 * Keeps named lines of text in one shared object and redraws them in each late update, through a
 * component on a node that outlasts scene changes. Callers fetch a line by its key and write its
 * text. The component reads the texts afresh each time, so a write needs no notice. Lines are
 * added but never removed, and the pool of texts grows along with them.
 */
#include "foundation/debug/ScreenLogPrinter.h"

#include <array>
#include <limits>

#include "engine/core/Screen.h"
#include "engine/core/Strings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/Host.h"

namespace Quillfen::Util {

namespace {

// Pixels.
constexpr float Margin = 15.0f;
// The box and the pitch of a line scale with the screen, while this size and the margin stay
// fixed.
constexpr float FontSize = 25.0f;
constexpr auto ShadowOffsets = std::to_array<Vec2>({{-2, -2}, {-2, 2}, {2, -2}, {2, 2}});
// Of the screen's size.
constexpr float LinePitch = 0.025f;
// A screen of 1000 by 2000 gives boxes of 100 by 40, placed 50 apart.
constexpr Vec2 LineBox{0.1f, 0.02f};
constexpr std::array Colors{Color::Hex(0xffeb04), Color::Hex(0x00ffff), Color::Hex(0x00ff00),
                            Color::Hex(0xff00ff), Color::White(),       Color::Hex(0x0000ff)};

/// Below a notch, if there is one.
float TopMargin() {
    // With a height of 2000 and a safe area that ends at 1900, the margin is 2000 - 1900 + 15 =
    // 115. The tolerance absorbs rounding in the safe area's floats.
    const auto height = static_cast<float>(Screen::Height());
    const Rect safe = Screen::SafeArea();
    const bool isWhole = std::abs(safe.Height() - height) <= height * 1e-6f;
    return isWhole ? Margin : height - safe.max.y + Margin;
}

}  // namespace

/// Each line is drawn four times in black, shifted a little each way, and then in its colour on top.
class ScreenLogPrinter::Printer final : public Component {
    static constexpr std::size_t DrawsPerLine = ShadowOffsets.size() + 1;

    void LateUpdate() override {
        const Vec2 screen(Screen::Size());
        const float top = TopMargin();
        std::size_t index = 0;
        for (const PrinterHandler& handler : Instance()._handlers) {
            _buffer.assign("[").append(handler.Key).append("] ").append(handler.Log);
            const Vec2 corner{Margin, -(top + screen.y * LinePitch * static_cast<float>(index))};
            for (std::size_t draw = 0; draw < DrawsPerLine; ++draw) {
                // Slots are asked for in rising order without gaps, as `DrawAt` needs.
                Text& text = DrawAt(index * DrawsPerLine + draw, index);
                text.SetText(_buffer);
                RectTransform& rect = text.GetRect();
                // Size and position are set on each pass, so the lines follow a change of the
                // screen's size.
                rect.SetSizeDelta(screen * LineBox);
                rect.SetAnchoredPosition(corner + (draw < ShadowOffsets.size() ? ShadowOffsets[draw] : Vec2()));
            }
            ++index;
        }
    }

    /// The texts are made in drawing order: a line's shadows, then the line.
    Text& DrawAt(std::size_t slot, std::size_t line) {
        // The canvas waits for the first line, so an overlay without lines has none.
        if (!_canvas) {
            _canvas = Node::Create("Lines", &GetNode());
            Canvas& canvas = _canvas->Add<Canvas>();
            canvas.SetOverridesSorting(true);
            canvas.SetSortingOrder(std::numeric_limits<int>::max());
        }
        // The pool grows by one text at a time, so `slot` must not exceed its size.
        if (slot == _draws.size()) {
            Text& text = _canvas->AddChild("Line").Add<Text>();
            RectTransform& rect = text.GetRect();
            rect.SetAnchors(Align::TopLeft, Align::TopLeft);
            rect.SetPivot(Align::TopLeft);
            text.SetAlignment(Align::TopLeft);
            text.SetFontSize(FontSize);
            text.SetWraps(false);
            const bool isShadow = slot % DrawsPerLine < ShadowOffsets.size();
            text.SetColor(isShadow ? Color::Black() : Colors[line % Colors.size()]);
            _draws.emplace_back(text);
        }
        return *_draws[slot];
    }

    Ref<Node> _canvas;
    std::vector<Ref<Text>> _draws;
    std::string _buffer;
};

ScreenLogPrinter& ScreenLogPrinter::Instance() {
    static ScreenLogPrinter instance;
    return instance;
}

// A repeated call is harmless, since `CreatePrinter` keeps a printer that exists.
void ScreenLogPrinter::Init() {
    if (Host::IsDev()) {
        CreatePrinter();
    }
}

IPrinterHandler& ScreenLogPrinter::GetPrinterHandler(std::string_view key) {
    // A new hash gets a null entry here, and the reference lets the next lines fill it in place.
    PrinterHandler*& handler = _handlerSet[Strings::Hash(key)];
    if (handler == nullptr) {
        handler = &_handlers.emplace_back(PrinterHandler{std::string(key), {}});
    }
    return *handler;
}

void ScreenLogPrinter::SetUseDebugLogScreen(bool use) {
    // The flag is stored before the call because `CreatePrinter` reads it. Setting the same value
    // again does nothing.
    if (std::exchange(_useDebugLogScreen, use) != use) {
        use ? CreatePrinter() : DestroyPrinter();
    }
}

void ScreenLogPrinter::CreatePrinter() {
    if (!_printer && _useDebugLogScreen) {
        _printer = Node::Create("DebugScreenPrinter");
        _printer->KeepAcrossScenes();
        _printer->Add<Printer>();
    }
}

void ScreenLogPrinter::DestroyPrinter() {
    if (_printer) {
        _printer->Destroy();
    }
    // Clearing the reference lets `CreatePrinter` build a new overlay, which shows the old lines
    // again because `_handlers` is untouched.
    _printer = nullptr;
}

}  // namespace Quillfen::Util
