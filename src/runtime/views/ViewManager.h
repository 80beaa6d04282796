#pragma once

#include <array>
#include <typeindex>

#include "foundation/text/TypeName.h"
#include "runtime/views/IViewBase.h"

namespace Engine {
class CanvasScaler;
}

namespace Zentoria::UI {

/// One view as both of the things it is.
struct ViewBase {
    Ref<UIBase> BaseUI;
    Ref<IViewBase> BaseView;
};

/// Makes every view once at start-up and finds it by its type. Asking for one that was not made is an error line.
///
///     ViewManager::ShowView<InfoToastView>({}, std::string("Need More Materials!"), position);
class ViewManager {
public:
    static constexpr std::string_view RESOURCE_PATH = "UI/Views";

    static void Init();
    static void Release();

    /// Makes the view from the template that is named after its type, covering `parent`.
    template <class T>
    static void InitView(Node& parent) {
        InitView(ShortTypeName(typeid(T)), parent);
    }

    template <class T, class... Datas>
    static void ShowView(Callback<> onClose = {}, Datas... datas) {
        static_assert((!std::is_same_v<Datas, const char*> && ...), "Views take text as std::string");
        if (const ViewBase* view = Find(typeid(T))) {
            const std::array<std::any, sizeof...(Datas)> items{std::any(std::move(datas))...};
            view->BaseView->Show(std::move(onClose), ViewArgs(items));
        }
    }

    template <class T>
    static void HideView() {
        if (const ViewBase* view = Find(typeid(T))) {
            view->BaseView->Hide();
        }
    }

    template <class T>
    static T* GetView() {
        const ViewBase* view = Find(typeid(T));
        return view != nullptr ? static_cast<T*>(view->BaseUI.Get()) : nullptr;
    }

    /// Without an error line: for code that may run before the views are made.
    template <class T>
    static bool HasView() {
        return _dictViews.Contains(typeid(T));
    }

    static void HideAll();

    static CanvasScaler& GetCanvasScaler();

private:
    static void InitView(std::string_view typeName, Node& parent);
    static const ViewBase* Find(const std::type_info& type);

    static inline OrderedMap<std::type_index, ViewBase> _dictViews;
};

}  // namespace Zentoria::UI
