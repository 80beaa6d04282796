/*
 * Registers the templates that other screens build on: the canvas with its stacked layers, the
 * full-screen touch block, the guide arrow and the price card. The arrow and the card take their
 * looks from the makers in ItemWidgets, so a change there shows here too.
 */
#include "content/views/GameCanvas.h"

#include "content/views/ItemWidgets.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "meta/tutorial/OnBoardingUIArrow.h"
#include "runtime/views/TouchBlockView.h"
#include "runtime/views/UIGroupManager.h"

namespace Zentoria::Content {

namespace {

void BuildLayerGroup(Node& root) {
    kit::ScreenCanvas(root);
    auto& group = root.Add<UILayerGroup>();
    group._canvasScaler = root.GetOrAdd<CanvasScaler>();

    // Siblings draw in the order in which they are made, so the order of these lines is the
    // stacking: a toast covers a full-screen popup, and the touch block lies over both. Moving a
    // line changes what hides what.
    auto layers = kit::Layer(root, "RTF_Root");
    group.RTF_Root = layers;
    group.RTF_BattleEffect = kit::Layer(layers, "RTF_BattleEffect");
    group.RTF_BattleTop = kit::Layer(layers, "RTF_BattleTop");
    group.RTF_Joystick = kit::Layer(layers, "RTF_Joystick");
    group.RTF_LobbyMain = kit::Layer(layers, "RTF_LobbyMain");
    group.RTF_LobbyBottom = kit::Layer(layers, "RTF_LobbyBottom");
    group.RTF_LobbyMiddle = kit::Layer(layers, "RTF_LobbyMiddle");
    group.RTF_LobbyTop = kit::Layer(layers, "RTF_LobbyTop");
    group.RTF_FullScreenPopup = kit::Layer(layers, "RTF_FullScreenPopup");
    group.RTF_ToastPopup = kit::Layer(layers, "RTF_ToastPopup");
    group.RTF_TouchBlock = kit::Layer(layers, "RTF_TouchBlock");
}

void BuildTouchBlock(Node& root) {
    root.Add<TouchBlockView>()._rectMain = kit::Layer(kit::Place(root), "Main").Blocking();
}

void BuildGuideArrow(Node& root) {
    // Without a size the root is a single point, from which the arrow is placed.
    kit::Place(root).Size(0.0f);
    root.Add<OnBoardingUIArrow>()._arrowRotObject = kit::BobbingArrow(root);
}

}  // namespace

void RegisterGameCanvas() {
    Template::Register(UIGroupManager::ORIGIN_PATH, BuildLayerGroup);
    Template::Register("UI/Views/TouchBlockView", BuildTouchBlock);
    Template::Register(OnBoardingManager::UI_ARROW_PATH, BuildGuideArrow);
    Template::Register("UserCurrency/Views/CostForm", [](Node& root) { kit::AsCostForm(root); });
}

}  // namespace Zentoria::Content
