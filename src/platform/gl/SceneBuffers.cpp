/*
 * Draws the scene into multisampled renderbuffers and then merges these into plain textures that
 * later passes can sample. The constructor builds both sets at one size. Begin binds and clears
 * the multisampled set, the caller draws, and Resolve blits colour, outline mark and depth across
 * and binds the three results to their texture units.
 */
#include "platform/gl/SceneBuffers.h"

#include <array>

namespace Platform {

namespace {

constexpr GLsizei SamplesPerPixel = 4;
constexpr std::array<GLenum, 2> ColorAttachments{GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1};

void Attach(GLenum attachment, GLuint renderbuffer, GLenum format, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, SamplesPerPixel, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

// Reads from whatever framebuffer is bound for reading, so Resolve binds the multisampled one
// first. OpenGL wants equal rectangles for a multisampled source and GL_NEAREST whenever depth is
// copied.
void Copy(GLenum attachment, const Gl::Target& target, GLbitfield buffers) {
    glReadBuffer(attachment);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer);
    glBlitFramebuffer(0, 0, target.size.x, target.size.y, 0, 0, target.size.x, target.size.y, buffers, GL_NEAREST);
}

}  // namespace

SceneBuffers::SceneBuffers(glm::ivec2 size)
    : _color(size), _outlined(size, GL_R8), _depth(Gl::MakeTexture(GL_DEPTH_COMPONENT24, size, GL_NEAREST)) {
    glBindFramebuffer(GL_FRAMEBUFFER, _color.framebuffer);
    // Depth hangs on the colour target's framebuffer, which lets Resolve carry colour and depth
    // over in a single blit.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth, 0);
    Gl::CheckFramebuffer();

    glBindFramebuffer(GL_FRAMEBUFFER, _samples);
    Attach(ColorAttachments[0], _colorSamples, GL_RGBA8, size);
    Attach(ColorAttachments[1], _outlinedSamples, GL_R8, size);
    Attach(GL_DEPTH_ATTACHMENT, _depthSamples, GL_DEPTH_COMPONENT24, size);
    // The list of draw buffers is part of the framebuffer's own state, so setting it once here is
    // enough for every Begin.
    glDrawBuffers(ColorAttachments.size(), ColorAttachments.data());
    Gl::CheckFramebuffer();
}

void SceneBuffers::Begin(Engine::Color clearColor) const {
    glBindFramebuffer(GL_FRAMEBUFFER, _samples);
    glViewport(0, 0, Size().x, Size().y);
    // The clear colour is multiplied by its own alpha, to match premultiplied drawing.
    const Engine::Color clear = clearColor.Shaded(clearColor.a);
    glClearBufferfv(GL_COLOR, 0, std::array{clear.r, clear.g, clear.b, clear.a}.data());
    // Zero in the second attachment means that nothing is marked as outlined yet.
    glClearBufferfv(GL_COLOR, 1, std::array<float, 4>{}.data());
    glClear(GL_DEPTH_BUFFER_BIT);
}

// Leaves the outline target bound for drawing, so the next pass has to bind its own framebuffer.
void SceneBuffers::Resolve() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _samples);
    Copy(ColorAttachments[0], _color, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Copy(ColorAttachments[1], _outlined, GL_COLOR_BUFFER_BIT);
    Gl::Bind(Gl::Unit::Color, _color.texture);
    Gl::Bind(Gl::Unit::Outlined, _outlined.texture);
    Gl::Bind(Gl::Unit::Depth, _depth);
}

}  // namespace Platform
