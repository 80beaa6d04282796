/*
 * Gathers frames and reads the resulting queues: which renderers are kept, in what order and at
 * what cost in draw calls. The fixture's camera draws to the screen, and its view comes last in
 * the frame, which Gather relies on. CountOpaque gathers anew on each call, so a test can change
 * an object and count again at once. Projection between world and screen is checked with the same
 * camera, while draw lists and the atlas are tested directly, without a scene.
 */
#include "engine/render/RenderFrame.h"

#include <array>

#include "engine/core/Screen.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

/// A camera 10 units before the origin that sees 10 units up and down there, and 5.625 to each side.
class RenderFrameTest : public EngineTest {
protected:
    RenderFrameTest() {
        camera.GetNode().SetPosition({0, 0, -10});
        camera.SetFieldOfView(90.0f);
    }

    static MeshRenderer& AddQuad(Vec3 position, const Material& material = {}) {
        Node& node = Node::Create("Quad");
        node.SetPosition(position);
        return node.Add<MeshRenderer>(Mesh::Quad(), material);
    }

    const DrawQueue& Gather() {
        frame.Gather();
        return frame.Views().back();
    }
    std::size_t CountOpaque() { return Gather().Opaque().entries.size(); }

    Camera& camera = Node::Create("Camera").Add<Camera>();
    RenderFrame frame;
};

TEST_F(RenderFrameTest, OnlyWhatReachesIntoTheViewIsDrawn) {
    // The view ends at 5.625 to the side, and a quad reaches 0.5 from its centre: 6 - 0.5 is
    // inside, 6.3 - 0.5 is not. The last three lie behind the camera, too far ahead and at no
    // valid place.
    const auto cases = std::to_array<std::pair<Vec3, bool>>({
        {{0, 0, 0}, true},
        {{6, 0, 0}, true},
        {{6.3f, 0, 0}, false},
        {{0, -10.4f, 0}, true},
        {{0, -11, 0}, false},
        {{0, 0, -12}, false},
        {{0, 0, 400}, false},
        {{NAN, 0, 0}, false},
    });
    for (const bool isStatic : {false, true}) {
        for (const auto& [position, isSeen] : cases) {
            MeshRenderer& quad = AddQuad(position);
            quad.SetStatic(isStatic);
            EXPECT_EQ(CountOpaque(), isSeen ? 1u : 0u) << testing::PrintToString(position) << isStatic;
            // Taken out again, so that each count is about a single quad.
            quad.GetNode().SetActive(false);
        }
    }
}

TEST_F(RenderFrameTest, AMeshIsCulledWhereItIsNowAfterItOrItsParentMovesOrItChangesShape) {
    Node& parent = Node::Create("Parent");
    MeshRenderer& quad = AddQuad({0, 0, 0});
    quad.GetNode().SetParent(&parent);
    EXPECT_EQ(CountOpaque(), 1u);
    quad.GetNode().SetLocalPosition({8, 0, 0});
    EXPECT_EQ(CountOpaque(), 0u);
    parent.SetPosition({-8, 0, 0});
    EXPECT_EQ(CountOpaque(), 1u);
    // The scale shrinks the child's offset too: -8 + 0.8 = -7.2 is out of view. With the parent at
    // -0.8 the two cancel out and the quad is back at 0.
    parent.SetLocalScale(0.1f);
    EXPECT_EQ(CountOpaque(), 0u);
    parent.SetPosition({-0.8f, 0, 0});
    EXPECT_EQ(CountOpaque(), 1u);
    // At a scale of 0.1 the new corners lie around x = 20, so bounds left over from the old mesh
    // would still count 1.
    quad.SetMesh(
        Mesh::Make({{.position = {200, 0, 0}}, {.position = {201, 0, 0}}, {.position = {200, 1, 0}}}, {0, 1, 2}));
    EXPECT_EQ(CountOpaque(), 0u);
}

TEST_F(RenderFrameTest, ARendererThatThrowsLeavesOutOnlyItself) {
    struct Faulty : Renderer {
        // Bounds in the middle of the view, so that the renderer is not culled before its Draw can
        // throw.
        Bounds WorldBounds() const override { return Bounds::Around({}, Vec3(1.0f)); }
        void Draw(DrawQueue&) const override { throw std::runtime_error("no mesh"); }
    };
    Node::Create("Broken").Add<Faulty>();
    AddQuad({});
    EXPECT_EQ(CountOpaque(), 1u);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("\"Broken\": no mesh")));
}

TEST_F(RenderFrameTest, SwitchedOffDestroyedAndMaskedRenderersLeaveThePicture) {
    std::vector<MeshRenderer*> quads;
    for (int i = 0; i < 6; ++i) {
        quads.push_back(&AddQuad({}));
        // Static ones alternate with moving ones, so the two destroyed below are one of each kind.
        quads.back()->SetStatic(i % 2 == 0);
    }
    ASSERT_EQ(CountOpaque(), 6u);

    quads[0]->SetEnabled(false);
    quads[1]->GetNode().Destroy();
    quads[2]->GetNode().Destroy();
    quads[3]->GetNode().SetLayer(5);
    camera.SetCullingMask(~Layers::Mask(5));
    // Lets the two Destroy calls take effect. Quads 4 and 5 are then the ones left to draw.
    RunFrames();
    EXPECT_EQ(CountOpaque(), 2u);

    quads[0]->SetEnabled(true);
    EXPECT_EQ(CountOpaque(), 3u);
}

TEST_F(RenderFrameTest, ACasterOutsideTheViewStillThrowsItsShadowIn) {
    Lighting lighting;
    // The light travels towards +x and down, so the quad at -7 throws its shadow into the view and
    // the one at 7 throws it away from the view.
    lighting.sunDirection = {1, -1, 0};
    camera.SetLighting(lighting);
    AddQuad({-7, 0, 0}, {.castsShadow = true}).SetStatic(true);
    AddQuad({7, 0, 0}, {.castsShadow = true}).SetStatic(true);

    const DrawQueue& view = Gather();
    EXPECT_THAT(view.Opaque().entries, testing::IsEmpty());
    ASSERT_EQ(view.Shadows().entries.size(), 1u);
    EXPECT_EQ(view.CasterBounds().Center().x, -7.0f);
}

TEST_F(RenderFrameTest, DifferentMeshesAndMaterialsDoNotAddDrawCalls) {
    for (int i = 0; i < 300; ++i) {
        const float part = static_cast<float>(i) / 300.0f;
        MeshRenderer& quad = AddQuad({}, {.color = {part, 1, 1},
                                          .cutoff = part,
                                          .blend = static_cast<Blend>(i % 3),
                                          .outline = i % 2 == 0,
                                          .castsShadow = i == 0});
        // Each quad gets its own copy, so that no two share a mesh object.
        quad.SetMesh(std::make_shared<Mesh>(*Mesh::Quad()));
        quad.GetNode().Add<SpriteRenderer>(Sprite::Of(i % 2 == 0 ? Sprite::Shape::Ring : Sprite::Shape::Glow));
    }
    frame.Gather();
    // Shadows, opaque, translucent, outlines.
    EXPECT_EQ(frame.GetCost().drawCalls, 4);
    // 2 for the one shadow caster and 2 for each of the 300 quads and 300 sprites, which leaves 1
    // for the outlines, although half the quads have one.
    EXPECT_EQ(frame.GetCost().triangles, 2 + 600 * 2 + 1);
}

TEST_F(RenderFrameTest, TranslucentThingsComeFromTheBackAfterTheGroundSprites) {
    AddQuad({1, 0, 1}, {.blend = Blend::Alpha});
    // Translucent by the alpha of its colour alone, without a blend mode being set.
    AddQuad({2, 0, 5}, {.color = Color::White().WithAlpha(0.5f)});
    // Level with each other: in the order they came.
    AddQuad({-1, 0, 3}, {.blend = Blend::Alpha});
    AddQuad({-2, 0, 3}, {.blend = Blend::Alpha});
    // Standing along the view, its centre just behind the eye.
    MeshRenderer& along = AddQuad({0.5f, 0, -10.5f}, {.blend = Blend::Alpha});
    // Turned and stretched, it spans z = -30.5 to 9.5, so part of it is in view while its centre
    // has a depth of -0.5. That makes it the nearest and the last to be drawn.
    along.GetNode().SetRotation(Math::Euler(0, 90, 0));
    along.GetNode().SetLocalScale(40.0f);
    // At z = 0 these are nearer than the quads at 1, 3 and 5, yet they come before them, and among
    // themselves they go by sorting order, not by creation.
    for (const auto& [x, order] : {std::pair(3, 1), std::pair(4, 0)}) {
        Node& node = Node::Create("Mark");
        node.SetPosition({x, -1, 0});
        node.Add<SpriteRenderer>(Sprite::Of(Sprite::Shape::Disc)).SetSortingOrder(order);
    }
    const DrawQueue& view = Gather();
    std::vector<float> order;
    for (const auto& entry : view.Translucent().entries) {
        // Column 3 of the matrix holds the translation, and its x tells the objects apart.
        order.push_back(view.Pieces()[entry.piece].matrix[3].x);
    }
    EXPECT_THAT(order, testing::ElementsAre(4, 3, 2, -1, -2, 1, 0.5f));
}

TEST_F(RenderFrameTest, WorldToScreenCountsFromTheLowerLeftAndSurvivesPointsBehind) {
    EXPECT_THAT(camera.WorldToScreen({0, 0, 0}), IsNear(Vec3(360, 640, 10)));
    EXPECT_THAT(camera.WorldToScreen({-5.625f, 10, 0}), IsNear(Vec3(0, 1280, 10)));
    EXPECT_LT(camera.WorldToScreen({1, 1, -20}).z, 0.0f);
    // Level with the eye the depth is 0, and dividing by it would give infinity or NaN.
    EXPECT_TRUE(std::isfinite(Math::Length(camera.WorldToScreen({1, 1, -10}))));

    camera.GetNode().SetEulerAngles({50, 20, 0});
    const Vec3 point(1, -9, 2);
    const Vec3 pixel = camera.WorldToScreen(point);
    EXPECT_THAT(camera.ScreenToWorld(pixel), IsNear(point));
    const auto [origin, direction] = camera.ScreenToRay(Vec2(pixel));
    // Holds only if the direction has unit length and the ray passes through the point.
    EXPECT_THAT(origin + direction * Math::Distance(origin, point), IsNear(point));
}

TEST_F(RenderFrameTest, APictureNarrowerThanTheCamerasShapeSeesAsFarToTheSidesAndFurtherUpAndDown) {
    camera.SetNarrowestAspect(9.0f / 16.0f);
    struct Case {
        glm::ivec2 size;
        Vec2 corner;  ///< What the upper right corner of the picture shows, 10 units ahead.
    };
    // 720 x 1600 has an aspect of 0.45, below 9 / 16, so the width stays at 5.625 and the height
    // grows to 5.625 / 0.45 = 12.5. Wider pictures keep the height of 10, as in 10 * 0.75 = 7.5.
    // The tolerance makes up for 17.78 being rounded.
    for (const Case& shape : {Case{{720, 1280}, {5.625f, 10}}, Case{{720, 1600}, {5.625f, 12.5f}},
                              Case{{1200, 1600}, {7.5f, 10}}, Case{{1280, 720}, {17.78f, 10}}}) {
        camera.SetTarget(Texture::MakeTarget(shape.size.x, shape.size.y));
        EXPECT_THAT(Vec2(camera.WorldToViewport({shape.corner, 0})), IsNear(Vec2(1, 1), 1e-3f))
            << shape.size.x << " x " << shape.size.y;
    }
}

TEST_F(RenderFrameTest, PreviewAndInterfaceCamerasDoNotTakeOverTheScreen) {
    // With a mask of 0 it can see no layer, so it gets no view and the frame has two, not three.
    Node::Create("Interface").Add<Camera>().SetCullingMask(0);
    Node::Create("Preview").Add<Camera>().SetTarget(Texture::MakeTarget(64, 32));
    EXPECT_EQ(Camera::Main(), &camera);

    frame.Gather();
    ASSERT_EQ(frame.Views().size(), 2u);
    // 64 / 32 is the preview. It was created last but comes before the view of the screen.
    EXPECT_EQ(frame.Views()[0].GetViewpoint().aspect, 2.0f);
    EXPECT_EQ(frame.Views()[1].GetSetup().size, Screen::Size());
}

TEST(DrawListTest, OnlyASecondTextureOutsideTheAtlasBreaksABatch) {
    const Rect area{{0, 0}, {10, 10}};
    const auto targets = std::to_array<TexturePtr>({Texture::MakeTarget(8, 8), Texture::MakeTarget(8, 8)});
    DrawList list;
    list.AddRect(area, Sprite::Of(Sprite::Shape::Star)->GetTexture().get(), {});
    list.AddGlyph(Font::Current().GetGlyph(U'A'), {}, 20.0f, {});
    // One texture from outside the atlas still fits in the batch with the sprite, the glyph and
    // the untextured rectangle, and the new canvas does not end that batch either.
    list.AddRect(area, targets[0].get(), {});
    list.BeginCanvas(DrawList::Space::Screen, Mat4(1.0f), 7);
    list.AddRect(area, nullptr, {});
    EXPECT_EQ(list.In(DrawList::Space::Screen).batches.size(), 1u);

    list.AddRect(area, targets[1].get(), {});
    EXPECT_EQ(list.In(DrawList::Space::Screen).batches.size(), 2u);
}

TEST(DrawListTest, ClippingCutsTheTextureWithTheShape) {
    const TexturePtr texture = Texture::MakeTarget(8, 8);
    DrawList list;
    list.SetClip(Rect{{0, 0}, {100, 100}});
    // Moves the rectangles by 50 in x but not the clip, which stays at 0 to 100.
    list.SetTransform(Math::Compose({50, 0, 0}, Math::Identity, Math::One));
    // Lands at x 110 to 120, wholly outside, and adds no indices.
    list.AddRect({{60, 0}, {70, 10}}, texture.get(), {});
    // Lands at x 50 to 150 and y -30 to 10. Half the width is left, so u ends at 0.5; of the
    // height of 40 the first 30 are cut, so v begins at 30 / 40 = 0.75.
    list.AddRect({{0, -30}, {100, 10}}, texture.get(), {});

    const DrawList::Geometry& geometry = list.In(DrawList::Space::Screen);
    EXPECT_EQ(geometry.indices.size(), 6u);
    Bounds positions;
    Bounds uvs;
    for (const DrawList::PackedVertex& vertex : geometry.vertices) {
        positions.Include(vertex.position);
        uvs.Include(Vec3(vertex.uv, 0));
    }
    EXPECT_THAT(positions.min, IsNear(Vec3(50, 0, 0)));
    EXPECT_THAT(positions.max, IsNear(Vec3(100, 10, 0)));
    EXPECT_THAT(uvs.min, IsNear(Vec3(0, 0.75f, 0)));
    EXPECT_THAT(uvs.max, IsNear(Vec3(0.5f, 1, 0)));
}

TEST(AtlasTest, PlacesNeverOverlapOrLeaveThePageAndNeedNoPixels) {
    // The return type is written out because a body that only throws would be deduced as void. A
    // call would fail the test, so Add has to manage with the size alone.
    const auto neverPainted = []() -> Bitmap { throw std::logic_error("painted"); };
    Atlas atlas;
    std::vector<AtlasPlace> places;
    for (int i = 0; i < 200; ++i) {
        // The remainder is taken before 1 is added, so widths stay within 1 to 400 and heights
        // within 1 to 300, never 0.
        const AtlasPlace place = *atlas.Add(Texture::FromPainter(1 + i * 37 % 400, 1 + i * 91 % 300, neverPainted));
        EXPECT_TRUE(Rect({0, 0}, {1, 1}).Contains(place.uv.max));
        for (const AtlasPlace& other : places) {
            // The areas are relative to their page, so the same area on two pages is no overlap.
            ASSERT_FALSE(other.page == place.page && other.uv.Overlaps(place.uv));
        }
        places.push_back(place);
    }
    EXPECT_GT(atlas.PageCount(), 1);
    EXPECT_FALSE(atlas.Add(Texture::FromPainter(Atlas::MaxTextureSize + 1, 1, neverPainted)));
}

}  // namespace
