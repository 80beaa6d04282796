#pragma once

#include <string>
#include <string_view>

#include "services/revenue/RevenueRecords.h"

namespace Quillfen::Core::AnalyticsV2 {

/// Posts revenue records to the studio's endpoint, each on a thread of its own, which needs nothing of the logger.
/// A record is dropped after three tries, at quit, and when there is no address.
class Logger {
public:
    /// For the endpoint of the build settings.
    Logger();

    void SetUrl(std::string_view url) { _url = url; }

    void Log(const IaaData& record) const;
    void Log(const IapData& record) const;
    /// A whole envelope.
    void Log(std::string json) const;

private:
    std::string _url;
};

}  // namespace Quillfen::Core::AnalyticsV2
