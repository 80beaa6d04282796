/*
 * Draws the views of a frame into the window or into a bitmap. Cameras with a target texture come
 * first, then the screen's view; each goes through `DrawView`, which fixes the order of the
 * passes. The passes share the pieces loaded for the view and a set of scene buffers kept by size.
 * The texture store calls back into `Photograph`, so preparing textures can run one whole
 * `DrawView` inside another.
 */
#include "platform/gl/GlRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/Portrait.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr std::size_t MaxBufferSets = 4;
/// Seconds after which the water's clock starts over, before a float gets too coarse for it.
constexpr double WaterPeriod = 3600.0;

}  // namespace

// The store is built before the passes that `Photograph` needs, so it may call back only after
// construction.
GlRenderer::GlRenderer() : _textures([this](const Texture::Model& model) { return Photograph(model); }) {
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    // For colours already multiplied by their alpha: (0.5, 0, 0) at alpha 0.5 over white gives (1,
    // 0.5, 0.5). With alpha 0 a colour is purely added.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void GlRenderer::Present(const RenderFrame& frame, glm::ivec2 displaySize) {
    const DrawQueue& view = DrawCameraTargets(frame);
    const glm::ivec2 size = view.GetSetup().size;
    if (size == displaySize) {
        DrawView(view, frame.Interface(), 0);
        return;
    }
    // Kept from frame to frame and remade only when the picture's size changes.
    if (!_unscaled || _unscaled->size != size) {
        _unscaled.emplace(size);
    }
    DrawView(view, frame.Interface(), _unscaled->framebuffer);
    // Rebinds the draw side alone: the blit reads from `_unscaled`, which `DrawView` left bound
    // for reading.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, displaySize.x, displaySize.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

Bitmap GlRenderer::Capture(const RenderFrame& frame) {
    Bitmap image = Capture(DrawCameraTargets(frame), frame.Interface());
    for (std::uint32_t& pixel : image.Pixels()) {
        // Makes the pixel opaque. This relies on packed black having no bits set but those of
        // alpha.
        pixel |= Color::Black().Pack();
    }
    return image;
}

Bitmap GlRenderer::Capture(const DrawQueue& view, const DrawList& interface) {
    const Gl::Target target(view.GetSetup().size);
    DrawView(view, interface, target.framebuffer);
    Bitmap image(target.size.x, target.size.y);
    // Reads the target that `DrawView` left bound, bottom row first. Four bytes a pixel suit GL's
    // default row alignment, so rows have no padding.
    glReadPixels(0, 0, target.size.x, target.size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    return image;
}

const DrawQueue& GlRenderer::DrawCameraTargets(const RenderFrame& frame) {
    const std::span<const DrawQueue> views = frame.Views();
    // The last view is the screen's, so there must be at least one. The others go first, for their
    // textures to be ready when it shows them.
    for (const DrawQueue& view : views.first(views.size() - 1)) {
        DrawView(view, _noInterface, _textures.Own(*view.GetSetup().target).framebuffer);
    }
    return views.back();
}

void GlRenderer::DrawView(const DrawQueue& view, const DrawList& interface, GLuint framebuffer) {
    const DrawQueue::Setup& setup = view.GetSetup();
    // May run a nested `DrawView`, which loads other pieces, changes GL state and can evict a
    // buffer set. So the buffers are fetched and the pieces loaded only after it.
    _interface.Prepare(interface);
    _textures.UpdateAtlas();
    const SceneBuffers& buffers = BuffersOfSize(setup.size);
    _pieces.Load(view);

    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    // Ahead of the scene, whose passes read the shadows through `_shadows.Apply`.
    _shadows.Draw(view, _pieces);

    buffers.Begin(setup.clearColor);
    glEnable(GL_CULL_FACE);
    DrawPieces(_opaque, view, view.Opaque());
    glDisable(GL_CULL_FACE);

    glEnable(GL_BLEND);
    // Translucent things are tested against the opaque depth but leave none, so they cannot cut
    // holes into one another.
    glDepthMask(GL_FALSE);
    DrawPieces(_translucent, view, view.Translucent());
    _interface.Draw(interface, DrawList::Space::World, setup);
    // Clearing depth obeys this mask too, so it must be on again before the next view.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    buffers.Resolve();

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Without blending, the outline pass replaces what the target held; the interface then blends
    // over it.
    glDisable(GL_BLEND);
    DrawOutlines(setup);
    glEnable(GL_BLEND);
    _interface.Draw(interface, DrawList::Space::WorldOverlay, setup);
    _interface.Draw(interface, DrawList::Space::Screen, setup);
}

void GlRenderer::DrawPieces(const Gl::Program& program, const DrawQueue& view, const DrawQueue::Pass& pass) {
    const DrawQueue::Setup& setup = view.GetSetup();
    const Viewpoint& viewpoint = setup.viewpoint;
    program.Use();
    program.Set("uToClip", viewpoint.RelativeToClip());
    program.Set("uForward", Vec4(viewpoint.rotation * Math::Forward, viewpoint.IsOrthographic() ? 0.0f : 1.0f));
    // At 7325 seconds the water's clock reads 125.
    program.Set("uCamera", Vec4(viewpoint.position, std::fmod(Time::UnscaledNow(), WaterPeriod)));
    // Shading works relative to the camera, so the focus is shifted too; its w stays as it is.
    program.Set("uFocus", setup.focus - Vec4(viewpoint.position, 0.0f));
    program.Set("uToSun", Vec4(-setup.lighting.sunDirection, 0.0f));
    program.Set("uSun", setup.lighting.sunColor);
    program.Set("uSky", setup.lighting.skyColor);
    program.Set("uGround", setup.lighting.groundColor);
    _shadows.Apply(program);
    _pieces.Draw(view, pass);
}

void GlRenderer::DrawOutlines(const DrawQueue::Setup& setup) const {
    const Viewpoint& viewpoint = setup.viewpoint;
    // A width of 2 in a picture of 500 by 1000 becomes (0.004, 0.002). The third number of `uLine`
    // is the height as a length at distance 1: with a half-size of 0.5 there, 0.002 * 2 * 0.5 =
    // 0.002.
    const Vec2 width = setup.outlineWidth / Vec2(setup.size);
    _outline.Use();
    _outline.Set("uLine", Vec4(width, width.y * 2.0f * viewpoint.HalfSizeAt(1.0f).y, 0.0f));
    _outline.Set("uLineColor", setup.lighting.outlineColor);
    _outline.Set("uLens", Vec4(viewpoint.nearClip, viewpoint.farClip, viewpoint.IsOrthographic() ? 0.0f : 1.0f, 0.0f));
    // The shader has only `gl_VertexID` to go by. An array of its own keeps the attributes of
    // other passes out.
    glBindVertexArray(_noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

const SceneBuffers& GlRenderer::BuffersOfSize(glm::ivec2 size) {
    if (const auto found = std::ranges::find(_buffers, size, &SceneBuffers::Size); found != _buffers.end()) {
        // Moves the set to the front without copying it. With sizes A, B, C, D held, asking for B
        // gives B, A, C, D, and a new E then drops D.
        _buffers.splice(_buffers.begin(), _buffers, found);
    } else {
        if (_buffers.size() == MaxBufferSets) {
            _buffers.pop_back();
        }
        _buffers.emplace_front(size);
    }
    return _buffers.front();
}

Bitmap GlRenderer::Photograph(const Texture::Model& model) {
    const std::shared_ptr<Template> subject = model.load();
    if (!subject) {
        return {};
    }
    const Portrait::Sitter sitter(*subject);
    DrawQueue view;
    view.Begin(Portrait::Frame(sitter.Root(), model.view));
    Portrait::Draw(sitter.Root(), view);
    view.End();
    // Unlike the capture of a frame, this leaves alpha alone, so a background can stay
    // translucent.
    return Capture(view, _noInterface);
}

}  // namespace Platform
