#pragma once

#include <string_view>
#include <typeinfo>

#include "foundation/objects/PrefabLoader.h"

/// Placed instances of templates. An instance is made at the top of the scene, so its creation callbacks run at once
/// even when the parent is inactive; then it is attached and given the local pose.
namespace Quillfen::Util::ObjectUtil {

/// Logs an error and gives null when there is no template or building it fails.
Node* Instantiate(const TemplatePtr& prefab, Node* parent, Vec3 pos = Math::Zero, Vec3 scale = Math::One,
                  Quat rot = Math::Identity);

/// The error for an instance, or the lack of one, that has no component of this type.
void ReportMissing(const Node* instance, const std::type_info& type);

/// The `T` on the instance's root. An instance without one is reported and stays in the scene.
template <class T>
T* Instantiate(const TemplatePtr& prefab, Node* parent, Vec3 pos = Math::Zero, Vec3 scale = Math::One,
               Quat rot = Math::Identity) {
    const Node* instance = Instantiate(prefab, parent, pos, scale, rot);
    T* component = instance != nullptr ? instance->Get<T>() : nullptr;
    if (component == nullptr) {
        ReportMissing(instance, typeid(T));
    }
    return component;
}

/// Null, silently, when the path holds no template.
template <class T>
T* LoadAndInstantiate(std::string_view path, Node* parent, Vec3 pos = Math::Zero, Vec3 scale = Math::One,
                      Quat rot = Math::Identity) {
    const TemplatePtr prefab = Template::Load(path);
    return prefab ? Instantiate<T>(prefab, parent, pos, scale, rot) : nullptr;
}

/// From the template that the `PrefabLoader` has under this key.
template <class T>
T* LoadAndInstantiate(int key, Node* parent, Vec3 pos = Math::Zero, Vec3 scale = Math::One, Quat rot = Math::Identity) {
    const TemplatePtr prefab = PrefabLoader::Instance().GetPrefab<T>(key);
    return prefab ? Instantiate<T>(prefab, parent, pos, scale, rot) : nullptr;
}

// Both take null.
/// Destroys the component's whole node.
void SafeDestroy(const Component* t);
void ChangeLayerWithAllChilds(Node* go, int layer);

}  // namespace Quillfen::Util::ObjectUtil
