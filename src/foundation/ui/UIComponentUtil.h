#pragma once

#include <string_view>

#include "foundation/Quillfen.h"
#include "foundation/text/TypeName.h"

/// Looks up the elements of a view by paths such as "Footer/BTN_Close".
namespace Quillfen::UIv2::UIComponentUtil {

/// Null, silently, when the path leads nowhere.
inline Node* FindChild(const Node* self, std::string_view path) {
    if (self == nullptr) {
        Log::Error("[UIv2.UIComponentUtil.FindChild] self 파라메터가 null 입니다.");
        return nullptr;
    }
    return self->Find(path);
}

/// A missing element logs an error; an element without a `T` gives null silently.
template <class T>
T* FindComponent(const Node* self, std::string_view path) {
    const Node* element = FindChild(self, path);
    if (element == nullptr) {
        Log::Error("[UIv2.UIComponentUtil.FindComponent<{}>] 오브젝트를 찾지 못했습니다. path: {}",
                   ShortTypeName(typeid(T)), path);
        return nullptr;
    }
    return element->Get<T>();
}

template <class T>
T* FindComponent(const Component* self, std::string_view path) {
    return FindComponent<T>(self != nullptr ? &self->GetNode() : nullptr, path);
}

}  // namespace Quillfen::UIv2::UIComponentUtil
