/*
 * Makes textures, render targets and shader programs, and turns a driver's refusal into a
 * `PlatformError`. A program compiles one source text twice, once for each stage, and ties its
 * samplers to the fixed units of `Unit`, so drawing code only has to bind a texture to its unit.
 * These helpers change GL state: a new texture or target stays bound, and a new program stays in
 * use.
 */
#include "platform/gl/Gl.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/Resources.h"
#include "platform/PlatformError.h"

namespace Platform::Gl {

namespace {

// A sampler without an entry here would stay at GL's default, unit 0, which is `Scratch`.
constexpr auto Samplers = std::to_array<std::pair<const char*, Unit>>({
    {"uAtlas", Unit::Atlas},
    {"uOwnTexture", Unit::OwnTexture},
    {"uPieces", Unit::Pieces},
    {"uVertices", Unit::Vertices},
    {"uShadowMap", Unit::ShadowMap},
    {"uColor", Unit::Color},
    {"uOutlined", Unit::Outlined},
    {"uDepth", Unit::Depth},
});

using InfoLog = std::array<char, 2048>;

void AttachShader(GLuint program, GLenum stage, std::string_view variant, std::string_view body) {
    const std::string source = fmt::format(
        "#version 300 es\nprecision highp float;\nprecision highp int;\n#define {}\n{}\n#line 1\n{}", variant,
        stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define VARYING out" : "#define VARYING in", body);
    const char* const text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader, which lives on while attached to the program, so its status and log
    // can still be read below.
    glDeleteShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        InfoLog log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        throw PlatformError(fmt::format("The graphics driver rejects a shader: {}", log.data()));
    }
}

}  // namespace

// Leaves `unit` active, so texture calls that follow act on this texture.
void Bind(Unit unit, GLuint texture, GLenum kind) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(kind, texture);
}

void SetSampling(GLenum kind, GLint minFilter) {
    glTexParameteri(kind, GL_TEXTURE_MIN_FILTER, minFilter);
    // Magnifying knows no mipmap filters, so a `minFilter` such as GL_LINEAR_MIPMAP_LINEAR becomes
    // GL_LINEAR here.
    glTexParameteri(kind, GL_TEXTURE_MAG_FILTER, minFilter == GL_NEAREST ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(kind, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(kind, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture MakeTexture(GLenum format, glm::ivec2 size, GLint minFilter, int levels) {
    Texture texture;
    Bind(Unit::Scratch, texture);
    // This storage is immutable: another size needs another texture. Its content is undefined
    // until written.
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    SetSampling(GL_TEXTURE_2D, minFilter);
    return texture;
}

void CheckFramebuffer() {
    if (const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER); status != GL_FRAMEBUFFER_COMPLETE) {
        throw PlatformError(fmt::format("The graphics driver cannot draw off screen (status {:#x})", status));
    }
}

Target::Target(glm::ivec2 pixels, GLenum format) : size(pixels), texture(MakeTexture(format, pixels, GL_LINEAR)) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    CheckFramebuffer();
    // Starts from transparent black, as the new texture has no defined content.
    glClearBufferfv(GL_COLOR, 0, std::array<float, 4>{}.data());
}

Program::Program(std::string_view name, std::string_view variant) : _name(glCreateProgram()) {
    const auto file = Engine::Resources::Load<Engine::TextAsset>(fmt::format("shaders/{}", name));
    if (!file) {
        throw PlatformError(fmt::format("The shader assets/shaders/{}.glsl is missing", name));
    }
    AttachShader(_name, GL_VERTEX_SHADER, variant, file->text);
    AttachShader(_name, GL_FRAGMENT_SHADER, variant, file->text);
    glLinkProgram(_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        InfoLog log{};
        glGetProgramInfoLog(_name, log.size(), nullptr, log.data());
        throw PlatformError(fmt::format("The graphics driver rejects the shader {}: {}", name, log.data()));
    }
    // `glUniform1i` acts on the program in use, so this precedes the loop. The units stay with the
    // program and need setting only once; a sampler it lacks has location -1, which GL ignores.
    Use();
    for (const auto& [sampler, unit] : Samplers) {
        glUniform1i(glGetUniformLocation(_name, sampler), static_cast<GLint>(unit));
    }
}

Program::~Program() {
    glDeleteProgram(_name);
}

void Program::Set(const char* uniform, const Engine::Vec4& value) const {
    glUniform4f(glGetUniformLocation(_name, uniform), value.x, value.y, value.z, value.w);
}

void Program::Set(const char* uniform, Engine::Color value) const {
    Set(uniform, Engine::Vec4(value.r, value.g, value.b, value.a));
}

void Program::Set(const char* uniform, const Engine::Mat4& value) const {
    // Not transposed, because glm stores a matrix by columns, as GL reads it.
    glUniformMatrix4fv(glGetUniformLocation(_name, uniform), 1, GL_FALSE, &value[0].x);
}

}  // namespace Platform::Gl
