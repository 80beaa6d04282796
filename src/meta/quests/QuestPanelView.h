#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/LegacyProgressView.h"
#include "meta/quests/QuestInstance.h"
#include "runtime/views/IViewBase.h"

namespace Zentoria::ForQuest {

/// The panel on the main screen that tells what to do next, and pays the reward when it is done.
class QuestPanelView : public UIBase {
public:
    enum class OrderPriority { Top_Priority, Mid_Priority, Bottom_Priority };

    Event<> OnComplete;

    void Init();
    /// Follows that quest's progress until it shows another or hides.
    void Show(const QuestInstancePtr& quest);
    void Hide();

    void RefreshProgression(std::int64_t progression);
    void SetCompleted();

    int QuestID() const { return _questId; }
    bool IsCompleted() const { return _isCompleted; }
    OrderPriority GetOrderPriority() const { return _orderPriority; }
    Vec3 RewardSpreadPos() const { return RTF_RewardSpreadPoint->GetNode().Position(); }

    void OnButtonEvent(Button& button) override;

    // Set by the template.
    Ref<Button> BTN_Progress;
    Ref<Button> BTN_Complete;
    Ref<Node> GO_Frame_Completed;
    Ref<Image> IMG_QuestIcon;
    Ref<Image> IMG_QuestIconCompleted;
    Ref<RectTransform> RTF_RewardSpreadPoint;
    Ref<Text> TMP_Desc;
    Ref<Text> TMP_Completed_Reward;
    Ref<Wexlon::Common::Legacy::ProgressView> _progressView;

private:
    void Follow(const QuestInstancePtr& quest);

    bool _isInit = false;
    bool _isShowing = false;
    bool _isCompleted = false;
    OrderPriority _orderPriority = OrderPriority::Top_Priority;
    int _questId = -1;
    std::int64_t _conditionValue = 10;
    QuestInstancePtr _quest;
};

/// Keeps the newest active quest on the one panel. The story's own quest has a view of its own and is left out.
class QuestPanelViewList : public UIBase, public IViewBase {
public:
    void Init() override;
    void Release() override;

    void AddQuestPanel(const QuestInstancePtr& quest);
    void RemoveQuestPanel(const QuestInstancePtr& quest);

    // Set by the template.
    Ref<Node> _questPanelViewContainer;
    Ref<QuestPanelView> _questPanelView;

private:
    std::vector<QuestInstancePtr> _waiting;  ///< The newest, which is shown, last.
};

}  // namespace Zentoria::ForQuest
