/*
 * Keeps a renderer's place in `RenderScene` in step with its being enabled, disabled, changed or
 * destroyed.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/Node.h"

namespace Engine {

Renderer::~Renderer() {
    // The scene holds plain pointers, so none may outlive its renderer.
    RenderScene::Current().Remove(*this);
}

void Renderer::SetStatic(bool isStatic) {
    _static = isStatic;
    Refile();
}

void Renderer::DrawOrReport(DrawQueue& queue) const {
    try {
        Draw(queue);
    } catch (...) {
        Log::CurrentException(fmt::format("Drawing \"{}\"", GetNode().Path()));
    }
}

void Renderer::OnEnable() {
    RenderScene::Current().Add(*this);
}

void Renderer::OnDisable() {
    RenderScene::Current().Remove(*this);
}

void Renderer::Refile() {
    // A negative group means that it is not in the scene; adding it then would draw a disabled
    // renderer. `Add` removes it from its old group first.
    if (_group >= 0) {
        RenderScene::Current().Add(*this);
    }
}

}  // namespace Engine
