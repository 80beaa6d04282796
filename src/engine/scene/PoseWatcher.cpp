/*
 * Keeps a node's watchers in a linked list that runs through the watchers themselves, so watching
 * allocates nothing; stopping one that is not listed changes nothing.
 */
#include "engine/scene/PoseWatcher.h"

#include <utility>

#include "engine/scene/Node.h"

namespace Engine {

void PoseWatcher::StartWatching(Node& node) {
    _nextWatcher = std::exchange(node._firstWatcher, this);
}

void PoseWatcher::StopWatching(Node& node) {
    for (PoseWatcher** link = &node._firstWatcher; *link != nullptr; link = &(*link)->_nextWatcher) {
        if (*link == this) {
            *link = _nextWatcher;
            return;
        }
    }
}

}  // namespace Engine
