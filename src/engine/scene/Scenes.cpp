/*
 * Offers the scene list of `SceneGraph` to callers, with scenes numbered from 0 in the order of
 * registration. `Load` only records a valid index; the switch happens in
 * `SceneGraph::LoadPendingScene`, and until then the current index and name stay as they were.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneGraph.h"

namespace Engine::Scenes {

void Register(std::string name, Builder build) {
    SceneGraph::Get().scenes.push_back({std::move(name), std::move(build)});
}

void Replace(int index, Builder build) {
    auto& [name, builder] = SceneGraph::Get().scenes.at(index);
    builder = std::move(build);
}

int Count() {
    return static_cast<int>(SceneGraph::Get().scenes.size());
}

bool Load(int index) {
    if (index < 0 || index >= Count()) {
        Log::Error("[Scenes.Load] There is no scene {}", index);
        return false;
    }
    // A later request made before the switch replaces this one.
    SceneGraph::Get().pendingScene = index;
    return true;
}

bool Load(std::string_view name) {
    const auto& scenes = SceneGraph::Get().scenes;
    // Of several scenes with the same name, the first registered is found.
    const auto found = std::ranges::find(scenes, name, &SceneGraph::Scene::name);
    if (found == scenes.end()) {
        Log::Error("[Scenes.Load] There is no scene named \"{}\"", name);
        return false;
    }
    return Load(static_cast<int>(found - scenes.begin()));
}

int CurrentIndex() {
    return SceneGraph::Get().currentScene;
}

std::string_view CurrentName() {
    return CurrentIndex() >= 0 ? std::string_view(SceneGraph::Get().scenes[CurrentIndex()].name) : std::string_view();
}

Event<int>& OnLoaded() {
    return SceneGraph::Get().onSceneLoaded;
}

std::span<Node* const> Roots() {
    return SceneGraph::Get().roots;
}

Node* FindNode(std::string_view name) {
    for (Node* root : Roots()) {
        // Each root's whole tree is searched before the next root, so a deep match under an
        // earlier root wins over a later root of that name.
        if (Node* found = root->Name() == name ? root : root->FindDescendant(name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace Engine::Scenes
