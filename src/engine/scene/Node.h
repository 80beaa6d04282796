#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/PoseWatcher.h"

namespace Engine {

class RectTransform;

/// An object of the scene: a name, a transform, components and children. The scene owns it.
/// Everything here may be called inside any callback, and on inactive nodes.
class Node final : public Object {
public:
    enum class Pose { KeepWorld, KeepLocal };
    enum class Search { ActiveOnly, IncludeInactive };

    /// A new, active node at its parent's origin, on its parent's layer.
    static Node& Create(std::string_view name, Node* parent = nullptr);
    Node& AddChild(std::string_view name, Vec3 localPosition = {});
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string_view name) { _name = name; }
    /// "Root/Child/Name", for messages.
    std::string Path() const;

    /// The physics and drawing layer (see `Layers`).
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    void SetLayerOfTree(int layer);

    /// Its own flag, whatever its ancestors say.
    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    /// Creation, enable and disable callbacks run inside this call.
    void SetActive(bool active);

    /// Destroys the node and its children at the end of the frame.
    void Destroy();
    /// True from `Destroy` on this very node.
    bool IsDoomed() const { return _doomed; }
    /// Lets a root node, and its routines, survive scene loads.
    void KeepAcrossScenes() { _kept = true; }

    // Hierarchy

    Node* Parent() const { return _parent; }
    /// Makes it the last child; null makes it a root. A cycle logs an error and changes nothing.
    void SetParent(Node* parent, Pose pose = Pose::KeepWorld);
    /// In sibling order. Copy it before a walk that adds or moves children.
    std::span<Node* const> Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(index); }
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    /// True for the node itself too.
    bool IsWithin(const Node& ancestor) const;
    /// The node at "Child/Grandchild", or null.
    Node* Find(std::string_view path) const;
    /// The first node of that name at any depth below, or null.
    Node* FindDescendant(std::string_view name) const;

    // Components. `T` may be a base class or an interface; a search gives null when there is none.

    /// On an active node the component is created and enabled inside this call.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        static constexpr Component::Traits traits = Component::TraitsOf<T>();
        Component::_nodeOfNext = this;
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        Adopt(std::move(owned), traits);
        return component;
    }

    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* present = Get<T>();
        return present != nullptr ? *present : Add<T>();
    }

    /// From this node upward.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found != nullptr || _parent == nullptr ? found : _parent->GetInParents<T>();
    }

    /// From this node downward, depth first. `ActiveOnly` skips the children whose own flag is off.
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const {
        T* found = Get<T>();
        for (auto child = _children.begin(); found == nullptr && child != _children.end(); ++child) {
            if ((*child)->_activeSelf || search == Search::IncludeInactive) {
                found = (*child)->GetInChildren<T>(search);
            }
        }
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        Collect(found, search);
        return found;
    }

    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    /// Its rectangle when it belongs to the interface, without a search; otherwise null.
    RectTransform* GetRect() const { return _rect; }

    // Transform

    const Vec3& LocalPosition() const { return _localPosition; }
    const Quat& LocalRotation() const { return _localRotation; }
    const Vec3& LocalScale() const { return _localScale; }
    Vec3 LocalEulerAngles() const { return Math::EulerAngles(_localRotation); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Math::Euler(degrees)); }
    void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale);

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return Math::EulerAngles(Rotation()); }
    /// The product of the scales down to here: exact unless a rotated node hangs under an uneven scale.
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * Math::Forward; }
    Vec3 Right() const { return Rotation() * Math::Right; }
    Vec3 Up() const { return Rotation() * Math::Up; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Math::Euler(degrees)); }
    void SetForward(Vec3 direction) { SetRotation(Math::LookRotation(direction)); }
    /// Does nothing when it stands on the point.
    void LookAt(Vec3 point, Vec3 up = Math::Up);

    /// Asks for the memory that drawing reads, ahead of a walk that will come to this node.
    void Prefetch() const {
        __builtin_prefetch(&_localToWorld);
        __builtin_prefetch(&_layer);
    }

    const Mat4& LocalToWorld() const {
        if (_worldIsStale) {
            RefreshWorld();
        }
        return _localToWorld;
    }
    Vec3 TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1.0f)); }
    /// An axis of scale 0 gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// Differs from its earlier value whenever the world pose or the layer may have changed; systems that mirror a
    /// node compare it to skip those that stand still.
    std::uint32_t Version() const {
        LocalToWorld();
        return _version;
    }

    // For the physics step

    enum class Contact { Enter, Stay, Exit };
    /// Calls the trigger callback of every component, disabled ones too, for as long as the node stays active.
    void SendContact(Contact contact, Collider& other);
    bool WantsTriggerStay() const { return _wantsTriggerStay; }

private:
    friend class Component;
    friend class PoseWatcher;
    friend class RectTransform;
    friend class SceneGraph;
    friend class Template;

    explicit Node(std::string_view name);

    template <class T>
    void Collect(std::vector<T*>& found, Search search) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                found.push_back(match);
            }
        }
        for (const Node* child : _children) {
            if (child->_activeSelf || search == Search::IncludeInactive) {
                child->Collect(found, search);
            }
        }
    }

    void Adopt(std::unique_ptr<Component> component, const Component::Traits& traits);
    std::vector<Node*>& Siblings() const;
    void NotifyParentChanged(Node& moved, Node* oldParent, bool keptWorldPose);
    void NotifyChildrenChanged();
    void RefreshActivity();
    void SpreadActivity(bool active, std::vector<Component*>& affected);
    static void RunActivityCallbacks(std::size_t firstAffected);
    void TellWatchers();
    void MarkWorldStale();
    void RefreshWorld() const;

    Vec3 _localPosition;
    Quat _localRotation = Math::Identity;
    Vec3 _localScale = Math::One;
    mutable Mat4 _localToWorld;
    mutable std::uint32_t _version = 0;
    mutable bool _worldIsStale = true;  ///< When set, it is set on all descendants too.

    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _heldInactive = false;  ///< While its template builds it and while it is being destroyed.
    bool _doomed = false;
    bool _kept = false;
    bool _wantsTriggerStay = false;
    int _layer = 0;
    int _storageSlot = -1;

    Node* _parent = nullptr;
    RectTransform* _rect = nullptr;
    PoseWatcher* _firstWatcher = nullptr;
    std::vector<Node*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _name;
};

}  // namespace Engine
