#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

#include "data/save/SaveDataBase.h"

namespace Zentoria::SaveData {

/// Makes and loads the ten save records (see records/), and hands each to its manager. A save of one record writes,
/// as one, every record whose save falls due with it, so that a kill between two writes cannot part a quest from its
/// reward; a record whose save is not due yet keeps its reservation:
///
///     _saveData = SaveDataManager::GetData<SaveData_Quest>();
class SaveDataManager {
public:
    static void Init();
    /// Forgets the records without writing them.
    static void Release();

    /// Null, with a warning, when there is no such record.
    template <std::derived_from<SaveDataBase> T>
    static std::shared_ptr<T> GetData() {
        return std::static_pointer_cast<T>(GetData(typeid(T)));
    }
    static std::shared_ptr<SaveDataBase> GetData(const std::type_info& type);

    /// While set, `SaveAll` writes nothing.
    static bool IsDoNotSave() { return _isDoNotSave; }
    static void SetIsDoNotSave(bool isDoNotSave) { _isDoNotSave = isDoNotSave; }

    /// Writes every record, all or none.
    static void SaveAll();
    /// The callback runs once, after the last record.
    static void ReserveSaveAll(Callback<> onSave = {});
    static void ReserveLoadAll(Callback<> onLoad = {});

    /// Heard right before records are written, when the game stands as the files are about to hold it.
    static inline Event<> OnWriting;

    static void ResetDataAll();
    template <std::derived_from<SaveDataBase> T>
    static void ResetData() {
        ResetData(typeid(T));
    }

private:
    friend class SaveDataBase;
    /// All or none. `isEveryRecord` false writes `caller` and the records whose save is due by the next frame, those
    /// that changed since their last write: the changes of one moment, such as a quest and its reward. A loosy save
    /// keeps its own later frame, as serialising every record for each pickup would cost a fight its allocations.
    static void WriteAll(bool isEveryRecord, const SaveDataBase* caller = nullptr);
    static bool TryRegistData(std::shared_ptr<SaveDataBase> data);
    static void LoadAll();
    static void ResetData(const std::type_info& type);

    static inline bool _isDoNotSave = false;
};

}  // namespace Zentoria::SaveData
