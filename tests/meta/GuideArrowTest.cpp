#include "economy/buildings/BuildingUpgradeView.h"
#include "engine/render/Camera.h"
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

// The bonfire's lesson begins with the hunter by its button, and he may walk away and come back.
TEST_F(GuideArrowTest, ABuildingsUpgradeButtonCarriesTheOnlyArrowWhileItIsShown) {
    Launch();
    Do("play quest 24");
    const auto fieldArrows = [] { return Scenes::FindAll<Tutorial::OnBoardingFieldArrow>().size(); };
    for (const bool walkAway : {false, true}) {
        if (walkAway) {
            Do("walk NPC_Soldier");
            Wait(1.0);
            EXPECT_EQ(fieldArrows(), 1U) << "nothing leads him back";
        }
        Do("walk UpgradePanel");
        Wait(1.0);
        const Node& arrow = OnBoardingManager::Instance().ArrowUI()->GetNode();
        ASSERT_TRUE(arrow.IsActiveInHierarchy());
        const Node* pointed = Interface::PressReceiverAt(arrow.GetRect()->ScreenRect().Center());
        EXPECT_EQ(pointed != nullptr ? pointed->Name() : "", "BTN_Interaction");
        EXPECT_EQ(fieldArrows(), 0U) << (walkAway ? "back at the button" : "at the start");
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
