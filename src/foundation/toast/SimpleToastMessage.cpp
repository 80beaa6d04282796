/*
 * Keeps one toast view for the whole program, builds it from the loaded settings on first use, and
 * forwards messages and fonts to it.
 */
#include "foundation/toast/SimpleToastMessage.h"

#include "engine/core/Resources.h"
#include "foundation/objects/ObjectUtil.h"
#include "foundation/toast/SimpleToastMessageView.h"

namespace Quillfen::Util::STM::SimpleToastMessage {

namespace {

constinit bool hasSettings = false;
constinit Ref<SimpleToastMessageView> view;

}  // namespace

void Init() {
    if (hasSettings) {
        return;
    }
    const auto settings = Resources::Load<SimpleToastMessageSettings>(SimpleToastMessageSettings::ResourcePath);
    if (!settings) {
        Log::Error("[SimpleToastMessage.Init] 셋팅 파일을 로드하지 못했습니다.");
        return;
    }
    // Set before the view is made: a prefab that fails to load is not tried again, while settings
    // that fail are retried at the next call.
    hasSettings = true;

    view = ObjectUtil::LoadAndInstantiate<SimpleToastMessageView>(SimpleToastMessageView::ResourcePath, nullptr);
    if (!view) {
        Log::Error("[SimpleToastMessage.Init] 토스트 팝업 프리팹을 로드하지 못했습니다.");
        return;
    }
    // The view is made only once, so its node has to outlive the scene it was made in.
    view->GetNode().KeepAcrossScenes();
    view->Init(settings->PositionOffset(), settings->BgSprite(), settings->BgColor(), settings->FontAsset(),
               settings->FontMaterial());
    view->SetSortingOrder(settings->SortingOrder());
}

void Show(std::string_view message, Callback<> doneCallback) {
    if (message.empty()) {
        return;
    }
    Init();
    // Without a view the message is dropped and its callback does not run.
    if (view) {
        view->Show(message, std::move(doneCallback));
    }
}

void SetFont(std::shared_ptr<Font> fontAsset, const TextMaterial& fontMaterial) {
    Init();
    if (view) {
        view->SetFont(std::move(fontAsset), fontMaterial);
    }
}

}  // namespace Quillfen::Util::STM::SimpleToastMessage
