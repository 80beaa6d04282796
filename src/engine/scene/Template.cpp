/*
 * Builds an instance in three steps: the root is created and held inactive, the builder fills it,
 * and the release lets it become active. The variant with a pose moves the root between the last
 * two steps. Registration hands the resource system a function that makes the template, and
 * loading asks for it by the same path.
 */
#include "engine/scene/Template.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace Engine {

TemplatePtr Template::Make(std::string name, Builder build) {
    return std::make_shared<Template>(std::move(name), std::move(build));
}

void Template::Register(std::string_view path, Builder build) {
    // Without a slash the search gives `npos`, which wraps to 0 when 1 is added, so the whole path
    // becomes the name.
    std::string name(path.substr(path.find_last_of('/') + 1));
    Resources::Register<Template>(path,
                                  [name = std::move(name), build = std::move(build)] { return Make(name, build); });
}

TemplatePtr Template::Load(std::string_view path) {
    return Resources::Load<Template>(path);
}

Node& Template::Instantiate(Node* parent) const {
    return Release(BuildHeld(parent));
}

Node& Template::Instantiate(Vec3 position, Quat rotation, Node* parent) const {
    Node& root = BuildHeld(parent);
    root.SetPosition(position);
    root.SetRotation(rotation);
    return Release(root);
}

Node& Template::BuildHeld(Node* parent) const {
    Node& root = Node::Create(_name, parent);
    root._heldInactive = true;
    root._activeInHierarchy = false;
    root._layer = 0;  // An instance is the same wherever it is made.
    // A builder that throws is logged, and the partly built root is still returned and released.
    try {
        _build(root);
    } catch (...) {
        Log::CurrentException(fmt::format("Building the template {}", _name));
    }
    return root;
}

Node& Template::Release(Node& root) {
    root._heldInactive = false;
    root.RefreshActivity();
    return root;
}

}  // namespace Engine
