#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <boost/describe/class.hpp>

#include "engine/core/DateTime.h"
#include "services/tracking/Guid.h"

namespace Quillfen::Core {

/// Sessions and play time, as the texts of their file (see `TimeText`).
struct SessionData {
    /// The record of a device on which nothing has been played.
    static SessionData New(Engine::DateTime now);

    /// Begins the next session, without time played in it.
    void StartSession(Engine::DateTime now);

    // The texts as values. One that does not parse reads as zero.
    Engine::DateTime SessionStartTimeDateTime() const;
    Engine::DateTime LastSessionEndTimeDateTime() const;
    Engine::TimeSpan ElapsedTimeSpan() const;
    Engine::TimeSpan TodayPlayTimeSpan() const;
    Engine::TimeSpan TotalPlayTimeSpan() const;
    /// Also mends the text.
    Engine::TimeSpan UserTotalPlayTimeSpan();
    Guid SessionIdGuid() const;

    std::string sessionStartTime;
    std::string elapsedTime;
    int sessionCount = 0;   ///< Since the app was first opened today.
    std::string sessionId;  ///< Made with the record and never renewed.
    std::string todayPlayTime;
    std::string totalPlayTime;
    std::string userTotalPlayTime;  ///< Nothing advances it.
    std::string currentDate;        ///< The day that `todayPlayTime` belongs to.
    std::string lastSessionEndTime;
};
BOOST_DESCRIBE_STRUCT(SessionData, (),
                      (sessionStartTime, elapsedTime, sessionCount, sessionId, todayPlayTime, totalPlayTime,
                       userTotalPlayTime, currentDate, lastSessionEndTime))

/// The record's file. Failures are logged.
namespace SessionFileManager {

std::filesystem::path FilePath();
/// None when the file is missing or damaged.
std::optional<SessionData> LoadSessionData();
void SaveSessionData(SessionData record, Engine::TimeSpan sessionDuration);

}  // namespace SessionFileManager
}  // namespace Quillfen::Core
