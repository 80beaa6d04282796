/*
 * Decides when a record is written or read, and keeps its file from being saved over unread. A
 * reservation stores a due frame and a callback, then makes sure that the record's routine runs,
 * which calls `Save` or `Load` when that frame comes. Records in the store hand their saves to
 * `SaveDataManager`; others write alone. No document is produced until a `Load` has succeeded.
 */
#include "data/save/SaveDataBase.h"

#include <algorithm>

#include "data/save/FileSaveUtil.h"
#include "data/save/SaveDataManager.h"
#include "data/save/SaveReader.h"
#include "data/save/SaveWriter.h"

namespace Zentoria::SaveData {

void SaveDataBase::ReserveSave(int waitingFrameCount, Callback<> onSave) {
    _onSave += std::move(onSave);

    const int now = Time::FrameCount();
    const int target = now + std::max(waitingFrameCount, 1);
    // The earlier frame wins, and one already past is replaced. At frame 100 a wait of 600 gives
    // 700; at 200 a wait of 1 pulls that to 201, and another wait of 600 leaves it there.
    if (_nextSaveFrame < now || _nextSaveFrame > target) {
        _nextSaveFrame = target;
    }
    CheckReservation();
}

void SaveDataBase::ReserveLoosySave(Callback<> onSave) {
    ReserveSave(LOOSY_SAVE_WATTING_FRAME_COUNT, std::move(onSave));
}

void SaveDataBase::ReserveLoad(Callback<> onLoad) {
    _onLoad += std::move(onLoad);
    if (_nextLoadFrame != Time::FrameCount()) {
        _nextLoadFrame = Time::FrameCount() + 1;
    }
    CheckReservation();
}

void SaveDataBase::Save() {
    if (_isInStore) {
        SaveDataManager::WriteAll(false, this);
        return;
    }
    if (const std::optional<std::string> document = Document()) {
        if (FileSaveUtil::Save(VersionedName(), *document)) {
            _written = *document;
        }
        TakeSaveCallbacks()();
    }
}

std::optional<std::string> SaveDataBase::Document() const {
    if (!_isLoaded) {
        return std::nullopt;
    }
    SaveWriter node;
    OnSave(node);
    return node.ToString();
}

Event<> SaveDataBase::TakeSaveCallbacks() {
    _nextSaveFrame = NoFrame;
    return std::exchange(_onSave, {});
}

void SaveDataBase::Load() {
    // After a failed read the callbacks stay queued for a load that succeeds, and saving stays
    // blocked.
    _isLoaded = ReadFile();
    _nextLoadFrame = NoFrame;
    if (_isLoaded) {
        std::exchange(_onLoad, {})();
    }
}

void SaveDataBase::Reset() {
    OnReset();
    // With no known content, the next write cannot be skipped as unchanged.
    _written.reset();
    FileSaveUtil::Save(VersionedName(), "");
}

std::string SaveDataBase::VersionedName() const {
    return fmt::format("{0}_{1}", Filename(), SAVEDATA_VERSION);
}

// False when a damaged file is still in its place, where a save would destroy it.
bool SaveDataBase::ReadFile() {
    const std::optional<std::string> text = FileSaveUtil::TryLoad(VersionedName());
    if (!text || text->empty()) {
        // A missing or empty file counts as loaded and leaves the fields as they are.
        return text.has_value();
    }

    try {
        const SaveValue document = SaveValue::Parse(*text);
        OnLoad(SaveReader(document));
        _written = *text;
        return true;
    } catch (const SaveFormatError& error) {
        // `OnLoad` may have thrown halfway, with some fields already replaced.
        RestoreDefaults();
        return FileSaveUtil::SetAside(VersionedName(), error.what());
    }
}

void SaveDataBase::CheckReservation() {
    if (!_owner) {
        Node& node = Node::Create("SaveOwner");
        node.KeepAcrossScenes();
        _owner = &node.Add<SaveOwner>();
    }

    // A save due at 700 keeps the routine until 710; with none pending it ends ten frames from
    // now.
    _finishCheckFrame = std::max(Time::FrameCount(), _nextSaveFrame) + CHECK_RESERVATION_LIFE_CYCLE;
    if (!_co.IsRunning()) {
        _co = _owner->StartRoutine(Co_CheckReservation(shared_from_this()));
    }
}

Routine SaveDataBase::Co_CheckReservation(std::shared_ptr<SaveDataBase> data) {
    const auto isDue = [](int frame) { return frame != NoFrame && frame <= Time::FrameCount(); };

    while (Time::FrameCount() < data->_finishCheckFrame) {
        co_await NextFrame();
        if (isDue(data->_nextSaveFrame)) {
            data->Save();
        }
        // Comes after the save, as a load replaces the fields and would drop changes not yet
        // written.
        if (isDue(data->_nextLoadFrame)) {
            data->Load();
        }
    }
}

}  // namespace Zentoria::SaveData
