/*
 * Plants one island after another, from the largest props to the smallest, so that what stands
 * first claims its room. Trees and bushes become nodes that can sway, as do swaying plants on
 * walkable ground. The rest goes into batches by square of ground, which all islands share and
 * which become renderers only when the last island is done. One random sequence per island, seeded
 * by its stage, decides everything, so an added or removed draw changes all that is planted after
 * it.
 */
#include "content/world/scenery/Planting.h"

#include <algorithm>
#include <map>

#include "content/kit/Model.h"
#include "content/scenes/GameLayers.h"
#include "content/world/scenery/PropBatch.h"
#include "content/world/scenery/Props.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "runtime/scenery/BoingEnableManager.h"

namespace Zentoria::Content::scenery {
namespace {

constexpr float BatchSide = 8.0f;
constexpr float LandmarkRadius = 1.9f;
constexpr float TallRadius = 0.85f;
constexpr float LowRadius = 0.55f;
/// How far north a tree hides the ground from the camera.
constexpr float TallReach = 2.8f;
// Batches keep the address of a finish, so it must be a constant like this and not a local.
constexpr Material Underfoot{};
/// How a plant springs back when the hunter brushes it.
struct Swing {
    float swing = 9.0f;  ///< Degrees of the first swing.
    float frequency = 2.6f;
    float damping = 3.5f;
};

/// A bush gives more than a tree.
constexpr float TallSwing = 5.0f;
constexpr float LowSwing = 11.0f;
/// What he walks through bends far and settles before he has passed, since it stops short when he leaves.
constexpr Swing BrushedSwing{.swing = 22.0f, .frequency = 3.2f, .damping = 5.0f};
constexpr float BrushRadius = 0.55f;

using Batches = std::map<std::pair<int, int>, std::vector<PropBatch::Item>>;

class Planter {
public:
    Planter(const Island& island, std::span<const Island> islands, Batches& batches, Node& plants)
        : _island(island),
          _islands(islands),
          _batches(batches),
          _plants(plants),
          _props(MakeProps(island.region.stage)),
          _rng(island.region.stage) {}

    void Plant() {
        // Landmarks stand without a test for room, so they come first. Litter neither leaves a
        // footprint nor heeds one.
        PlantLandmarks();
        PlantTall();
        PlantLow();
        PlantLitter();
    }

private:
    struct Footprint {
        Vec2 at;
        float radius;
    };

    void PlantLandmarks() {
        for (const Vec2& at : _island.landmarks) {
            Stand(_props.landmarks, at, 1.0f, LandmarkRadius, kit::finish::TallScenery);
        }
    }

    void PlantTall() {
        Scatter(1.5f, [&](Vec2 at) {
            // Low noise leaves glades among the trees.
            if (HasRoom(at, 0.4f, TallRadius) && !WouldHideGround(at) && Noise(at / 5.0f, 20) > -0.55f) {
                Grow(_props.tall, at, _rng.Range(0.8f, 1.15f), TallRadius, kit::finish::TallScenery, TallSwing);
            }
        });
    }

    void PlantLow() {
        Scatter(0.85f, [&](Vec2 at) {
            if (HasRoom(at, 0.3f, LowRadius)) {
                Grow(_props.low, at, _rng.Range(0.75f, 1.15f), LowRadius, kit::finish::Scenery, LowSwing);
            }
        });
    }

    void PlantLitter() {
        Scatter(1.0f, [&](Vec2 at) {
            const float bank = _island.bank.At(at);
            const float trail = _island.trails.At(at);
            // Keeps litter off the coast, and from straddling the edge of the bank or of a trail.
            if (_island.land.At(at) > -0.4f || std::abs(bank) < 0.3f || std::abs(trail) < 0.3f) {
                return;
            }
            // Lush at the foot of the bank, and in drifts elsewhere.
            const float lushness = bank < 1.3f ? 0.6f : 0.36f + 0.55f * Noise(at / 2.5f, 21);
            if (_rng.Value() < (trail < 0.0f ? 0.3f : lushness) && !Layout::IsTaken(at, -1.6f)) {
                // On the bank it lies one step up. Off the bank the hunter can reach it, so what
                // sways there is to react to him.
                Put(trail < 0.0f ? _props.onTrails : _props.litter, at, bank < 0.0f ? BankHeight : 0.0f,
                    _rng.Range(0.85f, 1.4f), Underfoot, bank > 0.0f);
            }
        });
    }

    /// Visits a random point in every square of a grid, if it is on land.
    void Scatter(float spacing, const auto& visit) {
        const Vec2 first = _island.land.First();
        const Cell count((Vec2(_island.land.Last()) - first) / spacing);
        for (int i = 0; i < count.x * count.y; ++i) {
            // Within half a spacing of its grid point, so the ranges of two neighbours touch at
            // most. With a spacing of 1.5 a point strays up to 0.75.
            const Vec2 at = first + (Vec2(i % count.x, i / count.x) + _rng.InsideUnitCircle() * 0.5f) * spacing;
            if (_island.land.At(at) < 0.0f) {
                visit(at);
            }
        }
    }

    // Asks all islands, as the ground behind a tree may belong to a neighbour.
    bool WouldHideGround(Vec2 at) const {
        return std::ranges::any_of(
            _islands, [&](const Island& island) { return island.walkable.At(at + Vec2(0.0f, TallReach)) < -0.3f; });
    }

    bool HasRoom(Vec2 at, float footRadius, float radius) const {
        // True at the foot of a higher island, whose cliff would cut into the plant.
        const auto overhangs = [&](const Island& other) {
            return other.region.height > _island.region.height && other.land.At(at) < radius;
        };
        // The foot has to be inside the bank by its radius, or it would stick out over the step.
        return _island.bank.At(at) < -footRadius && IsClear(at, radius) && std::ranges::none_of(_islands, overhangs) &&
               !Layout::IsTaken(at, radius);
    }

    bool IsClear(Vec2 at, float radius) const {
        return std::ranges::none_of(_footprints, [&](const Footprint& other) {
            return Math::SqrDistance(at, other.at) < (radius + other.radius) * (radius + other.radius);
        });
    }

    void Stand(std::span<const Prop> choice, Vec2 at, float scale, float radius, const Material& finish) {
        // Recording only 0.8 of the radius lets neighbours overlap a little: two trees need 0.85 +
        // 0.68 = 1.53 between them.
        _footprints.push_back({at, radius * 0.8f});
        Put(choice, at, BankHeight, scale, finish);
    }

    /// A plant of its own, which is hidden while the hunter is far and sways when he comes close.
    void Grow(std::span<const Prop> choice, Vec2 at, float scale, float radius, const Material& finish, float swing) {
        _footprints.push_back({at, radius * 0.8f});
        const Prop& prop = Pick(choice);
        Node& plant = _plants.AddChild("Plant", _island.region.OnGround(at) + Math::Up * BankHeight);
        Node& model = AddModel(plant, prop, _rng.Range(-prop.maxTurn, prop.maxTurn), scale, finish);
        auto& manager = plant.Add<BoingEnableManager>();
        // The model starts inactive and its reactor disabled; the manager gets both to switch.
        manager._model = model;
        manager._boingList = {AddReactor(model, {.swing = swing})};
    }

    /// A plant underfoot that bends while the hunter walks through it. It is always there: out of sight it costs
    /// nothing, since it has no part in a frame until he touches it.
    void Sprout(const Prop& prop, Vec3 place, float turn, float scale) {
        Node& plant = _plants.AddChild("Underfoot", place);
        plant.SetLayer(GameLayers::Place);
        // A trigger notices the hunter without stopping him.
        auto& trigger = plant.Add<SphereCollider>(BrushRadius);
        trigger.SetCenter(Math::Up * 0.3f);
        trigger.SetTrigger(true);
        Node& model = AddModel(plant, prop, turn, scale, Underfoot);
        // AddModel leaves it inactive, and no manager shows it here.
        model.SetActive(true);
        plant.Add<BoingEnableController>()._reactors = {AddReactor(model, BrushedSwing)};
    }

    /// Inactive.
    static Node& AddModel(Node& plant, const Prop& prop, float turn, float scale, const Material& finish) {
        Node& model = plant.AddChild("Model");
        model.SetActive(false);
        model.SetLocalRotation(Math::Euler(0, turn, 0));
        model.SetLocalScale(Vec3(scale));
        model.Add<MeshRenderer>(prop.mesh, finish).SetStatic(true);
        // A child of the model, so it turns, scales and hides with it.
        if (prop.glow) {
            model.AddChild("Glow").Add<MeshRenderer>(prop.glow, kit::finish::Glowing).SetStatic(true);
        }
        return model;
    }

    /// Disabled.
    static BoingReactor& AddReactor(Node& model, const Swing& swing) {
        auto& reactor = model.Add<BoingReactor>();
        reactor._swing = swing.swing;
        reactor._frequency = swing.frequency;
        reactor._damping = swing.damping;
        reactor.SetEnabled(false);
        return reactor;
    }

    void Put(std::span<const Prop> choice, Vec2 at, float height, float scale, const Material& finish,
             bool isWalkedOn = false) {
        const Prop& prop = Pick(choice);
        const Vec3 place = _island.region.OnGround(at) + Math::Up * height;
        // Drawn before the branch, so both kinds of plant use up the same random numbers.
        const float turn = _rng.Range(-prop.maxTurn, prop.maxTurn);
        if (prop.sways && isWalkedOn) {
            Sprout(prop, place, turn, scale);
            return;
        }
        const Mat4 toWorld = Math::Compose(place, Math::Euler(0, turn, 0), Vec3(scale));
        // Rounds down, not towards zero: -0.5 / 8 belongs to square -1. Otherwise the squares next
        // to the axes would be twice as wide.
        auto& batch = _batches[{Math::FloorToInt(at.x / BatchSide), Math::FloorToInt(at.y / BatchSide)}];
        batch.push_back({prop.mesh, toWorld, &finish});
        if (prop.glow) {
            batch.push_back({prop.glow, toWorld, &kit::finish::Glowing});
        }
    }

    /// By weight, in one pass.
    const Prop& Pick(std::span<const Prop> choice) {
        // Needs at least one prop. Each replaces the choice with the chance of its weight in the
        // total so far: after a weight of 1, a weight of 3 wins three times in four.
        const Prop* picked = &choice.front();
        float total = 0.0f;
        for (const Prop& prop : choice) {
            total += prop.weight;
            if (_rng.Value() * total < prop.weight) {
                picked = &prop;
            }
        }
        return *picked;
    }

    const Island& _island;
    std::span<const Island> _islands;
    Batches& _batches;
    Node& _plants;
    PropSet _props;
    Rng _rng;
    // Of this island alone; plants on other islands are not compared.
    std::vector<Footprint> _footprints;
};

}  // namespace

void AddProps(Node& parent, std::span<const Island> islands) {
    Batches batches;
    Node& plants = parent.AddChild("Plants");
    for (const Island& island : islands) {
        Planter(island, islands, batches, plants).Plant();
    }
    // Not before all islands are planted, since two of them can add to the same square.
    for (auto& [square, items] : batches) {
        parent.Add<PropBatch>(std::move(items)).SetStatic(true);
    }
}

}  // namespace Zentoria::Content::scenery
