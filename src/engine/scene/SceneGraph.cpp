/*
 * Owns the nodes, switches scenes, runs the start and update callbacks, and carries out
 * destruction. Doomed nodes and components wait in queues until `DestroyDoomed`, which first runs
 * all their callbacks and only then frees them. A scene is built under an inactive scaffold, whose
 * children become roots before their activation callbacks run.
 */
#include "engine/scene/SceneGraph.h"

#include "engine/core/Log.h"
#include "engine/scene/RoutineScheduler.h"

namespace Engine {

SceneGraph& SceneGraph::Get() {
    static SceneGraph& graph = *new SceneGraph;
    return graph;
}

void SceneGraph::LoadPendingScene() {
    if (pendingScene < 0) {
        return;
    }
    for (Node* root : roots) {
        if (!root->_kept) {
            root->Destroy();
        }
    }
    currentScene = pendingScene;
    // Cleared before the callbacks below run, so a load requested from one of them stays pending
    // for the next call.
    pendingScene = -1;
    DestroyDoomed();

    Node& scaffold = Node::Create(scenes[currentScene].name);
    // While the scaffold is inactive, objects can be added under it without coming to life half
    // built.
    scaffold.SetActive(false);
    try {
        scenes[currentScene].build(scaffold);
    } catch (...) {
        Log::CurrentException(fmt::format("Building the scene {}", scaffold.Name()));
    }

    // The objects become roots first, and then come to life in one go, as the children of one node do.
    const std::vector<Node*> objects = std::exchange(scaffold._children, {});
    const std::size_t first = _activationStack.size();
    for (Node* object : objects) {
        object->_parent = nullptr;
        roots.push_back(object);
        if (object->_activeSelf) {
            object->SpreadActivity(true, _activationStack);
        }
    }
    Node::RunActivityCallbacks(first);
    // Its child list was emptied above, so the objects do not go with it.
    scaffold.Destroy();

    try {
        onSceneLoaded(currentScene);
    } catch (...) {
        Log::CurrentException("Scenes::OnLoaded");
    }
}

void SceneGraph::RunStarts() {
    // By index, since a Start may enable more components, which start in this frame too.
    for (std::size_t i = 0; i < _pendingStarts.size(); ++i) {
        if (Component* component = _pendingStarts[i]) {
            component->StartIfDue();
        }
    }
    _pendingStarts.clear();
}

void SceneGraph::RunUpdates() {
    _updates.Run<&Component::Update>();
}

void SceneGraph::RunLateUpdates() {
    _lateUpdates.Run<&Component::LateUpdate>();
}

void SceneGraph::DestroyDoomed() {
    // Callbacks may doom more, so nothing is freed until all of them have run.
    std::size_t disabled = 0;
    std::size_t notified = 0;
    std::size_t components = 0;
    while (notified < _doomedNodes.size() || components < _doomedComponents.size()) {
        // Disabling has priority at every turn: if A and B are doomed and A's callback dooms C,
        // then C is disabled before B is notified.
        if (disabled < _doomedNodes.size()) {
            Node& node = *_doomedNodes[disabled++];
            node._heldInactive = true;
            node.RefreshActivity();
        } else if (notified < _doomedNodes.size()) {
            NotifyDestruction(*_doomedNodes[notified++]);
        } else {
            NotifyDestruction(*_doomedComponents[components++]);
        }
    }

    for (Component* component : _doomedComponents) {
        if (component != nullptr) {
            std::erase_if(component->_node->_components, [=](const auto& each) { return each.get() == component; });
        }
    }
    _doomedComponents.clear();
    for (Node* node : _doomedNodes) {
        // An entry is null when an earlier one has already freed it, as with a child whose parent
        // came first.
        if (node != nullptr) {
            std::erase(node->Siblings(), node);
            Free(*node);
        }
    }
    _doomedNodes.clear();
}

void SceneGraph::DestroyAll() {
    // An object may make another as it goes; one that always does must not keep the app from ending.
    constexpr int mostRounds = 8;
    for (int round = 0; round < mostRounds && !roots.empty(); ++round) {
        // Roots kept across scenes go as well.
        for (Node* root : roots) {
            root->Destroy();
        }
        DestroyDoomed();
    }
}

std::vector<Ref<Component>> SceneGraph::ActiveComponents() {
    std::vector<Ref<Component>> components;
    for (Component* component : Scenes::FindAll<Component>()) {
        if (component->_created) {
            components.emplace_back(component);
        }
    }
    return components;
}

Node& SceneGraph::Store(std::unique_ptr<Node> node) {
    // The node remembers its index so that `Free` can find its owner without a search.
    node->_storageSlot = static_cast<int>(_nodes.size());
    return *_nodes.emplace_back(std::move(node));
}

void SceneGraph::NotifyDestruction(Node& node) {
    for (Component* component : node.GetAllInChildren<Component>(Node::Search::IncludeInactive)) {
        NotifyDestruction(*component);
    }
}

void SceneGraph::NotifyDestruction(Component& component) {
    // A component that is doomed itself and also sits under a doomed node is reached twice but
    // notified once.
    if (std::exchange(component._dying, true)) {
        return;
    }
    RoutineScheduler::Get().StopAllOf(component);
    component.EnableOrDisableIfDue();
    if (component._created) {
        component.Call(&Component::OnDestroy);
    }
}

void SceneGraph::Free(Node& node) {
    while (!node._children.empty()) {
        Node& child = *node._children.back();
        node._children.pop_back();
        Free(child);
    }
    // Read only now, since freeing a child may have moved this node to another slot.
    const int slot = node._storageSlot;
    // The last node fills the gap: with ten nodes, freeing slot 3 moves the one in slot 9 there.
    std::swap(_nodes[slot], _nodes.back());
    _nodes[slot]->_storageSlot = slot;
    // Moved out first, so that the node's destructor runs when `_nodes` is already consistent
    // again.
    const std::unique_ptr<Node> freed = std::move(_nodes.back());
    _nodes.pop_back();
}

}  // namespace Engine
