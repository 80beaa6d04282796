#pragma once

#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

/// Owners for the objects of OpenGL ES, which must not outlive their context.
namespace Platform::Gl {

template <auto Generate, auto Delete>
class Object {
public:
    Object() { Generate(1, &_name); }
    Object(Object&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    Object& operator=(Object&& other) noexcept {
        std::swap(_name, other._name);
        return *this;
    }
    ~Object() { Delete(1, &_name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Object<glGenTextures, glDeleteTextures>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

/// Each sampler of the shaders has a texture unit to itself; `Scratch` is for making and filling textures.
enum class Unit { Scratch, Atlas, OwnTexture, Pieces, Vertices, ShadowMap, Color, Outlined, Depth };

void Bind(Unit unit, GLuint texture, GLenum kind = GL_TEXTURE_2D);
/// For the texture bound last: clamps it at its edges and sets its filters.
void SetSampling(GLenum kind, GLint minFilter);
/// Left bound to `Unit::Scratch`.
Texture MakeTexture(GLenum format, glm::ivec2 size, GLint minFilter, int levels = 1);
/// Throws `PlatformError` unless the bound framebuffer can be drawn into.
void CheckFramebuffer();

/// A colour texture that can be drawn into.
struct Target {
    explicit Target(glm::ivec2 pixels, GLenum format = GL_RGBA8);

    glm::ivec2 size;
    Texture texture;
    Framebuffer framebuffer;
};

/// The two shaders in one file of assets/shaders, told apart by `VERTEX`.
class Program {
public:
    /// Throws `PlatformError` when the file is missing or does not compile.
    explicit Program(std::string_view name, std::string_view variant = "PLAIN");
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(_name); }

    // These need the program to be in use. An unknown name is ignored.
    void Set(const char* uniform, const Engine::Vec4& value) const;
    void Set(const char* uniform, Engine::Color value) const;
    void Set(const char* uniform, const Engine::Mat4& value) const;

private:
    GLuint _name;
};

}  // namespace Platform::Gl
