#include "play/PlayTest.h"

namespace Zentoria {
namespace {

using GuideArrowTest = PlayTest;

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

}  // namespace
}  // namespace Zentoria
