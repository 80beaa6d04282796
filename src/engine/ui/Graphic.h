#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class MeshEffect;

/// The triangles of a graphic, in the space of its node.
struct GraphicMesh {
    using Vertex = DrawList::Vertex;

    /// Adds the corners in the order upper left, upper right, lower right, lower left. `uv.min` is the texture
    /// coordinate of the lower left corner.
    void AddQuad(const Rect& area, const Rect& uv, Color color);
    /// Joins the last four vertices into two triangles.
    void CloseQuad();
    void Clear();

    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
};

/// Something drawn in a rectangle; one to a node. Its mesh is kept until something changes.
class Graphic : public Widget {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color);
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

    /// A target swallows the pointers that land on its rectangle, even when it is transparent. Off by default.
    bool IsPointerTarget() const { return _isPointerTarget; }
    void SetPointerTarget(bool isTarget) { _isPointerTarget = isTarget; }
    /// Negative values make a small widget easier to hit.
    Padding HitPadding() const { return _hitPadding; }
    void SetHitPadding(Padding padding) { _hitPadding = padding; }

    /// Has the mesh built again before it is next used.
    void MarkMeshDirty() { _meshIsDirty = true; }
    /// The up-to-date mesh, with the node's enabled effects applied.
    const GraphicMesh& GetMesh();
    const Rect& MeshBounds();

    /// Null draws plain colour.
    virtual const Texture* GetTexture() const { return nullptr; }
    /// The length that `SizeToContent` gives it.
    virtual float PreferredSize(Axis axis) { return GetRect().Size()[axis]; }

    /// Adds the mesh, its colours multiplied by `tint`. The list's transform and clip are already set.
    virtual void Draw(DrawList& list, Color tint);

    /// Adds light to what is behind instead of covering it.
    void SetAdditive(bool additive) { _isAdditive = additive; }

protected:
    Graphic();

    /// Fills the empty mesh, in the graphic's colour.
    virtual void BuildMesh(GraphicMesh& mesh) = 0;

    /// Sets a value that the mesh depends on; true when it was another.
    template <class T>
    bool Change(T& field, T value) {
        if (field == value) {
            return false;
        }
        field = std::move(value);
        MarkMeshDirty();
        return true;
    }

private:
    friend class MeshEffect;

    Color _color;
    Padding _hitPadding;
    bool _isPointerTarget = false;
    bool _isAdditive = false;
    bool _meshIsDirty = true;
    GraphicMesh _mesh;
    Rect _meshBounds;
    std::vector<Ref<MeshEffect>> _effects;
};

/// Rewrites the mesh of the graphic on its node each time that is built. Add it after the graphic.
class MeshEffect : public Widget {
public:
    /// Called only while the effect is enabled.
    virtual void ModifyMesh(GraphicMesh& mesh) = 0;

protected:
    MeshEffect();

    /// Null when the node has none.
    Graphic* GetGraphic() const { return GetRect().GetParts().graphic; }
    void MarkMeshDirty();

    void OnEnable() override;
    void OnDisable() override;

private:
    void JoinGraphic();
};

}  // namespace Engine
