#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/kit/Shape.h"
#include "engine/render/Material.h"

namespace Zentoria::Content::kit {

/// The usual materials.
namespace finish {
inline constexpr Material Creature{.gloss = 0.25f, .outline = true};
inline constexpr Material Jelly{.gloss = 1.0f, .outline = true};
/// Pickups and weapons.
inline constexpr Material Item{.gloss = 0.6f, .outline = true};
inline constexpr Material Scenery{.castsShadow = true};
/// What could hide the hunter.
inline constexpr Material TallScenery{.castsShadow = true, .seeThrough = true};
inline constexpr Material Glowing{.shading = Shading::Unlit};
inline constexpr Material Translucent{.shading = Shading::Unlit, .blend = Blend::Alpha};
}  // namespace finish

/// Shapes on a tree of named joints. Each joint becomes a node with one mesh, which all instances share; a joint
/// without shapes is an anchor. Everything is given in the model's own space, as it stands at rest.
///
///     Model::Register("Models/Props/Chest", [] {
///         Model chest(finish::Scenery);
///         chest.Add(BevelledBox({1, 0.5f, 0.7f}, 0.04f).Paint(palette::Wood).At(0, 0.25f, 0));
///         chest.Joint("Lid", {0, 0.5f, -0.35f}).Add("Lid", Dome({0.5f, 0.3f, 0.35f}).At(0, 0.5f, 0));
///         return chest;
///     });
///     Node& model = kit::AddModel(root, "Models/Props/Chest");  // In a template.
class Model {
public:
    explicit Model(const Material& material = finish::Creature);
    /// A model of one piece.
    Model(const Shape& shape, const Material& material);

    /// Makes it loadable as a model, built on first use, and as a template of the bare model (for icons).
    static void Register(std::string_view path, std::function<Model()> make);
    /// Logs an error and gives an empty model when there is none.
    static std::shared_ptr<const Model> Load(std::string_view path);

    /// Adds a joint that turns about `pivot`, under the joint `parent` or the model's own node. For a joint that
    /// exists this only moves the pivot.
    Model& Joint(std::string_view name, Vec3 pivot, std::string_view parent = {});
    /// Turns a joint at rest, and all that is on it, by Euler degrees.
    Model& Tilt(std::string_view joint, Vec3 degrees);
    /// Scales a joint at rest, and all that is on it.
    Model& Resize(std::string_view joint, float factor);
    /// Its node starts inactive: for props that a clip brings out.
    Model& Hide(std::string_view joint);
    /// Gives one joint another material than the model's: glowing eyes, a glass pane.
    Model& Finish(std::string_view joint, const Material& material);

    /// To the model's own node.
    Model& Add(const Shape& shape) { return Add({}, shape); }
    Model& Add(std::string_view joint, const Shape& shape);
    /// Adds it to `joint` + "R", and its mirror image to `joint` + "L". The right is +x.
    Model& AddPair(std::string_view joint, const Shape& right);

    Vec3 Pivot(std::string_view joint) const { return _parts[IndexOf(joint)].pivot; }
    /// Of what is not hidden.
    int TriangleCount() const { return Merged().TriangleCount(); }
    /// All that is not hidden as one shape, at rest: for merging into scenery or another model.
    Shape Merged() const;

    /// Makes its joints below `node`, which stands for the model's own node.
    void Build(Node& node) const;

private:
    struct Part {
        std::string name;
        std::size_t parent = 0;
        Vec3 pivot;
        Quat tilt = Math::Identity;
        float scale = 1.0f;
        bool isHidden = false;
        Material material;
        Shape shape;
        mutable MeshPtr mesh;  ///< Made by the first `Build`.
    };

    /// Throws for an unknown joint, which is a mistake in the content.
    std::size_t IndexOf(std::string_view joint) const;

    std::vector<Part> _parts;  ///< Parents first; the first is the model's own node.
};

/// A new child with the registered model built on it.
Node& AddModel(Node& parent, std::string_view path, std::string_view name = "Model");

}  // namespace Zentoria::Content::kit
