#include "foundation/debug/ScreenLogPrinter.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/ui/Text.h"
#include "foundation/Host.h"

namespace Quillfen::Util {

namespace {

constexpr float Margin = 15.0f;
constexpr float FontSize = 25.0f;
constexpr float ShadowWidth = 2.0f;
constexpr float LinePitch = 0.025f;  ///< Of the screen's height.
constexpr std::array Colors{Color::Hex(0xffeb04), Color::Hex(0x00ffff), Color::Hex(0x00ff00),
                            Color::Hex(0xff00ff), Color::White(),       Color::Hex(0x0000ff)};

}  // namespace

class ScreenLogPrinter::Printer final : public Component {
    void LateUpdate() override {
        const auto height = static_cast<float>(Screen::Height());
        float top = height - Screen::SafeArea().max.y + Margin;
        std::size_t index = 0;
        for (const PrinterHandler& handler : Instance()._handlers) {
            Text& line = LineAt(index++);
            _buffer.assign("[").append(handler.Key).append("] ").append(handler.Log);
            line.SetText(_buffer);
            line.GetRect().SetAnchoredPosition({Margin, -top});
            top += height * LinePitch * static_cast<float>(1 + std::ranges::count(handler.Log, '\n'));
        }
    }

    Text& LineAt(std::size_t index) {
        if (index == _lines.size()) {
            Text& line = CreateOverlayText("Line", &GetNode());
            line.SetFontSize(FontSize);
            line.SetWraps(false);
            line.SetColor(Colors[index % Colors.size()]);
            line.SetOutline(Color::Black(), ShadowWidth);
            _lines.emplace_back(line);
        }
        return *_lines[index];
    }

    std::vector<Ref<Text>> _lines;
    std::string _buffer;
};

ScreenLogPrinter& ScreenLogPrinter::Instance() {
    static ScreenLogPrinter instance;
    return instance;
}

void ScreenLogPrinter::Init() {
    if (Host::IsDev()) {
        CreatePrinter();
    }
}

IPrinterHandler& ScreenLogPrinter::GetPrinterHandler(std::string_view key) {
    const auto found = std::ranges::find(_handlers, key, &PrinterHandler::Key);
    return found != _handlers.end() ? *found : _handlers.emplace_back(PrinterHandler{std::string(key), {}});
}

void ScreenLogPrinter::SetUseDebugLogScreen(bool use) {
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
    _printer = nullptr;
}

}  // namespace Quillfen::Util
