#pragma once

namespace Engine {

class Node;

/// For the systems that mirror thousands of nodes, few of which move: it is told of a change instead of asking.
// NOLINTNEXTLINE(cppcoreguidelines-virtual-class-destructor): -Wnon-virtual-dtor asks for the virtual destructor.
class PoseWatcher {
protected:
    PoseWatcher() = default;
    virtual ~PoseWatcher() = default;

    /// One node at a time. Stop before either of the two is destroyed.
    void StartWatching(Node& node);
    void StopWatching(Node& node);

    /// The node's world pose or layer is changing; this may only make a note. Further changes may go untold until
    /// the node's world pose has been read again.
    virtual void OnPoseChanged() = 0;

private:
    friend class Node;

    PoseWatcher* _nextWatcher = nullptr;
};

}  // namespace Engine
