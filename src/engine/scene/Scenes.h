#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Node.h"

/// The list of scenes and the one that is loaded.
namespace Engine::Scenes {

/// Builds a scene's objects under `root`, as a template does. They become root nodes and are then activated together.
using Builder = std::function<void(Node& root)>;

/// Indexes follow the order of registration, from 0.
void Register(std::string name, Builder build);
/// Gives a registered scene other contents from its next load on.
void Replace(int index, Builder build);
int Count();

/// At the start of the next frame, destroys every root node that is not kept and builds the scene.
/// An unknown scene logs an error and gives false.
bool Load(int index);
bool Load(std::string_view name);

/// -1 and empty before the first load.
int CurrentIndex();
std::string_view CurrentName();

/// Fires with the scene's index after its creation callbacks, before its `Start` calls.
Event<int>& OnLoaded();

/// Every node without a parent, kept ones included.
std::span<Node* const> Roots();
/// The first node of that name anywhere, active or not; or null. A slow walk, as are the two below.
Node* FindNode(std::string_view name);

template <class T>
std::vector<T*> FindAll(Node::Search search = Node::Search::ActiveOnly) {
    std::vector<T*> found;
    for (const Node* root : Roots()) {
        if (root->IsActiveSelf() || search == Node::Search::IncludeInactive) {
            const std::vector<T*> below = root->GetAllInChildren<T>(search);
            found.insert(found.end(), below.begin(), below.end());
        }
    }
    return found;
}

template <class T>
T* FindFirst(Node::Search search = Node::Search::ActiveOnly) {
    const std::vector<T*> found = FindAll<T>(search);
    return found.empty() ? nullptr : found.front();
}

}  // namespace Engine::Scenes
