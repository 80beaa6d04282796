/*
 * Keeps the installation record in one `Store`, which is made on first use and either loads the
 * file or starts a new record dated now. The functions reach it through `TheStore`, and those that
 * touch its data hold its mutex until they have read or saved.
 */
#include "services/tracking/DeviceInstallationInfo.h"

#include <mutex>

#include "foundation/Quillfen.h"
#include "services/tracking/TimeText.h"
#include "services/tracking/TrackingFile.h"

namespace Quillfen::Core::DeviceInstallationInfo {
namespace {

constexpr std::string_view What = "device installation info";

struct DeviceInstallationInfoData {
    std::string userAcquisitionChannel;
    std::string installationDate;
    std::vector<std::string> accessedDates;

    BOOST_DESCRIBE_CLASS(DeviceInstallationInfoData, (), (userAcquisitionChannel, installationDate, accessedDates), (),
                         ())
};

// The days are counted from this date, so a record without a readable one is refused by throwing.
void RequireDate(const DeviceInstallationInfoData& record) {
    if (!TimeText::ParseRoundTrip(record.installationDate)) {
        throw std::runtime_error("The installation date is missing or malformed");
    }
}

struct Store {
    Store() {
        if (auto stored = TrackingFile::Load<DeviceInstallationInfoData>(FilePath(), What, RequireDate)) {
            data = std::move(*stored);
        } else {
            // Starting afresh leaves the accessed days and the channel empty, and the days count
            // from now.
            data.installationDate = TimeText::RoundTrip(DateTime::Now());
            Save();
        }
        installedAt = TimeText::ParseRoundTrip(data.installationDate).value_or(DateTime());
    }

    // Takes no lock of its own: the other callers hold it already, and the constructor runs before
    // the store can be shared.
    void Save() const { TrackingFile::Save(FilePath(), What, data); }

    std::mutex mutex;  ///< Guards the data and the file.
    DeviceInstallationInfoData data;
    DateTime installedAt;  ///< Never changes.
    DateTime lastCheckedDate = DateTime::Now().Date();
};

Store& TheStore() {
    static Store store;
    return store;
}

}  // namespace

std::filesystem::path FilePath() {
    return Files::DataFolder() / InfoFileName;
}

DateTime InstallationDate() {
    // No lock is needed, as this value is set in the constructor and not written again.
    return TheStore().installedAt;
}

int GetDaysSinceInstallation() {
    Store& store = TheStore();
    const std::scoped_lock lock(store.mutex);
    const DateTime today = DateTime::Now().Date();
    if (today > store.lastCheckedDate) {
        store.lastCheckedDate = today;
        store.Save();
    }
    // Installed on 30 January at 18:00 and asked on 2 February at 09:00, this gives 3. A clock set
    // back to before the installation gives a negative number.
    return (today - store.installedAt.Date()).Days();
}

void RecordAccessDate() {
    Store& store = TheStore();
    const std::scoped_lock lock(store.mutex);
    const std::string today = TimeText::Day(DateTime::Now());
    // The whole list is searched, not just its end, so a clock set back does not enter a day
    // twice.
    if (std::ranges::count(store.data.accessedDates, today) == 0) {
        store.data.accessedDates.push_back(today);
        store.Save();
    }
}

std::vector<std::string> AccessedDates() {
    const std::scoped_lock lock(TheStore().mutex);
    return TheStore().data.accessedDates;
}

int GetActiveDaysCount() {
    // The first day is not counted: three recorded days give 2, and with none recorded the result
    // is -1.
    return static_cast<int>(AccessedDates().size()) - 1;
}

std::string UserAcquisitionChannel() {
    const std::scoped_lock lock(TheStore().mutex);
    return TheStore().data.userAcquisitionChannel;
}

void SetUserAcquisitionChannel(std::string_view channel) {
    Store& store = TheStore();
    const std::scoped_lock lock(store.mutex);
    std::string& stored = store.data.userAcquisitionChannel;
    // "Unknown" may replace an empty value and "ads" may replace that; from then on a further
    // channel is ignored.
    if (stored.empty() || stored == "Unknown") {
        stored = channel;
        store.Save();
    }
}

}  // namespace Quillfen::Core::DeviceInstallationInfo
