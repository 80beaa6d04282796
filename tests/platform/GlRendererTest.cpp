/*
 * Draws small scenes into an off-screen window and compares single pixels with the expected
 * colours. A test places quads, calls Draw, which gathers the scene into the frame and captures it
 * as a picture, and then samples that picture by world position or by pixel. The interface
 * callback adds flat drawing on top through the frame's draw event. Pixel rows count from the
 * bottom, so a larger y lies higher in the picture.
 */
#include "platform/gl/GlRenderer.h"

#include <array>

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "platform/FreeTypeFont.h"
#include "platform/LinuxDevice.h"
#include "platform/Window.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Platform;

namespace {

constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Blue{0, 0, 1};

// The largest difference in red, green or blue must stay below 0.06, about 15 steps of 255. Alpha
// is not compared.
MATCHER_P(LooksLike, expected, "") {
    *result_listener << fmt::format("which is #{:08x} (ABGR)", arg.Pack());
    const Color off = arg - expected;
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) < 0.06f;
}

/// A blue screen on which a unit at the origin covers 64 pixels.
class GlRendererTest : public EngineTest {
public:
    GlRendererTest() {
        // From 10 units away a view of 90 degrees is 20 units high, and 1280 / 20 gives 64 pixels
        // per unit. The width of 256 pixels then shows x from -2 to 2.
        Screen::SetDisplaySize(256, 1280);
        camera.GetNode().SetPosition({0, 0, -10});
        camera.SetFieldOfView(90.0f);
        camera.SetClearColor(Blue);
        RenderFrame::OnDrawInterface() += {this, &GlRendererTest::DrawInterface};
    }
    ~GlRendererTest() override {
        // The event outlives the fixture and would otherwise keep calling a destroyed object.
        RenderFrame::OnDrawInterface() -= {this, &GlRendererTest::DrawInterface};
        // The body of the destructor runs before the members go, so the window's context is still
        // there to be asked for errors.
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }

protected:
    static Material Unlit(Color color) { return {.color = color, .shading = Shading::Unlit}; }

    static MeshRenderer& AddQuad(Vec3 position, const Material& material, Vec3 scale = Math::One) {
        Node& node = Node::Create("Quad");
        node.SetLocalPose(position, Math::Identity, scale);
        return node.Add<MeshRenderer>(Mesh::Quad(), material);
    }

    void Draw() {
        frame.Gather();
        picture = renderer.Capture(frame);
    }

    // The offset is in pixels and steps just inside or outside an edge whose place is known in
    // world units.
    Color At(Vec3 world, glm::ivec2 offset = {}) const {
        const Vec3 pixel = camera.WorldToScreen(world);
        return picture.At(Math::RoundToInt(pixel.x) + offset.x, Math::RoundToInt(pixel.y) + offset.y);
    }

    void DrawInterface(DrawList& list) const {
        list.BeginCanvas(DrawList::Space::Screen, Mat4(1.0f));
        interface(list);
    }

    // Declared before the renderer, so the window exists when the renderer is built and is still
    // there when it is destroyed.
    Window window{Window::Kind::OffScreen, "test"};
    GlRenderer renderer;
    Camera& camera = Node::Create("Camera").Add<Camera>();
    Callback<DrawList&> interface;
    RenderFrame frame;
    Bitmap picture;
};

TEST_F(GlRendererTest, EachPieceOfABatchKeepsItsOwnMaterial) {
    // Over the blue background, emission adds green to red, half alpha mixes red and blue equally,
    // additive blending gives red plus blue, and the full cutoff discards the quad.
    const auto cases = std::to_array<std::pair<Material, Color>>({
        {Unlit(Red), Red},
        {{.color = Red, .emission = Green, .shading = Shading::Unlit}, {1, 1, 0}},
        {{.color = Red.WithAlpha(0.5f), .shading = Shading::Unlit, .blend = Blend::Alpha}, {0.5f, 0, 0.5f}},
        {{.color = Red, .shading = Shading::Unlit, .blend = Blend::Additive}, {1, 0, 1}},
        {{.color = Red, .cutoff = 1.0f}, Blue},
    });
    for (int i = 0; i < std::ssize(cases); ++i) {
        AddQuad({-1, 2 * i, 0}, cases[i].first);
        // A negative scale reverses the winding of the triangles, and the quad must still be
        // drawn.
        AddQuad({1, 2 * i, 0}, cases[i].first, {-1, 1, 1});
    }
    Draw();
    for (int i = 0; i < std::ssize(cases); ++i) {
        EXPECT_THAT(At({-1, 2 * i, 0}), LooksLike(cases[i].second)) << i;
        EXPECT_THAT(At({1, 2 * i, 0}), LooksLike(cases[i].second)) << "mirrored " << i;
    }
}

TEST_F(GlRendererTest, AMeshBiggerThanTheVertexTableIsDrawnWhole) {
    std::vector<Mesh::Vertex> vertices(150'000);
    std::vector<std::uint32_t> indices;
    // The indices are shifted by 150,000 to reach the quad that is appended after the unused
    // vertices, so they do not fit into 16 bits. The shift has to be taken before the insertion
    // changes the size.
    for (const std::uint32_t index : Mesh::Quad()->Indices()) {
        indices.push_back(static_cast<std::uint32_t>(vertices.size()) + index);
    }
    vertices.insert(vertices.end(), Mesh::Quad()->Vertices().begin(), Mesh::Quad()->Vertices().end());
    AddQuad({0, 2, 0}, Unlit(Green));
    AddQuad({}, Unlit(Red)).SetMesh(Mesh::Make(vertices, indices));
    Draw();
    EXPECT_THAT(At({}), LooksLike(Red));
    EXPECT_THAT(At({0, 2, 0}), LooksLike(Green));
}

TEST_F(GlRendererTest, OutlinesSurroundOnlyWhatAsksAndStayBehindWhatHidesIt) {
    AddQuad({}, Unlit(Red)).SetOutline(true);
    // Nearer to the camera and in front of the right side of the outlined quad.
    AddQuad({0.5f, 0, -2}, Unlit(Green), {0.4f, 0.4f, 1});
    AddQuad({0, 3, 0}, Unlit(Red));
    Draw();
    EXPECT_THAT(At({}), LooksLike(Red));
    // One pixel to the left of the quad's edge, where the outline must be. The same spot beside
    // the quad that did not ask for one stays blue.
    EXPECT_THAT(At({-0.5f, 0, 0}, {-1, 0}), LooksLike(Lighting().outlineColor));
    // Just inside the green quad, where it borders on the red one: the outline may not be drawn
    // over what stands in front.
    EXPECT_THAT(At({0.3f, 0, -2}, {1, 0}), LooksLike(Green));
    EXPECT_THAT(At({-0.5f, 3, 0}, {-1, 0}), LooksLike(Blue));
}

TEST_F(GlRendererTest, ShadowsFallAlongTheSunAndSceneryOpensOverTheFocus) {
    Lighting lighting;
    // The light moves one unit along z for each unit it falls, so a quad at height 3 casts its
    // shadow at z = 3. There only the sky's light is left, while z = -3 is fully lit.
    lighting.sunDirection = {0, -1, 1};
    camera.SetLighting(lighting);
    camera.GetNode().SetLocalPose({0, 10, 0}, Math::Euler(90, 0, 0), Math::One);
    const auto addLevel = [](Vec3 position, const Material& material, float size) {
        AddQuad(position, material, Vec3(size)).GetNode().SetEulerAngles({90, 0, 0});
    };
    addLevel({}, {}, 30.0f);
    addLevel({0, 3, 0}, {.color = Red, .shading = Shading::Unlit, .castsShadow = true, .seeThrough = true}, 1.0f);
    Draw();
    EXPECT_THAT(At({0, 0, 3}), LooksLike(lighting.skyColor));
    EXPECT_THAT(At({0, 0, -3}), LooksLike(Color::White()));
    EXPECT_THAT(At({}), LooksLike(Red));

    // The focus stands at the origin, below the red quad, which must now open and show the ground.
    // The shadow lies off to the side, so that ground is white.
    camera.SetFocus(&Node::Create("Hunter"));
    Draw();
    EXPECT_THAT(At({}), LooksLike(Color::White()));
}

TEST_F(GlRendererTest, AFarOffCameraDrawsIntoItsTargetTheRightWayUp) {
    Node& node = Node::Create("Preview");
    node.SetPosition({10'000, 0, -2});
    Camera& preview = node.Add<Camera>();
    preview.SetTarget(Texture::MakeTarget(64, 64));
    // A clear background lets the blue screen show through wherever the preview drew nothing.
    preview.SetClearColor(Color::Clear());
    // Placed above the middle of the preview's view, so a picture drawn upside down would swap the
    // two samples below.
    AddQuad({10'000, 0.6f, 0}, Unlit(Red));
    interface = [&](DrawList& list) { list.AddRect({{0, 0}, {64, 64}}, preview.Target().get(), {}); };
    Draw();
    EXPECT_THAT(picture.At(32, 48), LooksLike(Red));
    EXPECT_THAT(picture.At(32, 16), LooksLike(Blue));
}

TEST_F(GlRendererTest, SpritesSurviveTheAtlasGrowingAndIconsLeaveTheGameAlone) {
    // Fails the test if drawing an icon runs a component's creation callback.
    struct Trap : Component {
        void OnCreate() override { ADD_FAILURE() << "A callback of the model ran"; }
    };
    const SpritePtr svg =
        Sprite::FromSvg(R"(<svg viewBox="0 0 8 8"><path d="M0 0h8v4H0z" fill="#f00"/></svg>)", {64, 64});
    const SpritePtr icon = Sprite::FromModel(Template::Make("Model", [](Node& root) {
        root.Add<Trap>();
        // The model takes a random number on purpose. It is also three times as wide as high, so
        // within the 64 pixel icon it fills a band across the middle and leaves the top empty.
        root.SetLocalPose({Random().Value(), 5, 0}, Math::Euler(0, 180, 0), {30, 10, 1});
        root.Add<MeshRenderer>(Mesh::Quad(), Unlit(Green));
    }));
    interface = [&](DrawList& list) {
        list.AddRect({{0, 0}, {64, 64}}, svg->GetTexture().get(), {});
        list.AddRect({{100, 0}, {164, 64}}, icon->GetTexture().get(), {});
    };
    // A copy of the generator from before the first drawing. If both then give the same next
    // number, making the icon used up none of the game's random numbers.
    Rng untouched = Random();
    Draw();
    EXPECT_EQ(Random().Next(), untouched.Next());

    // Two large bitmaps make the atlas grow, after which the sprites placed earlier must still be
    // found at their new places.
    for (int i = 0; i < 2; ++i) {
        Texture::FromBitmap(Bitmap(1024, 1024))->PlaceInAtlas();
    }
    Draw();
    EXPECT_THAT(picture.At(32, 48), LooksLike(Red));
    EXPECT_THAT(picture.At(32, 16), LooksLike(Blue));
    EXPECT_THAT(picture.At(110, 32), LooksLike(Green));
    EXPECT_THAT(picture.At(132, 60), LooksLike(Blue));
}

TEST_F(GlRendererTest, GlyphsHaveAFillAndAnOutlineInEveryScript) {
    FreeTypeFont font;
    EXPECT_NE(font.GetGlyph(U'一').quad, font.GetGlyph(U'한').quad) << "Both are the missing-glyph box";
    constexpr float fontSize = 120.0f;
    const Vec2 pen(60, 60);
    // Both characters are a single straight stroke, so the middle of the quad lies within the
    // fill.
    for (const char32_t stroke : {U'I', U'一'}) {
        const Glyph& glyph = font.GetGlyph(stroke);
        interface = [&](DrawList& list) { list.AddGlyph(glyph, pen, fontSize, Red, Green, 0.1f); };
        Draw();
        // Takes x in units of the font size, at half the height of the glyph.
        const auto at = [&](float x) {
            return picture.At(Math::RoundToInt(pen.x + x * fontSize),
                              Math::RoundToInt(pen.y + glyph.quad.Center().y * fontSize));
        };
        EXPECT_THAT(at(glyph.quad.Center().x), LooksLike(Red));
        // The quad reaches MaxOutline beyond the stroke. A point 0.05 outside the stroke lies
        // within the outline of width 0.1, and one 0.03 from the quad's edge lies beyond it.
        EXPECT_THAT(at(glyph.quad.min.x + Font::MaxOutline - 0.05f), LooksLike(Green));
        EXPECT_THAT(at(glyph.quad.min.x + 0.03f), LooksLike(Blue));
    }
}

TEST(LinuxDeviceTest, OnlyWebAddressesReachTheOpener) {
    // An empty text, an option, a path and a file address must all be refused with false.
    for (const char* address : {"", "--help", "/bin/sh", "file:///etc/passwd"}) {
        EXPECT_FALSE(LinuxDevice().OpenUrl(address)) << address;
    }
}

}  // namespace
