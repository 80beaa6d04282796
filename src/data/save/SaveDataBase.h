#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Zentoria.h"

namespace Zentoria::SaveData {

class SaveReader;
class SaveWriter;

/// Hosts the routines that wait for reserved saves, for the whole run.
class SaveOwner final : public Component {};

/// One file of the player's progress. Its manager changes the fields and then reserves a save; any number of
/// reservations before the due frame cost one write. Records are always held by `shared_ptr`.
///
/// A damaged file costs only itself: it is kept aside, and its record starts afresh. The records of `SaveDataManager`
/// are written together, so that their files always hold one moment of the game.
class SaveDataBase : public std::enable_shared_from_this<SaveDataBase> {
public:
    /// Part of every file name: files of another version are neither read nor deleted.
    static constexpr int SAVEDATA_VERSION = 23;
    /// Frames for which the check routine outlasts the last due save.
    static constexpr int CHECK_RESERVATION_LIFE_CYCLE = 10;
    static constexpr int LOOSY_SAVE_WATTING_FRAME_COUNT = 600;

    SaveDataBase() = default;
    SaveDataBase(const SaveDataBase&) = delete;
    SaveDataBase& operator=(const SaveDataBase&) = delete;
    virtual ~SaveDataBase() = default;

    /// Saves that many frames from now (the next one at the earliest), unless a save is due sooner.
    /// `onSave` runs after the next save, also after one whose write failed.
    void ReserveSave(int waitingFrameCount = 1, Callback<> onSave = {});
    /// For frequent changes of little urgency.
    void ReserveLoosySave(Callback<> onSave = {});
    void ReserveLoad(Callback<> onLoad = {});

    /// Writes now, with the other records of `SaveDataManager` when it is one of them. Does nothing before the first
    /// load, so that a file is never replaced unread.
    void Save();
    void Load();
    /// Puts the fields to their reset values and empties the file.
    void Reset();

protected:
    virtual std::string_view Filename() const = 0;
    virtual void OnSave(SaveWriter& node) const = 0;
    /// Called only when there is a document. Throws `SaveFormatError` for one that is unreadable.
    virtual void OnLoad(const SaveReader& node) = 0;
    /// Puts every field back to what a new record holds.
    virtual void RestoreDefaults() = 0;
    virtual void OnReset() { RestoreDefaults(); }

private:
    friend class SaveDataManager;
    static constexpr int NoFrame = -1;

    std::string VersionedName() const;
    bool IsSaveDueBy(int frame) const { return _nextSaveFrame != NoFrame && _nextSaveFrame <= frame; }
    /// What the file is to hold; none before the first load.
    std::optional<std::string> Document() const;
    /// After a write of every record, or a failed one: the reservations are met.
    Event<> TakeSaveCallbacks();
    bool ReadFile();
    void CheckReservation();
    static Routine Co_CheckReservation(std::shared_ptr<SaveDataBase> data);

    static inline Ref<SaveOwner> _owner;

    bool _isLoaded = false;
    bool _isInStore = false;
    /// The document that the file is known to hold, so that an unchanged record is not written again.
    std::optional<std::string> _written;
    RoutineHandle _co;
    int _finishCheckFrame = 0;
    int _nextSaveFrame = NoFrame;
    int _nextLoadFrame = NoFrame;
    Event<> _onSave;
    Event<> _onLoad;
};

}  // namespace Zentoria::SaveData
