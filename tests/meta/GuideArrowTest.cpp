#include "economy/buildings/BuildingUpgradeView.h"
#include "engine/ui/Interface.h"
#include "engine/ui/RectTransform.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "meta/tutorial/OnBoardingUIArrow.h"
#include "play/PlayTest.h"
#include "runtime/views/ViewManager.h"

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
