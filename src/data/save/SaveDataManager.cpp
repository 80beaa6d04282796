/*
 * Keeps one record per concrete type and writes them in batches, so that their files agree with
 * each other. `Init` fills the registry, completes an interrupted batch and then loads. `SaveAll`
 * and the save of a single registered record both end in `WriteAll`, which picks the records,
 * hands their documents to `FileSaveUtil::SaveTogether` and then runs the waiting callbacks. The
 * reserving methods only set due frames on the records, whose routines do the rest.
 */
#include "data/save/SaveDataManager.h"

#include <typeindex>
#include <vector>

#include "data/save/FileSaveUtil.h"
#include "data/save/records/SaveData_Ability.h"
#include "data/save/records/SaveData_Building.h"
#include "data/save/records/SaveData_Chest.h"
#include "data/save/records/SaveData_Costume.h"
#include "data/save/records/SaveData_Event.h"
#include "data/save/records/SaveData_OnBoarding.h"
#include "data/save/records/SaveData_Quest.h"
#include "data/save/records/SaveData_UserCurrency.h"
#include "data/save/records/SaveData_Weapon.h"
#include "data/save/records/SaveData_World.h"
#include "foundation/text/TypeName.h"

namespace Zentoria::SaveData {

namespace {

using Registry = OrderedMap<std::type_index, std::shared_ptr<SaveDataBase>>;

Registry& Dict() {
    static Registry _dict;
    return _dict;
}

/// A copy, since a record's callbacks may change the registry.
std::vector<std::shared_ptr<SaveDataBase>> Records() {
    std::vector<std::shared_ptr<SaveDataBase>> records;
    for (const auto& [type, data] : Dict()) {
        records.push_back(data);
    }
    return records;
}

/// A callback for every record, of which the last to run calls `onDone`. Without records that is called at once.
Callback<> AfterEveryRecord(Callback<> onDone) {
    if (Dict().IsEmpty()) {
        onDone();
    }
    // Copies of a callback share one closure, and so one counter.
    return [remaining = Dict().Count(), onDone = std::move(onDone)]() mutable {
        // With ten records the tenth call brings the counter to zero. A record whose load fails
        // holds its callback back, and `onDone` waits with it.
        if (--remaining == 0) {
            onDone();
        }
    };
}

}  // namespace

void SaveDataManager::Init() {
    TryRegistData(std::make_shared<SaveData_UserCurrency>());
    TryRegistData(std::make_shared<SaveData_Weapon>());
    TryRegistData(std::make_shared<SaveData_Building>());
    TryRegistData(std::make_shared<SaveData_World>());
    TryRegistData(std::make_shared<SaveData_OnBoarding>());
    TryRegistData(std::make_shared<SaveData_Ability>());
    TryRegistData(std::make_shared<SaveData_Event>());
    TryRegistData(std::make_shared<SaveData_Quest>());
    TryRegistData(std::make_shared<SaveData_Chest>());
    TryRegistData(std::make_shared<SaveData_Costume>());
    // Comes before any read, as a batch cut short may have left new files beside old ones.
    FileSaveUtil::FinishSaving();
    LoadAll();
}

void SaveDataManager::Release() {
    Dict().Clear();
}

std::shared_ptr<SaveDataBase> SaveDataManager::GetData(const std::type_info& type) {
    std::shared_ptr<SaveDataBase> data = Dict().ValueOr(type);
    if (!data) {
        Log::Warning("[SaveDataManager - OnGetData] {0} is not contained !", ShortTypeName(type));
    }
    return data;
}

void SaveDataManager::SaveAll() {
    if (!_isDoNotSave) {
        WriteAll(true);
    }
}

void SaveDataManager::WriteAll(bool isEveryRecord, const SaveDataBase* caller) {
    // This copy also owns the records that `changed` and `met` point to, should a listener or
    // callback clear the registry.
    const std::vector<std::shared_ptr<SaveDataBase>> records = Records();
    std::vector<std::pair<std::string, std::string>> files;
    std::vector<SaveDataBase*> changed;
    std::vector<SaveDataBase*> met;
    const int nextFrame = Time::FrameCount() + 1;
    for (const auto& data : records) {
        // In a partial write at frame 200, a record due at 201 joins the batch, while one due at
        // 700 stays out unless it is the caller.
        if (!isEveryRecord && data.get() != caller && !data->IsSaveDueBy(nextFrame)) {
            continue;
        }
        // An unchanged record still has its reservation met, though nothing is written for it; one
        // not loaded yet keeps waiting.
        if (data->_isLoaded) {
            met.push_back(data.get());
        }
        if (std::optional<std::string> document = data->Document();
            document && (isEveryRecord || document != data->_written)) {
            files.emplace_back(data->VersionedName(), std::move(*document));
            changed.push_back(data.get());
        }
    }
    // The documents are already made, so what a listener changes here misses this batch.
    if (!files.empty()) {
        OnWriting();
    }
    if (FileSaveUtil::SaveTogether(files)) {
        for (std::size_t index = 0; index < changed.size(); ++index) {
            // Both lists were filled in step, so an index names the same record in each. After a
            // failure `_written` keeps its old value, and the record still counts as changed.
            changed[index]->_written = std::move(files[index].second);
        }
    }

    // Only the records written here have their reservations met: one that is not due yet keeps its frame. The
    // callbacks run once every record is done, as they may reserve the next save.
    std::vector<Event<>> callbacks;
    callbacks.reserve(met.size());
    for (SaveDataBase* data : met) {
        callbacks.push_back(data->TakeSaveCallbacks());
    }
    for (Event<>& onSave : callbacks) {
        onSave();
    }
}

void SaveDataManager::ReserveSaveAll(Callback<> onSave) {
    const Callback<> countDown = AfterEveryRecord(std::move(onSave));
    // All fall due by the next frame, so the first routine to save takes every loaded record into
    // one batch, and the other routines find nothing due.
    for (const auto& data : Records()) {
        data->ReserveSave(1, countDown);
    }
}

void SaveDataManager::ReserveLoadAll(Callback<> onLoad) {
    const Callback<> countDown = AfterEveryRecord(std::move(onLoad));
    for (const auto& data : Records()) {
        data->ReserveLoad(countDown);
    }
}

void SaveDataManager::ResetDataAll() {
    // Each file is emptied by its own write, not as a batch.
    for (const auto& data : Records()) {
        data->Reset();
    }
}

bool SaveDataManager::TryRegistData(std::shared_ptr<SaveDataBase> data) {
    if (!data) {
        Log::Error("[SaveDataManager - OnTryRegistData] Data is null !");
        return false;
    }

    SaveDataBase& record = *data;
    // Through the reference `typeid` gives the concrete class, the key that `GetData<T>` relies on
    // for its static cast.
    const std::type_info& type = typeid(record);
    if (!Dict().TryAdd(type, std::move(data))) {
        Log::Error("[SaveDataManager - OnTryRegistData] {0} is already contains !", ShortTypeName(type));
        return false;
    }
    // From here on the record's `Save` goes through `WriteAll`.
    record._isInStore = true;
    return true;
}

void SaveDataManager::LoadAll() {
    for (const auto& data : Records()) {
        data->Load();
    }
}

void SaveDataManager::ResetData(const std::type_info& type) {
    if (const std::shared_ptr<SaveDataBase> data = Dict().ValueOr(type)) {
        data->Reset();
    } else {
        Log::Error("{}이 없습니다!", ShortTypeName(type));
    }
}

}  // namespace Zentoria::SaveData
