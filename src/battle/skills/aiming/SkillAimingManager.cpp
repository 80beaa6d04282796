/*
 * Keeps one pool of markers for each aiming type that has a template, under a parent node that
 * survives scene changes. `Init` builds the pools, and `ShowAimingView` takes a marker out, places
 * it, sizes it and starts its life time. The marker goes back by itself through `ReturnPool`. All
 * of this rests on one static state, which is created on first use.
 */
#include "battle/skills/aiming/SkillAimingManager.h"

#include <map>

#include "foundation/objects/ObjectPool.h"

namespace Zentoria::ArcadeWorld::Battle {

namespace {

constexpr int MarkersPerType = 10;

struct Markers {
    bool _isInit = false;
    Ref<Node> _TF_poolParent;
    std::map<E_SkillAimingType, ObjectPool<SkillAimingViewBase>> _skillAimingViewPoolDict;
};

Markers& State() {
    static Markers markers;
    return markers;
}

}  // namespace

void SkillAimingManager::Init() {
    Markers& state = State();
    // Without this test a second call would create another parent node while the pools stay with
    // the first.
    if (state._isInit) {
        return;
    }
    Node& parent = Node::Create("SkillAimingViewPool");
    parent.KeepAcrossScenes();
    state._TF_poolParent = parent;
    for (const auto& [type, path] : {std::pair(E_SkillAimingType::Circle, PATH_SKILLAIMINGVIEW_CIRCLE),
                                     std::pair(E_SkillAimingType::Straight, PATH_SKILLAIMINGVIEW_STRAIGHT)}) {
        state._skillAimingViewPoolDict.try_emplace(type, Template::Load(path), &parent, MarkersPerType);
    }
    state._isInit = true;
}

void SkillAimingManager::Release() {
    Markers& state = State();
    // Once this is cleared, `ShowAimingView` gives out nothing, and a later `Init` builds
    // everything anew.
    state._isInit = false;
    if (state._TF_poolParent) {
        state._TF_poolParent->Destroy();
    }
    state._skillAimingViewPoolDict.clear();
}

SkillAimingViewBase* SkillAimingManager::ShowAimingView(E_SkillAimingType type,
                                                        const SkillAimingStatus& initAimingStatus, float width,
                                                        float height, float lifeTime, Node* tf_Parent) {
    Markers& state = State();
    if (!state._isInit) {
        Log::Error("[SkillAimingManager - CreateAimingView] 초기화 되지 않았습니다. Init 을 부르고 참조해 주세요!");
        return nullptr;
    }
    const auto pool = state._skillAimingViewPoolDict.find(type);
    // `Unknown` ends here, since `Init` makes no pool for it.
    if (pool == state._skillAimingViewPoolDict.end()) {
        Log::Error("[{0} - {1}] _skillAimingViewPoolDict로 부터 타입에 해당하는 풀을 찾지 못함! (type={2})",
                   "SkillAimingManager", "ShowAimingView", type);
        return nullptr;
    }
    SkillAimingViewBase* marker = pool->second.Get(true);
    // The parent is changed before the marker is placed, so the position and direction set next
    // stand whatever the move did to them.
    if (tf_Parent != nullptr) {
        marker->GetNode().SetParent(tf_Parent);
    }
    marker->BeginSkillAiming(initAimingStatus);
    marker->SetWidth(width);
    marker->SetHeight(height);
    marker->StartLifeTime(lifeTime);
    return marker;
}

}  // namespace Zentoria::ArcadeWorld::Battle
