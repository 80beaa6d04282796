#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

/// Times as the tracking files write them.
namespace Quillfen::Core::TimeText {

/// "2026-01-31"
std::string Day(Engine::DateTime time);

/// A local time and its zone: "2026-01-31T12:00:00.0000000+01:00". Reading drops the zone.
std::string RoundTrip(Engine::DateTime time);
std::optional<Engine::DateTime> ParseRoundTrip(std::string_view text);

/// "01:02:03", or "4.01:02:03" with days.
std::string Span(Engine::TimeSpan span);
std::optional<Engine::TimeSpan> ParseSpan(std::string_view text);

}  // namespace Quillfen::Core::TimeText
