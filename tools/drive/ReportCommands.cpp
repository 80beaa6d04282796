#include <nlohmann/json.hpp>

#include "drive/Session.h"
#include "drive/Widgets.h"
#include "engine/core/Device.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Zentoria::Drive {

namespace {

double Rounded(double value) {
    return std::round(value * 1000.0) / 1000.0;
}

void ReportState(Session& session, const Arguments&, Json& answer) {
    answer["seconds"] = Rounded(session.Seconds());
    answer["errors"] = Log::ErrorCount();
}

/// The rectangle is [x, y, width, height].
Json Describe(const Node& node, std::string_view kind) {
    const Rect area = Interface::VisibleScreenRect(node);
    return {{"name", node.Name()},
            {"kind", kind},
            {"rect",
             {Math::RoundToInt(area.min.x), Math::RoundToInt(area.min.y), Math::RoundToInt(area.Width()),
              Math::RoundToInt(area.Height())}}};
}

void ReportWidgets(Session&, const Arguments&, Json& answer) {
    Json& widgets = answer["widgets"] = Json::array();
    for (const RectTransform* rect : Scenes::FindAll<RectTransform>()) {
        const Node& node = rect->GetNode();
        if (!Interface::IsVisible(node)) {
            continue;
        }
        if (const auto* button = node.Get<Selectable>(); button != nullptr && button->IsEnabled()) {
            Json& widget = widgets.emplace_back(Describe(node, "button"));
            widget["enabled"] = button->AcceptsInput();
            widget["covered"] = !Widgets::PressPoint(node);
        }
        if (const auto* text = node.Get<Text>();
            text != nullptr && text->IsEnabled() && text->GetColor().a > 0.0f && !text->GetText().empty()) {
            widgets.emplace_back(Describe(node, "text"))["text"] = text->GetText();
        }
    }
}

void ReportStats(Session& session, const Arguments&, Json& answer) {
    constexpr double bytesPerMegabyte = 1024.0 * 1024.0;
    const FrameStats stats = session.TakeStats();
    const RenderFrame::Cost cost = session.GatherFrame().GetCost();
    answer["frames"] = stats.Frames();
    answer["frame_ms_mean"] = Rounded(stats.MeanMilliseconds());
    answer["frame_ms_p99"] = Rounded(stats.PercentileMilliseconds(0.99));
    answer["allocations_per_frame"] = Rounded(stats.AllocationsPerFrame());
    answer["draw_calls"] = cost.drawCalls;
    answer["triangles"] = cost.triangles;
    answer["rss_mb"] = Rounded(static_cast<double>(Device::Current().MemoryInUse().residentBytes) / bytesPerMegabyte);
}

constexpr Command Commands[] = {
    {"state", "", 0, 0, ReportState},
    {"ui", "", 0, 0, ReportWidgets},
    {"stats", "", 0, 0, ReportStats},
};

}  // namespace

std::span<const Command> ReportCommands() {
    return Commands;
}

}  // namespace Zentoria::Drive
