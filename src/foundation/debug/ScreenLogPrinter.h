#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>

#include "foundation/Quillfen.h"

namespace Quillfen::Util {

/// One line of the overlay. Its owner writes `Log` whenever it likes.
struct PrinterHandler {
    const std::string Key;
    std::string Log;
};
using IPrinterHandler = PrinterHandler;

/// Named lines of text, which a developer build draws over the upper left of the screen.
class ScreenLogPrinter {
public:
    static ScreenLogPrinter& Instance();

    /// Makes the overlay in a developer build.
    void Init();
    /// The line of that name, which lasts for the whole run. Lines are drawn in the order of their first request. A
    /// line is found by the 32-bit hash of its name, so two names of one hash share the line of the first.
    IPrinterHandler& GetPrinterHandler(std::string_view key);

    bool UseDebugLogScreen() const { return _useDebugLogScreen; }
    void SetUseDebugLogScreen(bool use);

    void CreatePrinter();
    void DestroyPrinter();

private:
    class Printer;

    ScreenLogPrinter() { Init(); }

    bool _useDebugLogScreen = true;
    std::unordered_map<std::uint32_t, PrinterHandler*> _handlerSet;  ///< Into `_handlers`, whose lines never move.
    std::deque<PrinterHandler> _handlers;
    Ref<Node> _printer;
};

}  // namespace Quillfen::Util
