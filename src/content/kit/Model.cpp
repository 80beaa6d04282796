/*
 * Keeps a model as a flat list of parts and turns it into a tree of nodes or into one merged
 * shape. Shapes and pivots stay in model space until then, so parts can be added and pivots moved
 * in any order once their joints exist. Both conversions walk the list once and look up the
 * parent's result by index, which works only because a parent always stands before its children.
 */
#include "content/kit/Model.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"

namespace Zentoria::Content::kit {

// The first part keeps an empty name, which is why an empty joint or parent name finds the model's
// own node.
Model::Model(const Material& material) : _parts{{.material = material}} {}

Model::Model(const Shape& shape, const Material& material) : Model(material) {
    Add(shape);
}

void Model::Register(std::string_view path, std::function<Model()> make) {
    Resources::Register<Model>(path, [make = std::move(make)] { return std::make_shared<Model>(make()); });
    // The template owns a copy of the path, because the view may not outlive this call. It loads
    // the model only when a node is built.
    Template::Register(path, [path = std::string(path)](Node& root) { Load(path)->Build(root); });
}

std::shared_ptr<const Model> Model::Load(std::string_view path) {
    if (auto model = Resources::Load<Model>(path)) {
        return model;
    }
    Log::Error("[Model.Load] No such model: {}", path);
    return std::make_shared<Model>();
}

Model& Model::Joint(std::string_view name, Vec3 pivot, std::string_view parent) {
    // For a joint that exists, `parent` is ignored. The mesh is dropped because its vertices are
    // relative to the old pivot.
    if (const auto part = std::ranges::find(_parts, name, &Part::name); part != _parts.end()) {
        part->pivot = pivot;
        part->mesh.reset();
    } else {
        // The parent is looked up before the new part is stored, so it has a lower index, and an
        // unknown one throws with the list unchanged. The material is copied: a later `Finish` on
        // the first part does not reach this joint.
        _parts.push_back({.name = std::string(name),
                          .parent = IndexOf(parent),
                          .pivot = pivot,
                          .material = _parts.front().material});
    }
    return *this;
}

Model& Model::Tilt(std::string_view joint, Vec3 degrees) {
    _parts[IndexOf(joint)].tilt = Math::Euler(degrees);
    return *this;
}

Model& Model::Resize(std::string_view joint, float factor) {
    _parts[IndexOf(joint)].scale = factor;
    return *this;
}

Model& Model::Hide(std::string_view joint) {
    _parts[IndexOf(joint)].isHidden = true;
    return *this;
}

Model& Model::Finish(std::string_view joint, const Material& material) {
    _parts[IndexOf(joint)].material = material;
    return *this;
}

Model& Model::Add(std::string_view joint, const Shape& shape) {
    Part& part = _parts[IndexOf(joint)];
    part.shape += shape;
    part.mesh.reset();
    return *this;
}

Model& Model::AddPair(std::string_view joint, const Shape& right) {
    return Add(std::string(joint) + 'R', right).Add(std::string(joint) + 'L', right.Flipped());
}

Shape Model::Merged() const {
    Shape merged;
    std::vector<Mat4> toModel;
    std::vector<bool> isHidden;
    for (const Part& part : _parts) {
        // Scales and turns about the pivot instead of the origin. With the pivot at height 1, a
        // scale of 2 and no tilt, the offset is 1 - 2 = -1, so a point at 1.5 goes to 3 - 1 = 2
        // and the pivot stays at 1.
        const Mat4 aboutPivot =
            Math::Compose(part.pivot - part.tilt * part.pivot * part.scale, part.tilt, Vec3(part.scale));
        toModel.push_back(toModel.empty() ? aboutPivot : toModel[part.parent] * aboutPivot);
        isHidden.push_back(part.isHidden || (!isHidden.empty() && isHidden[part.parent]));
        if (!isHidden.back()) {
            merged += part.shape.Transformed(toModel.back());
        }
    }
    return merged;
}

void Model::Build(Node& node) const {
    std::vector<Node*> nodes;
    nodes.reserve(_parts.size());
    for (const Part& part : _parts) {
        Node* joint = &node;
        if (!nodes.empty()) {
            joint = &nodes[part.parent]->AddChild(part.name);
            // Both pivots are in model space, so their difference is the offset from the parent.
            // The mesh is shifted by its own pivot to match: for a pivot of (0, 0.5, -0.35), a
            // vertex at (0, 0.5, 0) is stored as (0, 0, 0.35).
            joint->SetLocalPose(part.pivot - _parts[part.parent].pivot, part.tilt, Vec3(part.scale));
            joint->SetActive(!part.isHidden);
        }
        nodes.push_back(joint);
        if (!part.shape.IsEmpty()) {
            if (!part.mesh) {
                part.mesh = part.shape.At(-part.pivot).ToMesh();
            }
            joint->Add<MeshRenderer>(part.mesh, part.material);
        }
    }
}

std::size_t Model::IndexOf(std::string_view joint) const {
    const auto part = std::ranges::find(_parts, joint, &Part::name);
    if (part == _parts.end()) {
        throw std::invalid_argument(fmt::format("The model has no joint \"{}\"", joint));
    }
    return static_cast<std::size_t>(part - _parts.begin());
}

Node& AddModel(Node& parent, std::string_view path, std::string_view name) {
    Node& node = parent.AddChild(name);
    Model::Load(path)->Build(node);
    return node;
}

}  // namespace Zentoria::Content::kit
