#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/ProgressView.h"
#include "meta/quests/QuestInstance.h"
#include "runtime/views/IViewBase.h"

namespace Zentoria::ForQuest {

/// One quest in full: what it asks and what it pays. `Show` takes a `QuestInstancePtr` and no close callback.
class QuestPopupView : public UIBase, public IViewBase {
public:
    void Init() override;
    void Release() override;
    void Show(Callback<> onClose, ViewArgs datas) override;
    void Hide() override;

    void OnButtonEvent(Button& button) override;

    // Set by the template.
    Ref<RectTransform> _rectMain;
    Ref<Button> BTN_BgBlack;
    Ref<Button> BTN_Confirm;
    Ref<Button> BTN_Close;
    Ref<Image> IMG_QuestIcon_Cond;
    Ref<Image> IMG_QuestIcon_Reward;
    Ref<Text> TMP_Title;
    Ref<Text> TMP_CondCount;
    Ref<Text> TMP_RewardCount;
    Ref<Text> TMP_Content_Title;
    Ref<Text> TMP_Content_Desc;
    Ref<Text> TMP_Confirm;
    Ref<Wexlon::Common::UI::ProgressView> _progressView;
    Ref<Node> _GO_Arrow;
    Ref<Node> _GO_Reward;

private:
    QuestInstancePtr _questInstance;
    int _questID = -1;
    std::int64_t _conditionValue = 10;
    bool _achieved = false;  ///< As it was when the popup opened, which is what the button says.
};

}  // namespace Zentoria::ForQuest
