#include "economy/buildings/BuildingBase.h"
#include "economy/buildings/BuildingInteractionForm.h"
#include "economy/buildings/BuildingUpgradeView.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"
#include "engine/ui/RectTransform.h"
#include "meta/tutorial/OnBoardingFieldArrow.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "meta/tutorial/OnBoardingUIArrow.h"
#include "meta/tutorial/OnboardingArrow.h"
#include "play/PlayTest.h"
#include "runtime/camera/CameraManager.h"
#include "runtime/views/ViewManager.h"
#include "world/characters/player/Player.h"
#include "world/world/WorldManager.h"

namespace Zentoria {
namespace {

using GuideArrowTest = PlayTest;

Rect ScreenRectOf(const Node& node) {
    return Interface::VisibleScreenRect(node);
}

// The menu's lessons come while the cargo bar stands just above the buttons.
TEST_F(GuideArrowTest, OnTheMenuItLeavesTheCargoBarReadable) {
    Launch();
    for (const int quest : {5, 10}) {
        Do(fmt::format("play quest {}", quest));
        Wait(1.0);
        ASSERT_TRUE(Shows("背包"));
        EXPECT_THAT(TextsUnderArrow(), testing::IsEmpty()) << "at quest " << quest;
    }
}

// The camera looks at the slimes when their quest begins, with the hunter below the screen's edge. `Show` shows the
// arrow that leads him whatever the camera sees.
TEST_F(GuideArrowTest, TheArrowThatLeadsTheHunterStaysShownWhileTheCameraLooksAway) {
    Launch();
    Do("play quest 2");
    Wait(1.0);
    const auto arrows = Scenes::FindAll<Tutorial::OnboardingArrow>();
    ASSERT_EQ(arrows.size(), 1U);
    const Vec3 hunter = CameraManager::MainCamera()->WorldToViewport(Player::Instance()->TF_Center().Position());
    ASSERT_LT(hunter.y, 0.0f) << "the camera no longer looks away";
    EXPECT_TRUE(arrows.front()->_model->IsActiveSelf());
}

// The bonfire's lesson begins with the hunter by its button, and he may walk away and come back. The upgrade range
// only shows and hides the button; the focusing arrow follows its own step.
TEST_F(GuideArrowTest, ABuildingsUpgradeRangeLeavesItsFocusingArrowToItsStep) {
    Launch();
    Do("play quest 24");
    const ForBuilding::BuildingBase& bonfire = *WorldManager::Instance().TryGetBuildingObject(1);
    const Node& focusing = bonfire._buildingCore->FocusingArrow()->GetNode();
    for (const std::string_view place : {"UpgradePanel", "NPC_Soldier", "UpgradePanel"}) {
        Do(fmt::format("walk {}", place));
        Wait(1.0);
        EXPECT_TRUE(focusing.IsActiveInHierarchy()) << "by " << place;
        EXPECT_EQ(bonfire.UpgradePanel().BTN_Interaction->GetNode().IsActiveSelf(), place == "UpgradePanel") << place;
    }
}

TEST_F(GuideArrowTest, UnderABuildingsUpgradeButtonItStaysInsideThePopup) {
    Launch();
    Do("play quest 24");
    Do("walk UpgradePanel");
    Tap("BTN_Interaction");
    Wait(1.5);
    const Node& arrow = OnBoardingManager::Instance().ArrowUI()->GetNode();
    const Node* pointed = Interface::PressReceiverAt(arrow.GetRect()->ScreenRect().Center());
    ASSERT_NE(pointed, nullptr);
    EXPECT_EQ(pointed->Name(), "BTN_Upgrade");
    const Rect frame = ScreenRectOf(*ViewManager::GetView<BuildingUpgradeView>()->GetNode().Find("Frame"));
    for (int sample = 0; sample < 4; ++sample) {
        const Rect picture = ScreenRectOf(*arrow.Find("GuideArrow/Arrow"));
        EXPECT_GE(picture.min.y, frame.min.y);
        Wait(0.2);
    }
    EXPECT_THAT(TextsUnderArrow(), testing::IsEmpty());
}

}  // namespace
}  // namespace Zentoria
