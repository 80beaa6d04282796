#include "foundation/text/LogClassPrinter.h"

namespace Quillfen::Util {

using Level = Engine::Log::Level;

void FuncLogPrinter::Log(std::string_view type, std::string_view log, Site site) const {
    Log(log.empty() ? std::string(type) : fmt::format("{} | {}", type, log), site);
}

void FuncLogPrinter::Call(std::string_view callFuncName, std::string_view log, Site site) const {
    Log(fmt::format("CALL | {}", callFuncName), log, site);
}

void FuncLogPrinter::Callback(std::string_view callFuncName, std::string_view log, Site site) const {
    Log(fmt::format("CALLBACK | {}", callFuncName), log, site);
}

void FuncLogPrinter::Log(std::string_view log, Site site) const {
    if (_parent != nullptr) {
        _parent->Log(_funcName, log, site);
    }
}

void FuncLogPrinter::Warning(std::string_view log, Site site) const {
    if (_parent != nullptr) {
        _parent->Warning(_funcName, log, site);
    }
}

void FuncLogPrinter::Error(std::string_view log, Site site) const {
    if (_parent != nullptr) {
        _parent->Error(_funcName, log, site);
    }
}

LogClassPrinter::LogClassPrinter(std::string_view className, std::string_view colorHex)
    : _className(className), _colorHex(fmt::format("{}{}", colorHex.starts_with('#') ? "" : "#", colorHex)) {}

void LogClassPrinter::Log(std::string_view funcName, std::string_view log, Site site) const {
    Write(Level::Info, funcName, log, site);
}

void LogClassPrinter::Warning(std::string_view funcName, std::string_view log, Site site) const {
    Write(Level::Warning, funcName, log, site);
}

void LogClassPrinter::Error(std::string_view funcName, std::string_view log, Site site) const {
    Write(Level::Error, funcName, log, site);
}

FuncLogPrinter& LogClassPrinter::GetFuncPrinter(std::string_view funcName) {
    const auto known = _funcPrinterSet.find(funcName);
    if (known != _funcPrinterSet.end()) {
        return known->second;
    }
    return _funcPrinterSet.try_emplace(std::string(funcName), this, funcName).first->second;
}

void LogClassPrinter::Write(Level level, std::string_view funcName, std::string_view log, Site site) const {
    if (_enable && Engine::Log::IsEnabled(level)) {
        Engine::Log::Write(level, fmt::format("[{}.{}.{}] {}", QuillfenSign, _className, funcName, log), site);
    }
}

}  // namespace Quillfen::Util
