#pragma once

#include "engine/ui/RectTransform.h"
#include "runtime/ManagerBase.h"
#include "runtime/views/UILayerGroup.h"

namespace Zentoria::UI {

/// Makes the game's canvas on first use and hands out its layers.
class UIGroupManager final : public ManagerBase<UIGroupManager> {
public:
    static constexpr std::string_view ORIGIN_PATH = "ArcadeWorld/UI/UILayerGroup";

    RectTransform& GetLayerTransform(UILayerType layer) const { return _uiGroupManager->GetLayerTransform(layer); }
    CanvasScaler& GetCanvasScaler() const { return _uiGroupManager->GetCanvasScaler(); }
    void ForceRebuildLayoutImmediate() const;

private:
    bool OnInit() override;
    void OnRelease() override;

    Ref<UILayerGroup> _uiGroupManager;
};

}  // namespace Zentoria::UI
