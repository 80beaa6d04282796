/*
 * Builds a graphic's mesh on demand and keeps it until it is marked dirty. `GetMesh` lets the
 * subclass fill the mesh, runs the enabled effects over it in the order they joined, checks the
 * indices and measures the bounds. Drawing and bounds both go through it, so they see the same
 * mesh. Effects enter themselves in the list of the graphic on their node.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"

namespace Engine {

void GraphicMesh::AddQuad(const Rect& area, const Rect& uv, Color color) {
    vertices.push_back({{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color});
    vertices.push_back({area.max, uv.max, color});
    vertices.push_back({{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color});
    vertices.push_back({area.min, uv.min, color});
    CloseQuad();
}

void GraphicMesh::CloseQuad() {
    // Needs at least four vertices. With eight, the first corner is 4 and the indices are 4, 5, 6
    // and 6, 7, 4.
    const std::size_t first = vertices.size() - 4;
    for (const std::size_t corner : {0, 1, 2, 2, 3, 0}) {
        indices.push_back(static_cast<std::uint16_t>(first + corner));
    }
}

void GraphicMesh::Clear() {
    vertices.clear();
    indices.clear();
}

Graphic::Graphic() {
    GetRect().GetParts().graphic = this;
}

void Graphic::SetColor(Color color) {
    if (color != _color) {
        _color = color;
        MarkMeshDirty();
    }
}

const GraphicMesh& Graphic::GetMesh() {
    if (_meshIsDirty) {
        _mesh.Clear();
        try {
            BuildMesh(_mesh);
            for (MeshEffect* effect : _effects) {
                if (effect != nullptr && effect->IsEnabled()) {
                    effect->ModifyMesh(_mesh);
                }
            }
            // Checked after the effects, since they may change vertices and indices too.
            if (std::ranges::any_of(_mesh.indices,
                                    [this](std::size_t index) { return index >= _mesh.vertices.size(); })) {
                throw std::out_of_range("a triangle names a corner that the mesh lacks");
            }
        } catch (...) {
            // Half a mesh would show garbage; the graphic stays blank until it changes again.
            _mesh.Clear();
            Log::CurrentException(fmt::format("The mesh of \"{}\"", GetNode().Path()));
        }
        // Starting from a real corner keeps the origin out of the bounds; an empty mesh gets
        // bounds without size.
        const Vec2 first = _mesh.vertices.empty() ? Vec2() : _mesh.vertices.front().position;
        _meshBounds = {first, first};
        for (const GraphicMesh::Vertex& vertex : _mesh.vertices) {
            _meshBounds = {glm::min(_meshBounds.min, vertex.position), glm::max(_meshBounds.max, vertex.position)};
        }
        // Cleared after a failure as well, so a broken mesh is logged once and not at each use. A
        // mark made during the build is lost.
        _meshIsDirty = false;
    }
    return _mesh;
}

const Rect& Graphic::MeshBounds() {
    GetMesh();
    return _meshBounds;
}

void Graphic::Draw(DrawList& list, Color tint) {
    const GraphicMesh& mesh = GetMesh();
    const DrawList::Paint paint{.texture = GetTexture(), .additive = _isAdditive};
    if (tint == Color::White()) {
        list.AddTriangles(mesh.vertices, mesh.indices, paint);
        return;
    }
    // The tint goes into a copy, so fading does not rebuild the kept mesh. The buffer is shared by
    // the graphics to reuse its memory, which ties drawing to one thread.
    static std::vector<GraphicMesh::Vertex> tinted;
    tinted.assign(mesh.vertices.begin(), mesh.vertices.end());
    for (GraphicMesh::Vertex& vertex : tinted) {
        vertex.color = vertex.color * tint;
    }
    list.AddTriangles(tinted, mesh.indices, paint);
}

MeshEffect::MeshEffect() {
    JoinGraphic();
}

void MeshEffect::MarkMeshDirty() {
    if (Graphic* graphic = GetGraphic()) {
        graphic->MarkMeshDirty();
    }
}

void MeshEffect::OnEnable() {
    // Joining again here catches a graphic that was added after the effect was constructed.
    JoinGraphic();
}

void MeshEffect::OnDisable() {
    // The effect stays in the graphic's list, where it is skipped while disabled; the mesh has to
    // be rebuilt without it.
    MarkMeshDirty();
}

void MeshEffect::JoinGraphic() {
    if (Graphic* graphic = GetGraphic()) {
        if (std::ranges::none_of(graphic->_effects, [this](const MeshEffect* each) { return each == this; })) {
            graphic->_effects.emplace_back(this);
        }
        graphic->MarkMeshDirty();
    }
}

}  // namespace Engine
