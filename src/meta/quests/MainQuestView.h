#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "foundation/progress/ProgressView.h"
#include "runtime/views/IViewBase.h"

namespace Zentoria::ArcadeWorld::Battle {
class LegendaryMonsterView;
}

namespace Zentoria::ForQuest {

/// The story so far: which bosses are beaten and their stones won back. Camera focuses wait while it is open.
/// `Show` takes nothing.
class MainQuestView : public UIBase, public IViewBase {
public:
    void Init() override;
    void Release() override { GetNode().Destroy(); }
    void Show(Callback<> onClose, ViewArgs datas) override;
    void Hide() override;

    void ShowWithMainQuestClearFX(int stoneIndex);
    void ShowStoneAcquireFX(int stoneIndex);

    /// Each of its buttons closes it.
    void OnButtonEvent(Button& /*button*/) override { Hide(); }

    // Set by the template.
    Ref<RectTransform> _rectMain;
    Ref<Button> BTN_BgBlack;
    Ref<Button> BTN_Confirm;
    Ref<Button> BTN_Close;
    Ref<LegendaryMonsterView> _legendaryMonsterView;
    Ref<Wexlon::Common::UI::ProgressView> _stoneProgressView;
    std::vector<Ref<Node>> _stoneAcquireFxList;  ///< By boss; each plays when it is activated.
};

}  // namespace Zentoria::ForQuest
