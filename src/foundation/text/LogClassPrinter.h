#pragma once

#include <map>
#include <source_location>
#include <string>
#include <string_view>

#include "foundation/Quillfen.h"

namespace Quillfen::Util {

class LogClassPrinter;

/// Writes the lines of one operation. The tagged forms are information lines: "BEGIN | placement: 3".
class FuncLogPrinter {
public:
    using Site = std::source_location;

    explicit FuncLogPrinter(const LogClassPrinter* parent, std::string_view funcName = {})
        : _parent(parent), _funcName(funcName) {}

    const std::string& FuncName() const { return _funcName; }

    void Log(std::string_view type, std::string_view log, Site site = Site::current()) const;
    void Begin(std::string_view log = {}, Site site = Site::current()) const { Log("BEGIN", log, site); }
    void End(std::string_view log = {}, Site site = Site::current()) const { Log("END", log, site); }
    /// The operation gives up early.
    void Stop(std::string_view log = {}, Site site = Site::current()) const { Log("STOP", log, site); }
    /// A step within the operation.
    void Proc(std::string_view log = {}, Site site = Site::current()) const { Log("PROC", log, site); }
    void Call(std::string_view callFuncName, std::string_view log = {}, Site site = Site::current()) const;
    void Callback(std::string_view callFuncName, std::string_view log = {}, Site site = Site::current()) const;

    // Without a tag.
    void Log(std::string_view log, Site site = Site::current()) const;
    void Warning(std::string_view log, Site site = Site::current()) const;
    void Error(std::string_view log, Site site = Site::current()) const;

private:
    const LogClassPrinter* _parent;
    std::string _funcName;
};

/// A class's own logger. Every line opens with "[Quillfen.Class.Operation] ", so a reader can filter by either.
///
///     static LogClassPrinter printer("Shop", "#afeeee");
///     const FuncLogPrinter& log = printer.GetFuncPrinter("Buy");
///     log.Begin(fmt::format("id: {}", id));
class LogClassPrinter {
public:
    using Site = std::source_location;

    static constexpr std::string_view QuillfenSign = "Quillfen";

    LogClassPrinter(std::string_view className, std::string_view colorHex);
    LogClassPrinter(const LogClassPrinter&) = delete;
    LogClassPrinter& operator=(const LogClassPrinter&) = delete;

    const std::string& ClassName() const { return _className; }
    /// Starts with "#". It is kept for the owner and appears in no line.
    const std::string& ColorHex() const { return _colorHex; }
    bool Enable() const { return _enable; }
    void SetEnable(bool enable) { _enable = enable; }

    void Log(std::string_view funcName, std::string_view log, Site site = Site::current()) const;
    void Warning(std::string_view funcName, std::string_view log, Site site = Site::current()) const;
    void Error(std::string_view funcName, std::string_view log, Site site = Site::current()) const;

    /// The same printer for the same name, for as long as this one lives.
    FuncLogPrinter& GetFuncPrinter(std::string_view funcName);

private:
    void Write(Engine::Log::Level level, std::string_view funcName, std::string_view log, Site site) const;

    std::map<std::string, FuncLogPrinter, std::less<>> _funcPrinterSet;
    std::string _className;
    std::string _colorHex;
    bool _enable = true;
};

}  // namespace Quillfen::Util
