/*
 * Routes the static calls to the one pool that registered itself in `OnCreate`. Lists come in two
 * ways: `Init` takes those the scene placed, and `Update` loads those asked for through `AddFx`.
 * Both end up in `_dict`, where `Get` looks, so a type just requested yields null until the pool's
 * next update.
 */
#include "runtime/pools/FXPool.h"

#include "foundation/objects/ObjectUtil.h"

namespace Zentoria::Common {

FXBase* FXPool::Get(FXType key) {
    FXList* list = _instance ? _instance->_dict.ValueOr(key).Get() : nullptr;
    return list != nullptr ? list->Get() : nullptr;
}

void FXPool::AddFx(FXType type) {
    if (_instance && type != FXType::None && !_instance->_dict.Contains(type) &&
        std::ranges::count(_instance->_reservedAddFxList, type) == 0) {
        _instance->_reservedAddFxList.push_back(type);
    }
}

void FXPool::StopAll() {
    if (!_instance) {
        return;
    }
    for (FXList* list : _instance->_allList) {
        if (list != nullptr) {
            list->StopAll();
        }
    }
}

void FXPool::Init() {
    for (FXList* list : _allList) {
        if (list == nullptr) {
            continue;
        }
        // The node's name decides the type: a list for `Built_Building` has to sit on a node of
        // that name.
        const std::string& name = list->GetNode().Name();
        const std::optional<FXType> type = Enum::Parse<FXType>(name);
        if (!type) {
            Log::Warning("[FXPool - Init] {} is not FXType!", name);
        } else if (!_dict.TryAdd(*type, list)) {
            Log::Warning("[FXPool - Init] {} is already contians!", name);
        } else {
            // Only the first list of a type gets here, so a duplicate makes no copies.
            list->Init();
        }
    }
}

void FXPool::OnCreate() {
    if (_instance) {
        Log::Warning("[FXPool - Awake] FXPool Instance is already exsit !");
        return;
    }
    _instance = this;
    if (_autoInitOnAwake) {
        Init();
    }
}

void FXPool::Update() {
    // Taking the whole queue first means that a type added while a list loads waits for the next
    // update instead of changing the vector being walked.
    for (const FXType type : std::exchange(_reservedAddFxList, {})) {
        if (!_dict.Contains(type)) {
            // A failed load stores null here. The type then counts as known, so `AddFx` ignores it
            // and the load is not tried again.
            _dict.Set(type, GenerateFxList(type));
        }
    }
}

FXList* FXPool::GenerateFxList(FXType type) {
    auto* list = ObjectUtil::LoadAndInstantiate<FXList>(fmt::format("FX/{}", type), &GetNode());
    if (list != nullptr) {
        list->Init();
    } else {
        Log::Error("[FXPool - GenerateFxList] FXList({0}) is not exist !", type);
    }
    return list;
}

}  // namespace Zentoria::Common
