/*
 * Holds a single view reference, shared by the whole program, which mounting overwrites.
 */
#include "foundation/ui/AssignHelper.h"

namespace Quillfen::UIv2::AssignHelper {

namespace {

constinit Ref<IClickEventable> mountedScript;

}  // namespace

bool MountUI(IClickEventable* script) {
    if (script == nullptr) {
        Log::Error("[Quillfen.UIv2.AssignHelper.MountUI] 뷰 또는 뷰의 오브젝트가 없습니다.");
        return false;
    }
    mountedScript = script;
    return true;
}

void UnmountUI(const IClickEventable* script) {
    // If A is mounted and then B, a late unmounting of A leaves B in place.
    if (mountedScript == script) {
        mountedScript = nullptr;
    }
}

IClickEventable* MountedScript() {
    return mountedScript;
}

}  // namespace Quillfen::UIv2::AssignHelper
