#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "runtime/views/IViewBase.h"

namespace Zentoria::UI {

/// A boss on the map, with its level.
class MinimapBossIcon : public UIBase {
public:
    // Set by the template.
    std::string _enemyKey;
    Ref<Text> TMP_Level;

private:
    void Start() override;
};

/// The picture of the world, north up, with a marker that follows the hunter.
class MinimapPopup : public UIBase {
public:
    /// Its size is that of the ground which `_contentsRect` shows.
    static constexpr Rect WORLD_RECT{{0.0f, 0.0f}, {168.0f, 168.0f}};

    void Init() {}
    void Release() {}
    void Remap(Node& player, Node& center);

    // Set by the template.
    Ref<RectTransform> _contentsRect;
    Ref<RectTransform> RTF_PlayerPoint;  ///< Anchored at the middle of the picture.
    Ref<RectTransform> RTF_Boss;         ///< Holds the boss icons.

private:
    void Update() override;

    Ref<Node> _playerTrans;
    Ref<Node> _worldCenterPoint;
};

/// The full-screen world map. `Show` takes nothing.
class MinimapView : public UIBase, public IViewBase {
public:
    void Init() override;
    void Release() override {}
    void Show(Callback<> onClose, ViewArgs datas) override;
    void Hide() override;
    void OnButtonEvent(Button& button) override;

    void Remap(Node& player, Node& center) { _popup->Remap(player, center); }

    // Set by the template.
    Ref<Button> BTN_Close;
    Ref<RectTransform> _rectMain;
    Ref<MinimapPopup> _popup;
};

}  // namespace Zentoria::UI
