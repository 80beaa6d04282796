/*
 * Passes each request on to a single view, made from a template at first need. Showing and hiding
 * create it, while the two queries only look and answer false without one.
 */
#include "foundation/loading/SimpleLoading.h"

#include "engine/core/Resources.h"
#include "foundation/loading/SimpleLoadingView.h"
#include "foundation/objects/ObjectUtil.h"

namespace Quillfen::Util::SimpleLoading {

namespace {

Ref<SimpleLoadingView>& View() {
    static Ref<SimpleLoadingView> view;
    return view;
}

}  // namespace

// After a failure the view stays empty, so the next operation tries again and logs again.
void Init() {
    if (View()) {
        return;
    }
    const TemplatePtr origin = Template::Load(SimpleLoadingView::ResourcePath);
    if (!origin) {
        Log::Error("[SimpleLoading.InitView] 뷰 프리팹을 로드하지 못했습니다.");
        return;
    }
    View() = ObjectUtil::Instantiate<SimpleLoadingView>(origin, nullptr);
    if (!View()) {
        Log::Error("[SimpleLoading.InitView] 뷰 생성에 실패했습니다.");
        return;
    }
    View()->GetNode().KeepAcrossScenes();
    const auto settings = Resources::Load<SimpleLoadingSettings>(SettingsPath);
    // This also hides both overlays, so it has to come before the first request reaches the view.
    View()->Init(settings ? *settings : SimpleLoadingSettings());
}

void ShowFullOfScreen(Callback<> doneCallback) {
    Init();
    // Without a view the callback runs at once, so a caller that waits for it is not left hanging.
    View() ? View()->ShowFullOfScreen(std::move(doneCallback)) : doneCallback();
}

void HideFullOfScreen(Callback<> doneCallback) {
    Init();
    View() ? View()->HideFullOfScreen(std::move(doneCallback)) : doneCallback();
}

void ShowPartsOfScreen() {
    Init();
    if (View()) {
        View()->ShowPartsOfScreen();
    }
}

void HidePartsOfScreen() {
    Init();
    if (View()) {
        View()->HidePartsOfScreen();
    }
}

bool IsVisibleFullOfScreen() {
    return View() && View()->IsVisibleFullOfScreen();
}

bool IsVisiblePartsOfScreen() {
    return View() && View()->IsVisiblePartsOfScreen();
}

}  // namespace Quillfen::Util::SimpleLoading
