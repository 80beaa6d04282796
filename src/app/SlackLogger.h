#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/BuildSetting.h"
#include "foundation/Quillfen.h"

namespace Quillfen::Core {

/// Reports the errors of developer builds to the team's chat: an alert, then the call site and the device in its
/// thread, then a screenshot. Nothing is posted without a chat address. Main thread only.
class SlackLogger {
public:
    /// An error that contains this word is posted but not marked in the studio's database.
    static constexpr std::string_view UnmarkedWord = "[expected]";

    static void Init();
    static bool IsInited() { return !_additionalDatas.empty(); }

    /// Each stack trace is reported once in a run, and a failed report is not tried again.
    static void Send(const std::string& condition, const std::string& stackTrace);
    /// Marks this build as having had an error.
    static void SendErrorEvent();

    static const std::string& SlackChannelId() { return BuildSetting::SLACK(); }
    static const std::string& SlackUserId() { return BuildSetting::DEVELOPER_ID(); }

    struct Attachment {
        std::string color;
        std::string title;
        std::string text;
    };

private:
    static Routine Co_Send(std::string condition, std::string stackTrace);

    static inline std::vector<std::uint32_t> _reportedHashes;
    static inline std::vector<Attachment> _additionalDatas;
};

}  // namespace Quillfen::Core
