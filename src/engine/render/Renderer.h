#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Engine {

class DrawQueue;

/// A component that cameras draw for as long as it is active and enabled, on the layer of its node.
class Renderer : public Component {
public:
    ~Renderer() override;

    const Material& GetMaterial() const { return _material; }
    void SetMaterial(const Material& material) { _material = material; }

    Color GetColor() const { return _material.color; }
    void SetColor(Color color) { _material.color = color; }
    Color Emission() const { return _material.emission; }
    void SetEmission(Color emission) { _material.emission = emission; }
    float Cutoff() const { return _material.cutoff; }
    void SetCutoff(float cutoff) { _material.cutoff = cutoff; }
    bool HasOutline() const { return _material.outline; }
    void SetOutline(bool outline) { _material.outline = outline; }

    /// A promise that it stays where it is while enabled. It is then filed by place, and costs nothing out of sight.
    bool IsStatic() const { return _static; }
    void SetStatic(bool isStatic);

    virtual Bounds WorldBounds() const = 0;
    /// Adds what it shows to one camera's picture. It must change nothing that the game can notice.
    virtual void Draw(DrawQueue& queue) const = 0;
    /// `Draw` for the engine: an exception is logged and leaves out only this renderer.
    void DrawOrReport(DrawQueue& queue) const;

protected:
    Renderer() = default;
    explicit Renderer(const Material& material) : _material(material) {}

    // A subclass that overrides these calls them too.
    void OnEnable() override;
    void OnDisable() override;

    /// To be called when `WorldBounds` has changed for another reason than a move.
    void Refile();

private:
    friend class RenderScene;

    Material _material;
    bool _static = false;
    int _group = -1;
    int _slot = -1;
};

}  // namespace Engine
