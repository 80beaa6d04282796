/*
 * Builds small widget trees under one canvas, drives them by calling their event methods or
 * advancing frames, and compares the resulting scales, anchors, fills and callbacks with worked
 * values. Several cases switch a node off, destroy it or interrupt an animation, to fix what state
 * remains afterwards. Errors that a case provokes on purpose are collected with TakeErrors and
 * matched as a complete list, so an additional error fails the test as well.
 */
#include <array>

#include "engine/core/Device.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "foundation/progress/LegacyProgressView.h"
#include "foundation/progress/ProgressView.h"
#include "foundation/toast/SimpleToastMessage.h"
#include "foundation/ui/AssignHelper.h"
#include "foundation/ui/FastButton.h"
#include "foundation/ui/FlowingRawImage.h"
#include "foundation/ui/SafeAreaFitter.h"
#include "foundation/ui/ShowHideDirector.h"
#include "foundation/ui/SimpleClickAnimation.h"
#include "foundation/ui/SimpleOpenURLBtn.h"
#include "foundation/ui/UIBase.h"
#include "foundation/ui/UIComponentUtil.h"
#include "foundation/ui/UISimpleRectMatchScaler.h"
#include "foundation/ui/UISimpleRotation.h"
#include "foundation/ui/UISimpleScaler.h"
#include "foundation/ui/UISimpleScalerWithInterval.h"
#include "support/EngineTest.h"

namespace Quillfen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class WidgetsTest : public EngineTest {
protected:
    // Adds a child with a rect of the given size and returns the rect, so that calls can be nested
    // to build a parent with its content.
    static RectTransform& AddRect(Node& parent, Vec2 size = Vec2(100.0f)) {
        auto& rect = parent.AddChild("Rect").Add<RectTransform>();
        rect.SetSize(size);
        return rect;
    }
    Node& AddWidget(Vec2 size = Vec2(100.0f)) { return AddRect(canvas, size).GetNode(); }

    Node& canvas = Node::Create("Canvas").Add<Canvas>().GetNode();
};

TEST_F(WidgetsTest, AViewHearsWhichWidgetWasUsedUntilItIsDestroyed) {
    struct View : UIBase {
        void OnButtonEvent(Button& button) override { heard->push_back(&button); }
        void OnToggleEvent(Toggle& toggle) override { heard->push_back(&toggle); }
        // Points to a list owned by the test, because the view is destroyed before the list is
        // checked.
        std::vector<Component*>* heard = nullptr;
    };
    std::vector<Component*> heard;
    auto& view = AddWidget().Add<View>();
    view.heard = &heard;
    auto& button = canvas.AddChild("BTN_Go").Add<Button>();
    auto& toggle = AddWidget().Add<Toggle>();
    view.Listen(button);
    view.Listen(toggle);
    button.OnClick();
    toggle.SetOn(true);
    view.GetNode().Destroy();
    RunFrames();
    // The view is gone by now. A listener left on the button would add a third entry or reach a
    // destroyed object.
    button.OnClick();
    EXPECT_THAT(heard, ElementsAre(&button, &toggle));

    EXPECT_EQ(UIComponentUtil::FindComponent<Button>(&canvas, "BTN_Go"), &button);
    // The node exists but has no Toggle: this gives null without an error. A name that is not
    // found gives null and logs one.
    EXPECT_EQ(UIComponentUtil::FindComponent<Toggle>(&canvas, "BTN_Go"), nullptr);
    EXPECT_EQ(UIComponentUtil::FindComponent<Button>(&canvas, "Lost"), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("FindComponent<Button>")));
}

TEST_F(WidgetsTest, RepeatedAndInterruptedBouncesDoNotChangeTheRestScale) {
    Node& node = AddWidget();
    node.SetLocalScale(2.0f);
    auto& bounce = node.Add<SimpleClickAnimation>();
    // The peak is 2 * 1.2 = 2.4. If a click during a bounce took the current scale for the rest
    // scale, the peaks would climb, to 2.88 after 2.4.
    for (int click = 0; click < 3; ++click) {
        bounce.OnClickButton();
        RunFrames(4);
        EXPECT_NEAR(node.LocalScale().x, 2.4f, 0.02f);
    }
    node.SetActive(false);
    // Switching the node off ends the bounce at the rest scale, and a click while it is off must
    // not leave one pending for when it is switched on again.
    bounce.OnClickButton();
    node.SetActive(true);
    EXPECT_EQ(node.LocalScale(), Vec3(2.0f));
}

TEST_F(WidgetsTest, AFastButtonFiresOnPressAtMostTwiceASecond) {
    auto& button = AddWidget().Add<FastButton>();
    std::vector<int> firedAt;
    int press = 0;
    button.OnClick += [&] { firedAt.push_back(press); };
    RunSeconds(1.0);
    // The presses come at 0, 0.3, 0.6 and 0.9 s. The second is 0.3 s after a firing and is
    // dropped, the third is 0.6 s after it and fires, and the fourth is again too early. The click
    // sent along with each press must not add a firing.
    for (; press < 4; ++press) {
        button.OnPointerDown({});
        button.OnPointerClick({});
        RunSeconds(0.3);
    }
    EXPECT_THAT(firedAt, ElementsAre(0, 2));
}

TEST_F(WidgetsTest, AnAddressButtonOpensItsAddressOnlyForItsOwnButton) {
    struct Browser : Device {
        bool OpenUrl(std::string_view url) override {
            opened->emplace_back(url);
            return true;
        }
        // The fake device is handed over to Device, so what it records is kept in a list that the
        // test owns.
        std::vector<std::string>* opened = nullptr;
    };
    std::vector<std::string> opened;
    auto browser = std::make_unique<Browser>();
    browser->opened = &opened;
    Device::Install(std::move(browser));

    auto& own = AddWidget().Add<Button>();
    auto& other = AddWidget().Add<Button>();
    auto& link = own.GetNode().Add<SimpleOpenURLBtn>();
    link._button = own;
    // The first press comes before an address is set, the second from a button that is not the
    // assigned one. Just the third may open something.
    link.OnClickButton_OpenUrlEvent(own);
    link._url = "https://example.com/support";
    link.OnClickButton_OpenUrlEvent(other);
    link.OnClickButton_OpenUrlEvent(own);
    EXPECT_THAT(opened, ElementsAre("https://example.com/support"));
}

TEST_F(WidgetsTest, OnlyTheMountedViewCanBeUnmounted) {
    auto& first = AddWidget().Add<UIBase>();
    auto& second = AddWidget().Add<UIBase>();
    EXPECT_TRUE(AssignHelper::MountUI(&first));
    EXPECT_TRUE(AssignHelper::MountUI(&second));
    // The second mount has replaced the first view, so a late unmount of the first must leave the
    // second in place.
    AssignHelper::UnmountUI(&first);
    EXPECT_EQ(AssignHelper::MountedScript(), &second);
    AssignHelper::UnmountUI(&second);
    EXPECT_EQ(AssignHelper::MountedScript(), nullptr);

    EXPECT_FALSE(AssignHelper::MountUI(nullptr));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[Quillfen.UIv2.AssignHelper.MountUI]")));
}

TEST_F(WidgetsTest, TheDirectorCallsBackOnceForEachChangeThatItBegan) {
    Node& popup = AddWidget();
    auto& director = popup.Add<ShowHideDirector>();
    auto& group = popup.Add<CanvasGroup>();
    // The empty entry stands for an unassigned slot in the list, which the director has to pass
    // over.
    director._canvasGroupList = {group, nullptr};
    director._transforms = {popup};
    // A constant curve separates the two effects: the scale is 1 - 0.25 = 0.75 for the whole way,
    // while alpha falls with time to 0.5 at the half. The end must still be a scale of exactly
    // zero.
    director._curveForHide = Curve::Constant(0.25f);
    director.SetDuration(1.0f);

    std::string calls;
    director.Show([&] { calls += "shown "; });
    // A second Show while one is running begins no change, so its callback is dropped.
    director.Show([&] { calls += "again "; });
    RunFrames(10);
    // Hiding cuts the show short after 10 of 60 frames, yet the callback of that show has been
    // made by the time Hide returns.
    director.Hide([&] { calls += "hidden"; });
    EXPECT_EQ(calls, "shown ");
    RunFrames(30);
    EXPECT_NEAR(group.Alpha(), 0.5f, 0.01f);
    EXPECT_EQ(popup.LocalScale(), Vec3(0.75f));
    RunFrames(32);
    EXPECT_EQ(calls, "shown hidden");
    EXPECT_EQ(popup.LocalScale(), Math::Zero);
}

TEST_F(WidgetsTest, FittersFollowTheSafeAreaFromInsideAndOutside) {
    RectTransform& inner = AddRect(canvas);
    RectTransform& notch = AddRect(canvas);
    inner.GetNode().Add<SafeAreaFitter>();
    auto& outer = notch.GetNode().Add<SafeAreaFitter>();
    outer.isOuter = true;
    outer.type = SafeAreaFitter::AreaType::Top;
    RunFrames();
    // Set after a first frame, so the fitters have to notice the change. The sides are inset too,
    // but the anchors keep x from 0 to 1. The inner rect takes y from 0.05 to 0.95, the outer top
    // one the strip left above, 0.95 to 1.
    Screen::SetSafeFraction({{0.1f, 0.05f}, {0.9f, 0.95f}});
    RunFrames();
    EXPECT_THAT(inner.AnchorMin(), IsNear(Vec2(0, 0.05f)));
    EXPECT_THAT(inner.AnchorMax(), IsNear(Vec2(1, 0.95f)));
    EXPECT_THAT(notch.AnchorMin(), IsNear(Vec2(0, 0.95f)));
    EXPECT_THAT(notch.AnchorMax(), IsNear(Vec2(1, 1)));
}

TEST_F(WidgetsTest, MatchScalingFitsTheSideThatOverflowsMore) {
    // The width would need 1080 / 1200 = 0.9 and the height 1920 / 2400 = 0.8. The smaller factor
    // fits both sides.
    Node& tall = AddRect(AddWidget({1080, 1920}), {1200, 2400}).GetNode();
    tall.Add<UISimpleRectMatchScaler>();
    // Has no parent to be fitted into, which is reported with the node's name.
    Node::Create("Orphan").Add<UISimpleRectMatchScaler>();
    RunFrames();
    EXPECT_THAT(tall.LocalScale(), IsNear(Vec3(0.8f)));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("name: Orphan")));
}

TEST_F(WidgetsTest, IdleMotionsFollowTheClock) {
    Node& spinner = AddWidget();
    spinner.Add<UISimpleRotation>().SetRotationSpeed(-90.0f);
    auto& pattern = spinner.Add<RawImage>();
    spinner.Add<FlowingRawImage>()._rawImage = pattern;
    auto& pulse = AddWidget().Add<UISimpleScaler>();
    pulse._scaleCurve = Curve::Linear();
    pulse.SetMaxScale(2.0f);
    auto& beat = AddWidget().Add<UISimpleScalerWithInterval>();
    beat._scaleCurve = Curve::Linear();
    // Equal bounds leave nothing to chance in the pause, so the phase of the beat can be
    // predicted.
    beat._intervalMin = beat._intervalMax = 1.0f;

    // 90 frames are 1.5 s: -90 degrees a second make -135, read as 225. The pulse stands half way
    // between 1 and 2. The beat rests at 1 here and, a second later, is half way up its linear
    // curve again.
    RunFrames(90);
    EXPECT_NEAR(spinner.LocalEulerAngles().z, 225.0f, 0.1f);
    EXPECT_THAT(pattern.UvRect().max, IsNear(Vec2(0.85f, 1.15f)));
    EXPECT_NEAR(pulse.GetNode().LocalScale().x, 1.5f, 0.03f);
    EXPECT_NEAR(beat.GetNode().LocalScale().x, 1.0f, 0.03f);
    RunFrames(60);
    EXPECT_NEAR(beat.GetNode().LocalScale().x, 0.5f, 0.06f);
}

TEST_F(WidgetsTest, AFilledBarClampsAndRedrawsOnlyWhileActiveUnlessForced) {
    auto& bar = AddWidget().Add<Wexlon::Common::UI::ProgressBar_Filled>();
    bar.IMG_Image = bar.GetNode().Add<Image>();
    bar._isReverseProgress = true;
    // 1.7 is clamped to 1 and NaN counts as 0. The bar is reversed, so the fill drawn is one minus
    // that: 0, 1 and, for 0.25, 0.75.
    for (const auto& [progress, drawn] : {std::pair{1.7f, 0.0f}, {std::nanf(""), 1.0f}, {0.25f, 0.75f}}) {
        bar.SetProgress(progress);
        EXPECT_EQ(bar.IMG_Image->FillAmount(), drawn) << progress;
    }
    bar.GetNode().SetActive(false);
    bar.SetProgress(0.5f);
    bar.GetNode().SetActive(true);
    // The new progress was stored but not drawn, and switching the node on does not draw it
    // either. ForceRefresh does.
    EXPECT_EQ(bar.IMG_Image->FillAmount(), 0.75f);
    bar.ForceRefresh();
    EXPECT_EQ(bar.IMG_Image->FillAmount(), 0.5f);
}

TEST_F(WidgetsTest, AMaskedBarUncoversItsImageWithoutMovingIt) {
    using Wexlon::Common::UI::FillPivotType;
    auto& bar = AddWidget({200, 20}).Add<Wexlon::Common::UI::ProgressBar_Masked>();
    bar.RTF_Self = bar.GetNode().GetRect();
    bar.RTF_Mask = AddRect(bar.GetNode());
    bar.RTF_Image = AddRect(bar.RTF_Mask->GetNode());
    // A quarter of the 200 by 20 bar is 50 wide for Left and Right, and 5 high for Top and Bottom,
    // placed at the edge that the pivot names.
    const auto cases =
        std::to_array<std::pair<FillPivotType, Rect>>({{FillPivotType::Left, {{-100, -10}, {-50, 10}}},
                                                       {FillPivotType::Right, {{50, -10}, {100, 10}}},
                                                       {FillPivotType::Top, {{-100, 5}, {100, 10}}},
                                                       {FillPivotType::Bottom, {{-100, -10}, {100, -5}}}});
    // Corners 0 and 2 are opposite ones, the lowest and the highest, which is enough to compare
    // rects whatever their anchors and pivots are.
    const auto area = [](const RectTransform& rect) { return Rect{rect.WorldCorners()[0], rect.WorldCorners()[2]}; };
    for (const auto& [pivot, visible] : cases) {
        bar.SetPivot(pivot);
        bar.SetProgress(0.25f);
        EXPECT_EQ(area(*bar.RTF_Mask), visible) << Enum::ToInt(pivot);
        // The image is a child of the mask, so it has to be shifted and sized against the mask to
        // keep covering the whole bar.
        EXPECT_EQ(area(*bar.RTF_Image), area(*bar.RTF_Self)) << Enum::ToInt(pivot);
    }
    bar.SetPivot(FillPivotType::Unknown);
    bar.SetProgress(1.0f);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No preset")));
}

TEST_F(WidgetsTest, ALegacyMaskBarCutsFromTheFarEdgeEvenWhileInactive) {
    using Wexlon::Common::Legacy::ProgressBar_Mask;
    auto& bar = AddWidget({200, 40}).Add<ProgressBar_Mask>();
    bar._rtfSelf = bar.GetNode().GetRect();
    bar._rectMask2D = bar.GetNode().Add<ClipRect>();
    bar.GetNode().SetActive(false);
    bar.SetProgress(std::nanf(""));
    // NaN counts as 0, so the full width of 200 is cut away, and that although the node is
    // inactive.
    EXPECT_EQ(bar._rectMask2D->GetPadding(), Padding{.right = 200});
    bar._pivotType = ProgressBar_Mask::PivotType::Top;
    bar.SetProgress(0.25f);
    // A quarter of the height of 40 stays at the top, so 30 are cut from the bottom. Reversed,
    // three quarters stay and 10 are cut.
    EXPECT_EQ(bar._rectMask2D->GetPadding(), Padding{.bottom = 30});
    bar._isReverse = true;
    bar.SetProgress(0.25f);
    EXPECT_EQ(bar._rectMask2D->GetPadding(), Padding{.bottom = 10});
}

TEST_F(WidgetsTest, AToastRetriesMissingSettingsButNotAMissingView) {
    SimpleToastMessage::Show("One");
    Resources::Register<SimpleToastMessageSettings>(SimpleToastMessageSettings::ResourcePath,
                                                    [] { return std::make_shared<SimpleToastMessageSettings>(); });
    SimpleToastMessage::Show("Two");
    // Adds no error. The missing settings were looked up again by the second call, but once the
    // view has failed to load, later calls do not try again.
    SimpleToastMessage::Show("Three");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("셋팅 파일"), HasSubstr("토스트 팝업")));
}

}  // namespace
}  // namespace Quillfen
