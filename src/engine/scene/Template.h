#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace Engine {

/// The recipe of an object: a name and a function that builds it on an empty node. While that function runs the node
/// counts as inactive, so every value is set before the first callback. A field that the game copies objects from
/// holds a `TemplatePtr`; live objects are never copied.
class Template {
public:
    using Builder = std::function<void(Node& root)>;

    Template(std::string name, Builder build) : _name(std::move(name)), _build(std::move(build)) {}

    /// A template without a path.
    static std::shared_ptr<Template> Make(std::string name, Builder build);
    /// Makes it loadable as a resource; the last part of the path is its name.
    static void Register(std::string_view path, Builder build);
    /// Null when there is none.
    static std::shared_ptr<Template> Load(std::string_view path);

    const std::string& Name() const { return _name; }

    /// A new instance with the template's name and local pose.
    Node& Instantiate(Node* parent = nullptr) const;
    /// The same at a world pose, which is in place before the first callback.
    Node& Instantiate(Vec3 position, Quat rotation, Node* parent = nullptr) const;

    /// The `T` on the root of a new instance, or null when it has none.
    template <class T>
    T* Instantiate(Node* parent = nullptr) const {
        return Instantiate(parent).Get<T>();
    }

private:
    Node& BuildHeld(Node* parent) const;
    static Node& Release(Node& root);

    std::string _name;
    Builder _build;
};

using TemplatePtr = std::shared_ptr<Template>;

}  // namespace Engine
