/*
 * Makes its copies in `Init` and then lends out idle ones without ever growing. Getting a copy
 * does not reserve it: it counts as idle until its `Play` is called.
 */
#include "runtime/pools/FXList.h"

#include "foundation/objects/ObjectUtil.h"

namespace Zentoria::Common {

void FXList::Init() {
    if (!_origin) {
        Log::Error("[FXList - Init] {}'s Origin is null !", GetNode().Name());
        return;
    }
    for (int i = 0; i < _poolingCount; ++i) {
        if (auto* copy = ObjectUtil::Instantiate<FXBase>(_origin, &GetNode())) {
            copy->Init();
            _list.emplace_back(copy);
        }
    }
}

FXBase* FXList::Get() {
    const int count = static_cast<int>(_list.size());
    for (int step = 1; step <= count; ++step) {
        // The search starts after the copy given last and ends with that one: with 3 copies and
        // `_lastIndex` at 1 it tries 2, 0, 1.
        const int index = (_lastIndex + step) % count;
        if (_list[index] && !_list[index]->IsPlaying()) {
            _lastIndex = index;
            return _list[index];
        }
    }
    return nullptr;
}

void FXList::StopAll() {
    for (FXBase* effect : _list) {
        if (effect != nullptr) {
            effect->Stop();
        }
    }
}

}  // namespace Zentoria::Common
