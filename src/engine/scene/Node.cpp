/*
 * Keeps the tree of nodes and passes on each change of pose, activity or family. The graph stores
 * the nodes, so parents, children and roots are linked by plain pointers. A pose change marks a
 * subtree stale and tells its watchers, while the matrices are computed later by `RefreshWorld`.
 * An activity change first settles the whole subtree, gathering its components on a stack shared
 * by the graph, and then runs their callbacks, which may change the tree again.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneGraph.h"

namespace Engine {

namespace {

/// Component by component; 0 where the divisor is 0.
Vec3 Divide(Vec3 value, Vec3 divisor) {
    // A flattened axis yields 0 here instead of infinity or NaN, which would spread into every
    // pose below it.
    const auto divide = [](float a, float b) { return std::abs(b) > 1e-12f ? a / b : 0.0f; };
    return {divide(value.x, divisor.x), divide(value.y, divisor.y), divide(value.z, divisor.z)};
}

}  // namespace

Node::Node(std::string_view name) : _name(name) {}

Node::~Node() {
    // Last added, first removed: a component may rely on those that were there before it.
    while (!_components.empty()) {
        // Taken out of the list before it dies, so its destructor no longer finds it among the
        // node's components.
        const std::unique_ptr<Component> last = std::move(_components.back());
        _components.pop_back();
    }
}

Node& Node::Create(std::string_view name, Node* parent) {
    Node& node = SceneGraph::Get().Store(std::unique_ptr<Node>(new Node(name)));
    node._parent = parent;
    // `Siblings` picks its list by `_parent`, so the parent must be set first.
    node.Siblings().push_back(&node);
    if (parent != nullptr) {
        node._layer = parent->_layer;
        node._activeInHierarchy = parent->_activeInHierarchy;
        parent->NotifyChildrenChanged();
    }
    return node;
}

Node& Node::AddChild(std::string_view name, Vec3 localPosition) {
    Node& child = Create(name, this);
    child.SetLocalPosition(localPosition);
    return child;
}

std::string Node::Path() const {
    return _parent != nullptr ? _parent->Path() + '/' + _name : _name;
}

void Node::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::Count) {
        Log::Error("[Node.SetLayer] {} is not a layer (\"{}\")", layer, Path());
    } else if (std::exchange(_layer, layer) != layer) {
        // The version also rises when the matrix is recomputed, so comparing this one number
        // reveals both kinds of change.
        ++_version;
        TellWatchers();
    }
}

void Node::SetLayerOfTree(int layer) {
    SetLayer(layer);
    for (Node* child : _children) {
        child->SetLayerOfTree(layer);
    }
}

void Node::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) == active) {
        return;
    }
    // The parent hears of the switch before the activity spreads: its callbacks see the new
    // `_activeSelf` but still the old `_activeInHierarchy`.
    if (_parent != nullptr) {
        _parent->NotifyChildrenChanged();
    }
    RefreshActivity();
}

void Node::Destroy() {
    if (std::exchange(_doomed, true)) {
        return;
    }
    SceneGraph::Get()._doomedNodes.emplace_back(this);
    if (_parent != nullptr) {
        _parent->NotifyChildrenChanged();
    }
}

void Node::SetParent(Node* parent, Pose pose) {
    if (parent == _parent) {
        return;
    }
    // `IsWithin` counts the node itself, so this also refuses a node as its own parent.
    if (parent != nullptr && parent->IsWithin(*this)) {
        Log::Error(R"([Node.SetParent] "{}" cannot hang under its own descendant "{}")", Path(), parent->Path());
        return;
    }
    const bool keepWorld = pose == Pose::KeepWorld;
    // The world pose is read while the old parent is still in place, since these getters climb
    // through `_parent`. A world scale of 2 under a new parent of scale 4 becomes a local scale of
    // 0.5.
    if (keepWorld) {
        const Vec3 position = Position();
        const Quat rotation = Rotation();
        const Vec3 scale = WorldScale();
        _localPosition = parent != nullptr ? parent->InverseTransformPoint(position) : position;
        _localRotation = parent != nullptr ? glm::normalize(glm::conjugate(parent->Rotation()) * rotation) : rotation;
        _localScale = parent != nullptr ? Divide(scale, parent->WorldScale()) : scale;
    }
    // `Siblings` follows `_parent`, so the node leaves the old list before the exchange and enters
    // the new one after it.
    std::erase(Siblings(), this);
    Node* oldParent = std::exchange(_parent, parent);
    Siblings().push_back(this);
    MarkWorldStale();

    NotifyParentChanged(*this, oldParent, keepWorld);
    for (Node* changed : {oldParent, parent}) {
        if (changed != nullptr) {
            changed->NotifyChildrenChanged();
        }
    }
    // Comes last, so `OnEnable` or `OnDisable` runs after the components have heard of the new
    // parent.
    RefreshActivity();
}

void Node::SetSiblingIndex(int index) {
    std::vector<Node*>& siblings = Siblings();
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[index] == this) {
        return;
    }
    // The index is the final place, counted without the node: in A B C D, moving A to 2 leaves B C
    // D and then gives B C A D.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + index, this);
    if (_parent != nullptr) {
        _parent->NotifyChildrenChanged();
    }
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent != nullptr && _parent->IsWithin(ancestor));
}

Node* Node::Find(std::string_view path) const {
    // Takes one name per call: "arm/hand" looks for the child "arm", then asks it for "hand". Only
    // the first child of a name is followed, with no return to a later one of the same name.
    const std::size_t slash = path.find('/');
    const auto child = std::ranges::find(_children, path.substr(0, slash), &Node::_name);
    if (child == _children.end()) {
        return nullptr;
    }
    return slash == std::string_view::npos ? *child : (*child)->Find(path.substr(slash + 1));
}

// Depth first: a child's whole subtree is searched before its next sibling.
Node* Node::FindDescendant(std::string_view name) const {
    for (Node* child : _children) {
        if (Node* found = child->_name == name ? child : child->FindDescendant(name)) {
            return found;
        }
    }
    return nullptr;
}

void Node::SetLocalPosition(Vec3 position) {
    if (_localPosition != position) {
        _localPosition = position;
        MarkWorldStale();
    }
}

void Node::SetLocalRotation(Quat rotation) {
    if (_localRotation != rotation) {
        _localRotation = rotation;
        MarkWorldStale();
    }
}

void Node::SetLocalScale(Vec3 scale) {
    if (_localScale != scale) {
        _localScale = scale;
        MarkWorldStale();
    }
}

// Once the first change has marked the node stale, the other two tell no watcher again unless the
// matrix is refreshed in between.
void Node::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
    SetLocalPosition(position);
    SetLocalRotation(rotation);
    SetLocalScale(scale);
}

Quat Node::Rotation() const {
    return _parent != nullptr ? _parent->Rotation() * _localRotation : _localRotation;
}

Vec3 Node::WorldScale() const {
    return _parent != nullptr ? _parent->WorldScale() * _localScale : _localScale;
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(_parent != nullptr ? _parent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(Quat rotation) {
    // Normalized so that rounding errors do not build up over repeated conversions.
    SetLocalRotation(glm::normalize(_parent != nullptr ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

void Node::LookAt(Vec3 point, Vec3 up) {
    // With the point on the node there is no direction to face, so the rotation is left alone.
    if (const Vec3 direction = point - Position(); !Math::IsZero(direction)) {
        SetRotation(Math::LookRotation(direction, up));
    }
}

// Undoes the transforms from the root down, at each node first the offset, then the rotation, then
// the scale. For an unrotated root at x = 1 with scale 2, world x = 5 becomes (5 - 1) / 2 = 2.
Vec3 Node::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = _parent != nullptr ? _parent->InverseTransformPoint(world) : world;
    return Divide(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

void Node::SendContact(Contact contact, Collider& other) {
    // Goes by index because a callback may add components, and stops as soon as one deactivates
    // the node.
    for (std::size_t i = 0; i < _components.size() && _activeInHierarchy; ++i) {
        Component& component = *_components[i];
        if (contact == Contact::Enter) {
            component.Call(&Component::OnTriggerEnter, other);
        } else if (contact == Contact::Exit) {
            component.Call(&Component::OnTriggerExit, other);
        } else if (component._traits->wantsTriggerStay) {
            component.Call(&Component::OnTriggerStay, other);
        }
    }
}

void Node::Adopt(std::unique_ptr<Component> component, const Component::Traits& traits) {
    Component& added = *_components.emplace_back(std::move(component));
    // Only the address is kept, so the traits must outlive the component. They must be in place
    // before the two calls below, which read them.
    added._traits = &traits;
    _wantsTriggerStay |= traits.wantsTriggerStay;
    // Creation has to come first, since enabling requires `_created`.
    added.CreateIfDue();
    added.EnableOrDisableIfDue();
}

std::vector<Node*>& Node::Siblings() const {
    return _parent != nullptr ? _parent->_children : SceneGraph::Get().roots;
}

// The callbacks may add components and children, so these walks go by index.

void Node::NotifyParentChanged(Node& moved, Node* oldParent, bool keptWorldPose) {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        _components[i]->Call(&Component::OnParentChanged, moved, oldParent, keptWorldPose);
    }
    for (std::size_t i = 0; i < _children.size(); ++i) {
        _children[i]->NotifyParentChanged(moved, oldParent, keptWorldPose);
    }
}

void Node::NotifyChildrenChanged() {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        _components[i]->Call(&Component::OnChildrenChanged);
    }
}

void Node::RefreshActivity() {
    // A node is active only if it is switched on, not held back, and its parent is active; a root
    // needs just the first two.
    const bool active = _activeSelf && !_heldInactive && (_parent == nullptr || _parent->_activeInHierarchy);
    if (active == _activeInHierarchy) {
        return;
    }
    // The whole tree changes before the first callback, which may then change it again.
    std::vector<Component*>& stack = SceneGraph::Get()._activationStack;
    // A callback may start another refresh on the same stack. That one works above this mark and
    // shrinks the stack back to its own start, so the entries here survive.
    const std::size_t first = stack.size();
    SpreadActivity(active, stack);
    if (!active) {
        // All routines of the subtree end before the first `OnDisable` runs.
        for (std::size_t i = first; i < stack.size(); ++i) {
            stack[i]->StopAllRoutines();
        }
    }
    RunActivityCallbacks(first);
}

void Node::SpreadActivity(bool active, std::vector<Component*>& affected) {
    _activeInHierarchy = active;
    for (const auto& component : _components) {
        affected.push_back(component.get());
    }
    for (Node* child : _children) {
        // A child that is switched off or held is passed over with its whole subtree: it was
        // inactive before and stays so whichever way the parent changes.
        if (child->_activeSelf && !child->_heldInactive) {
            child->SpreadActivity(active, affected);
        }
    }
}

void Node::RunActivityCallbacks(std::size_t firstAffected) {
    std::vector<Component*>& stack = SceneGraph::Get()._activationStack;
    // Two passes, so that every due `OnCreate` has run before the first `OnEnable`. Both look at
    // the present state, so a component whose node was switched again by an earlier callback is
    // treated as it now stands. Entries are fetched by index because nested refreshes may
    // reallocate the stack.
    for (std::size_t i = firstAffected; i < stack.size(); ++i) {
        stack[i]->CreateIfDue();
    }
    for (std::size_t i = firstAffected; i < stack.size(); ++i) {
        stack[i]->EnableOrDisableIfDue();
    }
    stack.resize(firstAffected);
}

void Node::TellWatchers() {
    // The next link is read after the call, so a watcher must stay alive and linked until its
    // `OnPoseChanged` returns.
    for (PoseWatcher* watcher = _firstWatcher; watcher != nullptr; watcher = watcher->_nextWatcher) {
        watcher->OnPoseChanged();
    }
}

void Node::MarkWorldStale() {
    // Stopping at a stale node relies on everything below it being stale already. This keeps
    // repeated moves cheap: only the first after a refresh walks the subtree.
    if (!std::exchange(_worldIsStale, true)) {
        TellWatchers();
        for (Node* child : _children) {
            child->MarkWorldStale();
        }
    }
}

void Node::RefreshWorld() const {
    // Asks the parent for its matrix first, so the result rests on an up-to-date chain.
    _localToWorld = _parent != nullptr
                        ? Math::ComposeUnder(_parent->LocalToWorld(), _localPosition, _localRotation, _localScale)
                        : Math::Compose(_localPosition, _localRotation, _localScale);
    _worldIsStale = false;
    ++_version;
}

}  // namespace Engine
