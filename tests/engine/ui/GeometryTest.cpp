/*
 * Checks where interface elements end up and what they draw: anchored rectangles, automatic
 * layout, line breaking and markup in text, and the triangles gathered for a frame. The tests
 * build widgets on the fixture's canvas, whose centre is the world origin, change a property, and
 * compare corners, sizes or meshes with values worked out by hand. Rectangles answer at once after
 * a change, while layouts need a frame, Layout::Flush or Layout::RebuildNow first.
 */
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/render/RenderFrame.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/Interface.h"
#include "engine/ui/InterfaceTest.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace {

using RectTransformTest = InterfaceTest;
using LayoutTest = InterfaceTest;
using TextTest = InterfaceTest;
using InterfaceDrawingTest = InterfaceTest;

TEST_F(RectTransformTest, AnchoredChildrenFollowTheirParentAtOnceEvenWhileInactive) {
    auto& parent = Add(_canvas, {200, 100});
    parent.GetNode().SetActive(false);
    auto& corner = Add(parent.GetNode(), {20, 20}, {-10, -10});
    corner.SetAnchors(Align::TopRight, Align::TopRight);
    auto& stretched = Add(parent.GetNode());
    // The padding is given as left, bottom, right, top. In a parent of 400 x 300 that leaves 400 -
    // 10 - 30 = 360 by 300 - 20 - 40 = 240.
    stretched.Stretch({10, 20, 30, 40});

    parent.SetSize({400, 300});
    // Corner 2 is the upper right one and corner 0 the lower left. The centre sits 10 inside the
    // parent's corner at (200, 150), and half its size of 20 brings the edge back onto it.
    EXPECT_THAT(corner.WorldCorners()[2], IsNear(Vec3(200, 150, 0)));
    EXPECT_THAT(stretched.Size(), IsNear(Vec2(360, 240)));
    EXPECT_THAT(stretched.OffsetMax(), IsNear(Vec2(-30, -40)));

    // The parent's position stays and its rectangle moves, so its lower left corner now lies at
    // the origin.
    parent.SetPivot(Align::BottomLeft);
    EXPECT_THAT(stretched.WorldCorners()[0], IsNear(Vec3(10, 20, 0)));
}

TEST_F(RectTransformTest, APositionWrittenToTheNodeSurvivesAResizeAsAnAnchoredOne) {
    auto& parent = Add(_canvas, {200, 200});
    auto& child = Add(parent.GetNode());
    child.SetAnchors(Align::BottomLeft, Align::BottomLeft);

    child.GetNode().SetPosition({30, 40, 0});
    // The anchor is the parent's lower left corner at (-100, -100), so the anchored position is 30
    // + 100 and 40 + 100. When the parent grows to 400 wide, that corner moves to x = -200 and the
    // child to -200 + 130 = -70.
    EXPECT_THAT(child.AnchoredPosition(), IsNear(Vec2(130, 140)));
    parent.SetSize({400, 200});
    EXPECT_THAT(child.GetNode().Position(), IsNear(Vec3(-70, 40, 0)));
}

TEST_F(RectTransformTest, ReparentingKeepsEitherTheWorldRectangleOrTheAnchoring) {
    auto& small = Add(_canvas, {100, 100}, {-200, 0});
    auto& large = Add(_canvas, {300, 300}, {200, 0});
    auto& child = Add(small.GetNode());
    child.Stretch(Padding::All(10));

    child.GetNode().SetParent(&large.GetNode(), Node::Pose::KeepLocal);
    // The larger parent's lower left corner is (200 - 150, -150), and the padding of 10 still
    // applies inside it.
    EXPECT_THAT(child.WorldCorners()[0], IsNear(Vec3(60, -140, 0)));
    // Going back must change the offsets instead, since 280 x 280 is larger than the 100 x 100
    // parent the child is stretched in.
    child.GetNode().SetParent(&small.GetNode(), Node::Pose::KeepWorld);
    EXPECT_THAT(child.WorldCorners()[0], IsNear(Vec3(60, -140, 0)));
    EXPECT_THAT(child.Size(), IsNear(Vec2(280, 280)));
}

TEST_F(RectTransformTest, TheDesignedSizeFitsEveryShapeOfScreen) {
    auto& corner = Add(_canvas);
    corner.SetAnchors(Align::TopRight, Align::TopRight);
    // Each pair is a screen in pixels and the canvas expected on it. The smaller of the two ratios
    // to 720 x 1280 sets the scale: 480 x 640 gives min(0.667, 0.5) = 0.5, so the canvas becomes
    // 960 x 1280.
    const auto cases = std::to_array<std::pair<Vec2, Vec2>>(
        {{{1080, 2520}, {720, 1680}}, {{480, 640}, {960, 1280}}, {{360, 640}, {720, 1280}}});
    for (const auto& [screen, canvas] : cases) {
        Screen::SetDisplaySize(Math::Truncate(screen.x), Math::Truncate(screen.y));
        RunFrames();
        EXPECT_THAT(_canvas.GetRect()->Size(), IsNear(canvas));
        // The widget's centre lies on the canvas's upper right corner, which must be the last
        // pixel corner of the screen whatever the scale.
        EXPECT_THAT(corner.ScreenRect().Center(), IsNear(screen));
    }
}

TEST_F(LayoutTest, ARowClosesUpOverInactiveAndDoomedChildrenAndHonoursWishes) {
    auto& row = Add<RowLayout>(_canvas);
    row.SetSpacing(10);
    row.SetPadding(Padding::All(5));
    row.GetNode().Add<SizeToContent>();
    auto& first = Add(row.GetNode(), {40, 20});
    auto& second = Add(row.GetNode(), {60, 30});
    auto& third = Add<LayoutElement>(row.GetNode(), {1, 20});
    // The preferred width replaces the element's own width of 1 in the row's sum.
    third.SetPreferredWidth(80);
    RunFrames();
    // Width is 5 + 40 + 10 + 60 + 10 + 80 + 5 = 210, height is the tallest child's 30 plus 10 of
    // padding. The third child then spans 20 to 100 around the row's centre, hence x = 60.
    EXPECT_THAT(row.GetRect().Size(), IsNear(Vec2(210, 40)));
    EXPECT_THAT(third.GetNode().Position(), IsNear(Vec3(60, 0, 0)));

    first.GetNode().SetActive(false);
    // The node still exists until the frame ends, and no frame runs before the check, so the row
    // has to skip it while it is merely doomed. What remains is 80 + 10 by 20 + 10.
    second.GetNode().Destroy();
    Layout::Flush();
    EXPECT_THAT(row.GetRect().Size(), IsNear(Vec2(90, 30)));
    EXPECT_THAT(third.GetNode().Position(), IsNear(Vec3(0, 0, 0)));
}

TEST_F(LayoutTest, FlexibleChildrenShareWhatIsLeftAndGiveItBack) {
    auto& row = Add<RowLayout>(_canvas, {400, 50});
    Add(row.GetNode(), {100, 50});
    auto& one = Add<LayoutElement>(row.GetNode());
    one.SetFlexible({1, 0});
    auto& two = Add<LayoutElement>(row.GetNode());
    two.SetFlexible({2, 1});
    RunFrames();
    // The fixed child takes 100 and the other 300 are shared 1 to 2. The flexible children's own
    // widths of 100 do not count, or less would be left to share. The vertical weight of 1 fills
    // the row's height of 50.
    EXPECT_THAT(two.GetRect().Size(), IsNear(Vec2(200, 50)));

    row.GetRect().SetSize({250, 50});
    RunFrames();
    // Now 150 are left, of which a third is 50. The widths handed out before must not act as a
    // minimum.
    EXPECT_NEAR(one.GetRect().Width(), 50, 1e-3);
}

TEST_F(LayoutTest, AGridFillsRowsFromTheUpperLeft) {
    auto& grid = Add<GridLayout>(_canvas, {330, 0});
    grid.SetSpacing({10, 20});
    grid.SetChildAlignment(Align::TopLeft);
    // Just the height follows the content. The width stays 330 and decides the number of columns.
    grid.GetNode().Add<SizeToContent>(false, true);
    for (int cell = 0; cell < 5; ++cell) {
        Add(grid.GetNode(), {1, 1});
    }
    Layout::RebuildNow(grid.GetRect());
    // Three cells of 100 with two gaps need 320 and fit into 330, a fourth would not. Five cells
    // thus make two rows, 100 + 20 + 100 high, whatever the children's own size of 1 x 1.
    EXPECT_FLOAT_EQ(grid.GetRect().Height(), 220);
    // Child 4 is the second cell of the second row. Measured from the upper left, its centre is at
    // 110 + 50 and -(120 + 50).
    EXPECT_THAT(grid.GetNode().Child(4).GetRect()->AnchoredPosition(), IsNear(Vec2(160, -170)));
}

TEST_F(LayoutTest, TextThatChangedWhileHiddenResizesTheColumnsAroundIt) {
    auto& outer = Add<ColumnLayout>(_canvas, {200, 0});
    auto& inner = Add<ColumnLayout>(outer.GetNode());
    auto& text = Add<Text>(inner.GetNode());
    // Widths are handed down from the outer column to the text and heights are passed back up, so
    // both columns depend on how the text wraps.
    for (ColumnLayout* column : {&outer, &inner}) {
        column->SetStretchesChildren(true);
        column->GetNode().Add<SizeToContent>(false, true);
    }
    text.GetNode().Add<SizeToContent>(false, true);
    text.SetWraps(true);
    text.SetText("one");
    RunFrames();
    const float oneLine = outer.GetRect().Height();

    outer.GetNode().SetActive(false);
    text.SetText("far too many words for a single line");
    RunFrames();
    // The text changed while nothing was laid out, so switching on must be enough to bring all
    // three heights up to date.
    outer.GetNode().SetActive(true);
    RunFrames();
    EXPECT_GT(text.LineCount(), 1);
    EXPECT_NEAR(outer.GetRect().Height(), oneLine * static_cast<float>(text.LineCount()), 1e-3);
}

TEST_F(TextTest, LinesBreakAtBlanksAndBetweenChineseCharactersButNotBeforeAFullStop) {
    struct Case {
        const char* text;
        const char* widest;
        int lines;
    };
    // The width for a case is measured by setting its `widest` string first, so the cases depend
    // on no font metrics. Text that fits exactly must not break, and an empty line between two
    // line feeds counts.
    auto& text = Add<Text>(_canvas);
    text.SetWraps(true);
    for (const Case& each : {Case{"aaa aaa", "aaa aaa", 1}, Case{"aaa aaa aaa", "aaa a", 3}, Case{"aaaaaaa", "aaa", 3},
                             Case{"a\n\na", "aaa", 3}, Case{"需要击败首领", "需要击", 2}, Case{"需要击败。", "需要", 3},
                             Case{"需要。败首。", "需要", 4}, Case{"", "a", 0}}) {
        text.SetText(each.widest);
        text.GetRect().SetSize({text.PreferredWidth(), 500});
        text.SetText(each.text);
        EXPECT_EQ(text.LineCount(), each.lines) << each.text;
    }
}

TEST_F(TextTest, LettersShrinkOnlyAsFarAsNeededAndAllowed) {
    auto& text = Add<Text>(_canvas);
    text.SetFontSize(40);
    text.SetShrinkToFit(20);
    text.SetText("aaaa aaaa");
    const float width = text.PreferredWidth();
    // The pairs are the share of the full width on offer and the size expected: 0.75 x 40 = 30,
    // while 0.1 would ask for 4 and stops at the minimum of 20.
    for (const auto& [room, size] : {std::pair(2.0f, 40.0f), std::pair(0.75f, 30.0f), std::pair(0.1f, 20.0f)}) {
        text.GetRect().SetSize({width * room, 100});
        EXPECT_NEAR(text.DrawnFontSize(), size, 1e-3);
    }

    text.SetWraps(true);
    // A word takes about half the full width, so at size 40 it does not fit into 0.35 of it. At
    // roughly 28 it does, one word to a line.
    text.GetRect().SetSize({width * 0.35f, 500});
    EXPECT_EQ(text.LineCount(), 2) << "It should shrink rather than cut a word";
}

TEST_F(TextTest, KnownMarkupStylesLettersAndAnythingElseIsShown) {
    auto& text = Add<Text>(_canvas);
    text.SetFontSize(20);
    text.SetText("a<color=#FF0000>a<#00ff00>a</color>a</color><size=40>a</size>");
    const auto& vertices = text.GetMesh().vertices;
    // Tags add no vertices, so five letters make five quads.
    ASSERT_EQ(vertices.size(), 5u * 4);
    // Closing a colour returns to the one around it: green ends in red, and red ends in white.
    const auto colors = std::to_array<std::uint32_t>({0xffffff, 0xff0000, 0x00ff00, 0xff0000, 0xffffff});
    for (std::size_t letter = 0; letter < 5; ++letter) {
        EXPECT_EQ(vertices[letter * 4].color, Color::Hex(colors[letter])) << letter;
    }
    // Vertices 16 and 17 span the fifth letter, which at size 40 is twice as wide as the first at
    // 20.
    EXPECT_NEAR(vertices[17].position.x - vertices[16].position.x,
                2 * (vertices[1].position.x - vertices[0].position.x), 1e-3);

    for (const std::string_view literal : {"1>2", "a<b", "<b>", "<#12>", "<size=x>", "<"}) {
        text.SetText(literal);
        EXPECT_EQ(text.GetMesh().vertices.size(), literal.size() * 4) << literal;
    }
}

TEST_F(InterfaceDrawingTest, WhatCannotBeSeenAddsNoTriangles) {
    auto& group = Add<CanvasGroup>(_canvas);
    auto& clip = Add<ClipRect>(group.GetNode());
    auto& image = Add<Image>(clip.GetNode());
    RenderFrame frame;
    // The same frame object is gathered again for each check, so Gather must drop the earlier
    // triangles or a hidden image would still count as drawn.
    const auto isDrawn = [&] {
        frame.Gather();
        return !frame.Interface().In(DrawList::Space::Screen).indices.empty();
    };
    EXPECT_TRUE(isDrawn());

    group.SetAlpha(0);
    EXPECT_FALSE(isDrawn());
    group.SetAlpha(1);
    // The clip area is 100 wide, so a padding of 120 leaves nothing of it.
    clip.SetPadding({.right = 120});
    EXPECT_FALSE(isDrawn());
    clip.SetPadding({});
    image.GetRect().SetAnchoredPosition({150, 0});
    EXPECT_FALSE(isDrawn());
    clip.SetEnabled(false);
    EXPECT_TRUE(isDrawn());
    // The image now starts at x = 450, past the screen's right edge at 360, and stays undrawn even
    // without the clip.
    image.GetRect().SetAnchoredPosition({500, 0});
    EXPECT_FALSE(isDrawn());
}

/// What the one walk must agree with: the nodes that `IsVisible` finds, each with its `VisibleScreenRect`.
std::optional<Rect> EachVisibleNode(const Node& node, Interface::TreeWalk walk) {
    std::optional<Rect> area;
    const bool isVisible = Interface::IsVisible(node);
    if (isVisible) {
        area = Interface::VisibleScreenRect(node);
    }
    // UnderShown ends at a node that is not visible, while UnderEmpty looks below it as well. The
    // result stays empty when nothing was found, which differs from a rectangle of no size.
    if (isVisible || walk == Interface::TreeWalk::UnderEmpty) {
        for (const Node* child : node.Children()) {
            if (const std::optional<Rect> inner = EachVisibleNode(*child, walk)) {
                area = area ? Rect{glm::min(area->min, inner->min), glm::max(area->max, inner->max)} : *inner;
            }
        }
    }
    return area;
}

TEST_F(InterfaceDrawingTest, ATreeShowsWhatEachOfItsVisibleNodesShows) {
    using enum Interface::TreeWalk;
    auto& holder = Add(_canvas, {0, 0}, {-100, 0});  // Of no size, as the holder of a label.
    auto& label = Add<Image>(holder.GetNode(), {80, 30}, {0, 50});
    auto& clip = Add<ClipRect>(holder.GetNode(), {100, 100}, {100, 0});
    auto& clipped = Add<Image>(clip.GetNode(), {100, 40}, {40, 0});
    auto& group = Add<CanvasGroup>(clip.GetNode(), {20, 20});
    Add<Image>(group.GetNode(), {300, 10});
    auto& sorted = Add(holder.GetNode(), {10, 10}, {0, -300});
    // A canvas of its own in the middle of the tree, which the walk has to cross like the other
    // branches.
    sorted.GetNode().Add<Canvas>().SetOverridesSorting(true);
    Add<Image>(sorted.GetNode(), {30, 30});

    EXPECT_FALSE(Interface::VisibleTreeRect(holder.GetNode(), UnderShown)) << "The holder itself shows nothing";
    EXPECT_TRUE(Interface::VisibleTreeRect(holder.GetNode(), UnderEmpty));

    // The changes build on each other and are not undone. After the last one the label is off the
    // screen, the clip area is empty and the sorted branch is inactive, so no image is left to
    // show.
    const std::vector<std::function<void()>> changes{
        [] {},
        [&] { group.SetAlpha(0.0f); },
        [&] { clip.SetPadding({.left = 30}); },
        [&] { clipped.GetNode().SetLocalScale(Vec3(0.0f, 1.0f, 1.0f)); },
        [&] {
            label.GetRect().SetAnchoredPosition({-400, 50});
        },                                        // Off the screen.
        [&] { clip.SetPadding({.left = 100}); },  // Nothing is left inside it.
        [&] { sorted.GetNode().SetActive(false); },
    };
    for (std::size_t step = 0; step < changes.size(); ++step) {
        changes[step]();
        for (const Interface::TreeWalk walk : {UnderShown, UnderEmpty}) {
            const std::optional<Rect> walked = Interface::VisibleTreeRect(holder.GetNode(), walk);
            const std::optional<Rect> expected = EachVisibleNode(holder.GetNode(), walk);
            ASSERT_EQ(walked.has_value(), expected.has_value()) << step;
            if (expected) {
                // The comparison is exact, so the walk has to reach the very same numbers as the
                // queries node by node.
                EXPECT_EQ(walked->min, expected->min) << step;
                EXPECT_EQ(walked->max, expected->max) << step;
            }
        }
        // OfParts leaves out the holder itself and joins what an UnderShown walk finds from each
        // of its children.
        std::optional<Rect> parts;
        for (const Node* part : holder.GetNode().Children()) {
            if (const std::optional<Rect> shown = EachVisibleNode(*part, UnderShown)) {
                parts = parts ? Rect{glm::min(parts->min, shown->min), glm::max(parts->max, shown->max)} : *shown;
            }
        }
        const std::optional<Rect> walked = Interface::VisibleTreeRect(holder.GetNode(), OfParts);
        ASSERT_EQ(walked.has_value(), parts.has_value()) << step;
        if (parts) {
            EXPECT_EQ(walked->min, parts->min) << step;
            EXPECT_EQ(walked->max, parts->max) << step;
        }
    }
}

TEST_F(InterfaceDrawingTest, AMeshHookThatFailsBlanksOnlyItsOwnGraphic) {
    struct Faulty : MeshEffect {
        bool throws = false;
        void ModifyMesh(GraphicMesh& mesh) override {
            // The vertex goes before the throw, so one round leaves a half-changed mesh behind an
            // exception, and the other returns normally with indices that refer to a missing
            // vertex.
            mesh.vertices.pop_back();
            if (throws) {
                throw std::runtime_error("bent");
            }
        }
    };
    auto& clip = Add<ClipRect>(_canvas, {400, 400});
    Add<Image>(clip.GetNode(), {100, 100}, {100, 0});
    for (const auto& [throws, error] : {std::pair(true, "bent"), std::pair(false, "lacks")}) {
        auto& image = Add<Image>(clip.GetNode());
        image.GetNode().Add<Faulty>().throws = throws;
        RenderFrame frame;
        frame.Gather();
        // Six indices are the two triangles of the sound image beside it.
        EXPECT_EQ(frame.Interface().In(DrawList::Space::Screen).indices.size(), 6u) << error;
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::AllOf(testing::HasSubstr("Canvas/Widget/Widget"),
                                                                      testing::HasSubstr(error))));
        // The node has to be gone before the next round, or its error would be reported there
        // again.
        image.GetNode().Destroy();
        RunFrames();
    }
}

TEST_F(InterfaceDrawingTest, AFilledImageCoversItsFraction) {
    auto& image = Add<Image>(_canvas);
    image.SetType(Image::Type::Filled);
    image.SetFillAmount(0.25f);
    // At 0.25 the straight fills cover a quarter of the side of 100, so 25. The circular ones
    // start at the top and cover the upper right or upper left quadrant.
    const auto cases = std::to_array<std::pair<Image::Fill, Rect>>({
        {Image::Fill::FromLeft, {{-50, -50}, {-25, 50}}},
        {Image::Fill::FromTop, {{-50, 25}, {50, 50}}},
        {Image::Fill::Clockwise, {{0, 0}, {50, 50}}},
        {Image::Fill::CounterClockwise, {{-50, 0}, {0, 50}}},
    });
    for (const auto& [fill, covered] : cases) {
        image.SetFillMethod(fill);
        EXPECT_THAT(image.MeshBounds().min, IsNear(covered.min));
        EXPECT_THAT(image.MeshBounds().max, IsNear(covered.max));
    }
}

TEST_F(InterfaceDrawingTest, AScrolledPatternNeverSamplesItsNeighboursInTheAtlas) {
    auto& pattern = Add<RawImage>(_canvas);
    // The pattern is shown twice across and once down, and the range crosses whole numbers at u =
    // 0, u = 1 and v = 1. The mesh must wrap there by itself and still fill the full 100 x 100.
    pattern.SetUvRect({{-0.25f, 0.5f}, {1.75f, 1.5f}});
    EXPECT_THAT(pattern.MeshBounds().Size(), IsNear(Vec2(100, 100)));
    for (const auto& vertex : pattern.GetMesh().vertices) {
        EXPECT_EQ(vertex.uv, glm::clamp(vertex.uv, 0.0f, 1.0f));
    }
}

}  // namespace
