/*
 * Exercises interface and scene helpers by building nodes, running frames or seconds and comparing
 * the resulting poses, meshes and events. Many effects finish over time, so the checks before and
 * after a wait belong together and their order matters. Reported errors are collected and count as
 * part of the expected result.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "foundation/debug/ScreenLogPrinter.h"
#include "foundation/loading/SimpleLoading.h"
#include "foundation/loading/SimpleLoadingView.h"
#include "foundation/math/PointTree.h"
#include "foundation/math/TextureScaleUtil.h"
#include "foundation/objects/VisibleFollower.h"
#include "foundation/tween/SimpleTransformer2.h"
#include "foundation/ui/SnapScrollView.h"
#include "foundation/ui/SpriteFlip.h"
#include "foundation/ui/UIGradient.h"
#include "foundation/ui/UIParticle.h"
#include "support/EngineTest.h"

namespace Quillfen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ToolkitTest : public EngineTest {
protected:
    template <class T>
    T& Make(Vec2 size, Node* parent = nullptr) {
        T& widget = (parent != nullptr ? *parent : _canvas).AddChild("Widget").Add<T>();
        widget.GetRect().SetSizeDelta(size);
        return widget;
    }

    /// Items of 200 with gaps of 20, in a viewport of 400.
    SnapScrollView& MakeSnapView(int items) {
        auto& view = Make<SnapScrollView>({400, 100});
        view.GetNode().Add<Image>().SetPointerTarget(true);
        // The items with their gaps take 220 * items - 20, and 200 more leaves 100 on either side
        // to centre the outer ones. The travel is then 220 * (items - 1): for 3 items 840 - 400 =
        // 440, with item 1 at 0.5.
        view.HLG_Contents = Make<RowLayout>({220 * items + 180, 100}, &view.GetNode());
        view.HLG_Contents->SetSpacing(20);
        view.SetContent(&view.HLG_Contents->GetRect());
        view.RTF_Item = Make<Image>({200, 100}).GetRect();
        view.Init();
        view.ResetItemNormals();
        return view;
    }

private:
    Node& _canvas = Node::Create("Canvas").Add<Canvas>().GetNode();
};

TEST_F(ToolkitTest, TheQuadtreeSearchesOnlyTheLeafOfTheQuery) {
    Quadtree::PointTree<int> tree({0, 0}, {8, 8}, 2);
    tree.Add(1, {0, -1});  // On an edge, so in the left cell.
    tree.Add(2, {-3, -3});
    EXPECT_EQ(tree.TryGetNearby({-1, -1}), 1);
    // Object 1 is just 0.1 away, but the query falls into the right cell, which holds nothing.
    EXPECT_EQ(tree.TryGetNearby({0.1f, -1}), std::nullopt);
    tree.Remove(1);
    EXPECT_EQ(tree.TryGetNearby({-1, -1}), 2);
    tree.Add(3, {9, 0});
    EXPECT_EQ(TakeErrors().size(), 1u);

    // A leaf keys its objects by hash code, so one of a code takes the place of another.
    struct ByTens {
        std::size_t operator()(int value) const { return value / 10; }
    };
    Quadtree::PointTree<int, ByTens> coded({0, 0}, {8, 8}, 1);
    coded.Add(11, {1, 1});
    // 11 and 12 both have code 1, so 12 displaces 11 and the query at (1, 1) finds 21. Removing
    // 19, which was not added, also means code 1 and takes out 12, which is why (3, 3) finds 21 at
    // the end.
    coded.Add(12, {3, 3});
    coded.Add(21, {2, 2});
    EXPECT_EQ(coded.TryGetNearby({1, 1}), 21);
    coded.Remove(19);
    EXPECT_EQ(coded.TryGetNearby({1, 1}), 21);
    EXPECT_EQ(coded.TryGetNearby({3, 3}), 21);
}

TEST_F(ToolkitTest, ScalingSamplesInsideTheSource) {
    const Bitmap ramp = Bitmap::Paint(4, 4, [](Vec2 uv) { return Color{uv.x, uv.y, 0, 1}; });
    Bitmap image = ramp;
    TextureScaleUtil::ChangeScale(image, 2, 2, false);
    // Without smoothing, column 1 of 2 reads source column 1 * 4 / 2 = 2.
    EXPECT_EQ(image.At(1, 1), ramp.At(2, 2));
    image = ramp;
    TextureScaleUtil::ChangeScale(image, 4, 4);
    // Smooth scaling steps by (4 - 1) / 4 = 0.75, so column 3 reads at 2.25: three quarters of
    // column 2 and one quarter of column 3. Scaling to the same size therefore still alters the
    // picture.
    EXPECT_NEAR(image.At(3, 0).r, ramp.At(2, 0).r * 0.75f + ramp.At(3, 0).r * 0.25f, 0.005f);
    // A single pixel has no neighbour to blend with, so sampling has to stay on it for the whole
    // target.
    image = Bitmap(1, 1, Color::White());
    TextureScaleUtil::ChangeScale(image, 3, 19);
    EXPECT_THAT(std::vector(image.Pixels().begin(), image.Pixels().end()), testing::Each(Color::White().Pack()));
    // A width of 0 is refused before the bitmap changes, so the height is still 19 and not 2.
    TextureScaleUtil::ChangeScale(image, 0, 2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("width")));
    EXPECT_EQ(image.Height(), 19);
}

TEST_F(ToolkitTest, FollowersHideAtOnceAndShowAFrameLater) {
    Node& leader = Node::Create("Leader");
    Node& follower = Node::Create("Follower");
    leader.Add<VisibleFollower>()._followers = {follower, nullptr};
    leader.SetActive(false);
    // Both switches happen within one frame, so the follower is still hidden at the first check
    // and comes back once frames run.
    leader.SetActive(true);
    EXPECT_FALSE(follower.IsActiveSelf());
    RunFrames(2);
    EXPECT_TRUE(follower.IsActiveSelf());
}

TEST_F(ToolkitTest, ADragSnapsToTheNearestItemOnce) {
    EXPECT_EQ(MakeSnapView(1).TotalItemCount(), 1);
    SnapScrollView& view = MakeSnapView(3);
    EXPECT_EQ(view.TotalItemCount(), 4);
    int ends = 0;
    view.OnEndedScrollEvent += [&ends] { ++ends; };
    view.GoItemPos(0);
    RunFrames(2);

    const Vec2 start = view.GetRect().ScreenRect().Center();
    Input::PointerDown(0, start);
    for (int step = 1; step <= 40; ++step) {
        // The pointer moves for 9 frames up to 180 and then rests for 31, so the release comes
        // from a standstill and position decides. 180 out of 220 is nearer to item 1 than to item
        // 0.
        Input::PointerMove(0, start - Vec2(std::min(step * 20, 180), 0));
        RunFrames();
    }
    Input::PointerUp(0, start - Vec2(180, 0));
    RunSeconds(2.0);
    EXPECT_EQ(view.ItemIndex(), 1);
    EXPECT_NEAR(view.HorizontalNormalizedPosition(), 0.5f, 1e-4f);
    EXPECT_EQ(ends, 1);

    view.GoItemPos(2, false);
    RunSeconds(1.0);
    EXPECT_EQ(view.ItemIndex(), 2);
    EXPECT_NEAR(view.HorizontalNormalizedPosition(), 1.0f, 1e-4f);
}

TEST_F(ToolkitTest, MeshEffectsTintAndTurnTheCorners) {
    auto& image = Make<Image>({200, 100});
    auto& gradient = image.GetNode().Add<UIGradient>();
    gradient.Set(Color::White(), Color::Black());
    gradient.SetPivot(0.5f);
    EXPECT_FLOAT_EQ(image.GetMesh().vertices[0].color.r, 1.0f);
    EXPECT_FLOAT_EQ(image.GetMesh().vertices[3].color.r, 0.5f);

    auto& flip = image.GetNode().Add<SpriteFlip>();
    flip.SetHorizontal(true);
    EXPECT_THAT(image.GetMesh().vertices[0].position, IsNear(Vec2(100, 50)));
    // Corner 0 starts at (-100, 50). The third flag puts it on another corner of the same 200 by
    // 100 outline, whereas a plain quarter turn of the points would leave that outline.
    flip.Set(false, false, true);
    EXPECT_THAT(image.GetMesh().vertices[0].position, IsNear(Vec2(-100, -50)));
}

TEST_F(ToolkitTest, InterfaceParticlesAgeOnceAFrame) {
    Node& node = Make<CanvasGroup>({}).GetNode();
    auto& system = node.Add<ParticleSystem>(ParticleSettings{.bursts = {{0.0f, 1}}, .size = 4.0f, .aspect = 0.5f});
    auto& graphic = node.Add<UIParticle>();
    // The particle is alive at 0.8 s and gone at 1.2 s. Aged twice a frame, it would already be
    // missing at the first check.
    RunSeconds(0.8);
    EXPECT_FALSE(system.IsRendererEnabled());
    ASSERT_EQ(graphic.GetMesh().vertices.size(), 4u);
    // Size 4 is the width and aspect 0.5 makes the height 2, so the corner lies 2 and 1 from the
    // centre.
    EXPECT_THAT(graphic.GetMesh().vertices[1].position, IsNear(Vec2(-2, 1)));
    RunSeconds(0.4);
    EXPECT_TRUE(graphic.GetMesh().vertices.empty());
    graphic.Replay();
    RunFrames(2);
    EXPECT_EQ(graphic.GetMesh().vertices.size(), 4u);
}

TEST_F(ToolkitTest, TheTransformerEndsOnItsPosesAndAlwaysCallsBack) {
    using namespace SimpleTF;
    using enum SimpleTransformer2::EOption;
    Node& target = Node::Create("Target");
    auto& mover = target.Add<SimpleTransformer2>();
    auto& end = Node::Create("End").Add<SimpleTransformInfo>();
    end.Key = "end";
    mover._infos = {end};
    mover._curves = {{"line", Curve::Linear()}};
    int calls = 0;
    const Callback<> count = [&calls] { ++calls; };

    mover.Change(&target, Position | Rotation, 1.0f, "end", "line", count, true);
    // The end pose is set after the move has begun and the target still heads there, so it is read
    // during the run. Its scale of 3 has no effect, because Scale is not among the chosen options.
    end.GetNode().SetLocalPose({10, 0, 0}, Math::Identity, Vec3(3));
    RunSeconds(0.5);
    EXPECT_THAT(target.Position(), IsNear(Vec3(5, 0, 0), 0.2f));
    RunSeconds(0.6);
    EXPECT_EQ(target.LocalScale(), Math::One);

    mover.Shake(&target, 0.3f, 3, 1.0f, 0.5f, true);
    RunSeconds(0.1);
    EXPECT_NE(target.Position(), Vec3(10, 0, 0));
    RunSeconds(0.5);
    EXPECT_EQ(target.Position(), Vec3(10, 0, 0));

    target.SetPosition(Math::Zero);
    // The same key serves as control point and end point: half-way x is 0.5 * 10 + 0.25 * 10 =
    // 7.5, where a straight move would be at 5.
    mover.ChangePositionBezier(&target, SimpleTransformer2::EUpdateOption::FixedUpdate, 1.0f, "end", "end", "line",
                               count);
    RunSeconds(0.5);
    EXPECT_THAT(target.Position(), IsNear(Vec3(7.5f, 0, 0), 0.3f));
    RunSeconds(0.6);

    mover.Change(&target, Scale, 1.0f, "nowhere", "end", "line", count, true);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("시작 정보를 찾을 수 없습니다. key: nowhere")));
    // Two finished moves and the refused one make 3, so code that waits for the callback also goes
    // on after an unknown key.
    EXPECT_EQ(calls, 3);
}

TEST_F(ToolkitTest, TheLoadingOverlayLosesNoCallback) {
    std::string calls;
    const auto note = [&calls](char letter) { return Callback<>([&calls, letter] { calls += letter; }); };
    // With no template nothing can be shown, yet the callback still runs: its letter leads the
    // text checked further down.
    SimpleLoading::ShowFullOfScreen(note('a'));
    EXPECT_EQ(TakeErrors().size(), 1u) << "there is no template yet";

    Template::Register(SimpleLoadingView::ResourcePath, [](Node& root) {
        auto& view = root.Add<SimpleLoadingView>();
        for (auto* screen : {&view._fullOfScreen, &view._partsOfScreen}) {
            Node& self = root.AddChild("Overlay");
            auto& picture = self.AddChild("Picture").Add<Image>();
            *screen = {self, self.Add<CanvasGroup>(), self.Add<Image>(), picture, picture.GetRect()};
        }
    });
    SimpleLoading::ShowPartsOfScreen();
    EXPECT_TRUE(SimpleLoading::IsVisiblePartsOfScreen());
    SimpleLoading::ShowFullOfScreen(note('b'));
    EXPECT_FALSE(SimpleLoading::IsVisiblePartsOfScreen());
    RunSeconds(0.1);
    // The callback shows the overlay again from within the hide, so the end of hiding must not
    // switch off the new display or drop its callback.
    SimpleLoading::HideFullOfScreen([&] { SimpleLoading::ShowFullOfScreen(note('c')); });
    EXPECT_EQ(calls, "ab");
    RunSeconds(1.0);
    EXPECT_EQ(calls, "abc");
    EXPECT_TRUE(SimpleLoading::IsVisibleFullOfScreen());
}

// The overlay finds a line by the hash of its name: "costarring" and "liquid" have one.
TEST_F(ToolkitTest, OverlayLinesOfOneHashAreOneLine) {
    Quillfen::Util::ScreenLogPrinter& overlay = Quillfen::Util::ScreenLogPrinter::Instance();
    Quillfen::Util::IPrinterHandler& first = overlay.GetPrinterHandler("costarring");
    first.Log = "12";
    EXPECT_EQ(&overlay.GetPrinterHandler("costarring"), &first);
    EXPECT_EQ(&overlay.GetPrinterHandler("liquid"), &first);
    // The shared line keeps the name it was first requested with, and further requests leave its
    // text alone.
    EXPECT_EQ(overlay.GetPrinterHandler("liquid").Key, "costarring");
    EXPECT_NE(&overlay.GetPrinterHandler("liquids"), &first);
    EXPECT_EQ(first.Log, "12");
}

}  // namespace
}  // namespace Quillfen
