/*
 * Checks the geometry that models are made of. Signed volumes and face directions show that the
 * basic solids are closed and turned outward. A small jointed model then shows that its instances
 * share one mesh and that posing the nodes gives the same place as merging the shapes.
 */
#include <array>

#include "content/kit/Model.h"
#include "content/kit/Shapes.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace Zentoria::Content::kit {
namespace {

using namespace shapes;
using ModelKitTest = EngineTest;

/// Negative for a shape that is inside out, and wrong for one with a hole or an overlap.
float Volume(const Shape& shape) {
    // Each triangle spans a tetrahedron with this point, and their signed volumes add up to that
    // of the shape. For a closed shape any point gives the same sum. At the origin, a missing face
    // in a plane through it would change nothing and go unnoticed.
    const Vec3 apex{3, 5, 7};
    float volume = 0;
    for (std::size_t first = 0; first < shape.indices.size(); first += 3) {
        const auto at = [&](int corner) { return shape.vertices[shape.indices[first + corner]].position - apex; };
        volume += Math::Dot(at(0), Math::Cross(at(1), at(2))) / 6;
    }
    return volume;
}

TEST_F(ModelKitTest, SolidsAreClosedAndFaceOutward) {
    const std::vector<Vec2> clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    struct Solid {
        const char* name = nullptr;
        Shape shape;
        float volume = 0;
    };
    // The volumes are those of the ideal solids. The torus has 2 * pi^2 * 2 * 0.5^2, about 9.87,
    // and the L with an area of 3 has 6 when it is 2 deep. The tolerance of 6 percent leaves room
    // for flat facets and rounded edges.
    const auto solids = std::to_array<Solid>({
        {"box", Box({1, 2, 3}), 6},
        {"mirror image", Box({1, 2, 3}).At(1, 0, 0).Flipped(), 6},
        {"rounded box", RoundedBox({1, 2, 3}, 0.05f), 6},
        {"sphere", Sphere(1, 40), 4.19f},
        {"rock", Rock(Vec3(1), 3, true), 3.66f},
        {"cylinder", Cylinder(1, 2, 40), 6.28f},
        {"cone", Cone(1, 3, 40), 3.14f},
        {"torus", Torus(2, 0.5f, 40, 40), 9.87f},
        {"concave outline", Extrude(clockwiseL, 2, 0.02f), 6},
        {"blade", Facet(Symmetric({{0, -1}, {1, 0}, {0, 1}}), 3), 2},
        {"tube", Tube(Bow({}, {0, -5, 0}, {5, -5, 0}, 20), 0.2f, 0.2f, 30), 1.02f},
    });
    for (const auto& [name, shape, volume] : solids) {
        EXPECT_NEAR(Volume(shape), volume, volume * 0.06f) << name;
        for (std::size_t first = 0; first < shape.indices.size(); first += 3) {
            const auto at = [&, &solid = shape](int corner) { return solid.vertices[solid.indices[first + corner]]; };
            // The order of the corners decides to which side this product points, and the stored
            // normal has to lie on that side as well.
            const Vec3 front = Math::Cross(at(1).position - at(0).position, at(2).position - at(0).position);
            ASSERT_GT(Math::Dot(front, at(0).normal), 0) << name;
        }
    }
}

TEST_F(ModelKitTest, InstancesShareMeshesAndStandAsTheMergedShapeDoes) {
    Model::Register("Models/Crane", [] {
        Model crane;
        crane.Joint("Mast", {0, 1, 0}).Joint("Jib", {0, 3, 0}, "Mast").Add("Jib", Box({1, 1, 1}).At(0, 3, 2));
        // The box centre is (0, 2, 2) away from the mast joint. The turn by 90 degrees makes that
        // (2, 2, 0), the doubling (4, 4, 0), and the joint's own height of 1 leads to the (4, 5,
        // 0) expected below.
        return crane.Tilt("Mast", {0, 90, 0}).Resize("Mast", 2);
    });
    const auto* first = AddModel(Node::Create("First"), "Models/Crane").GetInChildren<MeshRenderer>();
    const auto* second = Template::Load("Models/Crane")->Instantiate().GetInChildren<MeshRenderer>();
    // Compares addresses: two equal copies of the mesh would fail.
    EXPECT_EQ(first->GetMesh(), second->GetMesh());
    EXPECT_THAT(first->WorldBounds().Center(), IsNear(Vec3(4, 5, 0)));
    EXPECT_THAT(Model::Load("Models/Crane")->Merged().GetBounds().Center(), IsNear(Vec3(4, 5, 0)));
}

}  // namespace
}  // namespace Zentoria::Content::kit
