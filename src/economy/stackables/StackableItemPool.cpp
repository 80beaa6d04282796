/*
 * Creates the one pool object from its template, gives it a list for each kind in `_defaultList`,
 * and passes requests on to those lists. The first `Get` triggers this through `_Instance`.
 * `Release` empties the pool and forgets it, so a later request builds a new one.
 */
#include "economy/stackables/StackableItemPool.h"

#include "economy/stackables/StackableItemHelper.h"
#include "economy/stackables/StackableItemList.h"

namespace Zentoria::ArcadeWorld::Stackable {

namespace {

// The lists are created as children of the pool's node, which is placed this far along x.
constexpr Vec3 OutOfSight{15000.0f, 0.0f, 0.0f};

}  // namespace

void StackableItemPool::Init() {
    if (_instance) {
        Log::Warning("[StackableItemPool - Init] Already initialized !");
        return;
    }
    const TemplatePtr origin = Template::Load(fmt::format("{}/StackableItemPool", SUB_PATH));
    _instance = origin ? origin->Instantiate(OutOfSight, Math::Identity).Get<StackableItemPool>() : nullptr;
    if (!_instance) {
        Log::Error("[StackableItemPool - Init] StackableItemPool's original prefab is null ! !");
        return;
    }
    _instance->OnInit();
}

void StackableItemPool::Release() {
    // The instance is cleared before its contents, so a second call finds null and does nothing.
    if (StackableItemPool* pool = std::exchange(_instance, nullptr)) {
        pool->_defaultList.clear();
        pool->_dict.Clear();
        pool->_stackableIcons.Clear();
    }
}

StackableItemPool* StackableItemPool::_Instance() {
    if (!_instance) {
        Init();
    }
    return _instance;
}

void StackableItemPool::OnDestroy() {
    // Another pool object that is destroyed must not empty the current one.
    if (_instance == this) {
        Release();
    }
}

void StackableItemPool::OnInit() {
    for (const E_StackableItemType type : _defaultList) {
        // A kind whose list can't be made is skipped and the others are still built; `Get` then
        // returns null for it.
        if (StackableItemList* list = CreateList(type)) {
            _dict.Set(type, list);
            _stackableIcons.Set(type, StackableItemHelper::GetItemIcon(type));
        }
    }
}

StackableItemList* StackableItemPool::CreateList(E_StackableItemType type) {
    const auto name = Enum::Name(type);
    if (type == E_StackableItemType::Unknown) {
        Log::Error("[StackableItemPool - GenerateList] {} is invalid !", name);
        return nullptr;
    }
    // The enum name is part of the template's path, so renaming a kind means renaming its template
    // too.
    const TemplatePtr origin = Template::Load(fmt::format("{}/{}", SUB_PATH, name));
    StackableItemList* list = origin ? origin->Instantiate<StackableItemList>(&GetNode()) : nullptr;
    if (list == nullptr) {
        Log::Error("[StackableItemPool - GenerateList] {}'s original prefab is null !", name);
        return nullptr;
    }
    list->Init();
    return list;
}

StackableItemBase* StackableItemPool::OnGet(E_StackableItemType type) {
    StackableItemList* list = _dict.ValueOr(type);
    return list != nullptr ? list->GetItem() : nullptr;
}

}  // namespace Zentoria::ArcadeWorld::Stackable
