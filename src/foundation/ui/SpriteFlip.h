/*
 * Moves the vertices of a graphic's mesh about the centre of its local rectangle. The setters only
 * store flags and mark the mesh dirty; the geometry changes when `ModifyMesh` next runs. The
 * quarter turn comes before the mirroring, so horizontal and vertical refer to the picture as
 * already turned.
 */
#pragma once

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "foundation/Quillfen.h"

namespace Quillfen::UI::Util {

/// Mirrors its graphic within its rectangle. One that lies is first turned a quarter to the left and stretched to fit.
class SpriteFlip final : public MeshEffect {
public:
    bool IsLay() const { return _isLay; }
    bool Horizontal() const { return _horizontal; }
    bool Vertical() const { return _vertical; }
    void SetIsLay(bool isLay) { Change(_isLay, isLay); }
    void SetHorizontal(bool horizontal) { Change(_horizontal, horizontal); }
    void SetVertical(bool vertical) { Change(_vertical, vertical); }
    void Set(bool horizontal, bool vertical) { Set(horizontal, vertical, _isLay); }
    void Set(bool horizontal, bool vertical, bool isLay) {
        _horizontal = horizontal;
        _vertical = vertical;
        _isLay = isLay;
        MarkMeshDirty();
    }

    void ModifyMesh(GraphicMesh& mesh) override {
        const Rect rect = GetRect().LocalRect();
        const Vec2 mirror(_horizontal ? -1.0f : 1.0f, _vertical ? -1.0f : 1.0f);
        for (GraphicMesh::Vertex& vertex : mesh.vertices) {
            Vec2 offset = vertex.position - rect.Center();
            if (_isLay && rect.Width() != 0.0f && rect.Height() != 0.0f) {
                // In a 200 by 100 rectangle the offset (100, 0), on the right edge, becomes (0,
                // 50), on the top edge. A rectangle without width or height skips this step, which
                // would divide by zero.
                offset = Vec2(-offset.y / rect.Height(), offset.x / rect.Width()) * rect.Size();
            }
            vertex.position = rect.Center() + offset * mirror;
        }
        // One mirroring reverses the winding of the triangles; two together are a half turn and
        // keep it.
        if (_horizontal != _vertical) {
            std::ranges::reverse(mesh.indices);  // So that the triangles still face the viewer.
        }
    }

private:
    void Change(bool& setting, bool value) {
        if (std::exchange(setting, value) != value) {
            MarkMeshDirty();
        }
    }

    bool _isLay = false;
    bool _horizontal = false;
    bool _vertical = false;
};

}  // namespace Quillfen::UI::Util
