#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scenes.h"
#include "engine/scene/UpdateList.h"

namespace Engine {

/// Owns every node and runs the steps of a frame that concern them. Internal to the engine and its test fixture.
class SceneGraph {
public:
    struct Scene {
        std::string name;
        Scenes::Builder build;
    };

    static SceneGraph& Get();

    void LoadPendingScene();
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void DestroyDoomed();
    void DestroyAll();

    /// The created components of all active nodes, disabled ones too, in tree order.
    static std::vector<Ref<Component>> ActiveComponents();

    std::vector<Node*> roots;
    std::vector<Scene> scenes;
    int currentScene = -1;
    int pendingScene = -1;
    Event<int> onSceneLoaded;

private:
    friend class Component;
    friend class Node;

    Node& Store(std::unique_ptr<Node> node);
    static void NotifyDestruction(Node& node);
    static void NotifyDestruction(Component& component);
    void Free(Node& node);

    std::vector<std::unique_ptr<Node>> _nodes;
    std::vector<Ref<Component>> _pendingStarts;
    UpdateList _updates{&Component::_updateSlot};
    UpdateList _lateUpdates{&Component::_lateUpdateSlot};
    std::vector<Ref<Node>> _doomedNodes;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<Component*> _activationStack;  ///< Nested activations each use its top.
};

}  // namespace Engine
