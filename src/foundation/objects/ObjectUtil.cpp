/*
 * Builds template instances for the typed helpers in the header and turns a failure into a log
 * entry and a null result. The typed `Instantiate` calls the one here, looks up its component and
 * hands a missing one to `ReportMissing`.
 */
#include "foundation/objects/ObjectUtil.h"

#include "foundation/text/TypeName.h"

namespace Quillfen::Util::ObjectUtil {

Node* Instantiate(const TemplatePtr& prefab, Node* parent, Vec3 pos, Vec3 scale, Quat rot) {
    if (!prefab) {
        Log::Error("[ObjectUtil.Instantiate] 프리팹을 찾을 수 없습니다.");
        return nullptr;
    }
    Node* instance = nullptr;
    try {
        instance = &prefab->Instantiate();
    } catch (...) {
        Log::CurrentException(prefab->Name());
        Log::Error("[ObjectUtil.Instantiate] 오브젝트 생성에 실패했습니다.");
        return nullptr;
    }
    if (parent != nullptr) {
        instance->SetParent(parent, Node::Pose::KeepLocal);
    }
    // Set after the attachment, so the values are read relative to the new parent.
    instance->SetLocalPose(pos, rot, scale);
    return instance;
}

void ReportMissing(const Node* instance, const std::type_info& type) {
    // `Instantiate` has already logged the cause of a null instance; this entry adds the type that
    // was wanted.
    if (instance == nullptr) {
        Log::Error("[ObjectUtil.Instantiate] 오브젝트 생성에 실패했습니다. type: {}", FullTypeName(type));
    } else {
        Log::Error("[ObjectUtil.Instantiate] 해당 컴포넌트를 찾을 수 없습니다. type: {}", FullTypeName(type));
    }
}

void SafeDestroy(const Component* t) {
    if (t != nullptr) {
        t->GetNode().Destroy();
    }
}

void ChangeLayerWithAllChilds(Node* go, int layer) {
    if (go != nullptr) {
        go->SetLayerOfTree(layer);
    }
}

}  // namespace Quillfen::Util::ObjectUtil
