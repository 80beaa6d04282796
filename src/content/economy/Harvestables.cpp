/*
 * Puts harvestable trees, rocks and grass into a scene and registers the models they are drawn
 * with. `AllSpecies` holds what sets the three crops apart, and both halves read it:
 * `RegisterHarvestables` registers a model for each stage and number of hit points, and
 * `AddHarvestable` loads the same paths, so the registration has to come first. Each object is one
 * node with its collider, work area and animator, and a "Body" child holding one skin per number
 * of hit points. `AddHarvestPatch` only computes places and calls `AddHarvestable` for each.
 */
#include "content/economy/Harvestables.h"

#include <array>

#include "content/economy/HarvestShapes.h"
#include "content/economy/Places.h"
#include "content/kit/Model.h"
#include "content/scenes/GameLayers.h"
#include "data/statics/EffectData.h"
#include "data/statics/SoundData.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "runtime/scenery/DissolveAnimPlayer.h"

namespace Zentoria::Content {

namespace {

/// The hunter's blows reach about 2 from where he stands, and he works from anywhere that touches this circle.
constexpr float WorkRadius = 1.15f;
constexpr float HitRadius = 0.65f;
// Well above `FallenSeconds`, so the felled piece has melted away before the object is whole
// again.
constexpr float RegrowthSeconds = 8.0f;
/// Until what falls off the last time is gone.
constexpr float FallenSeconds = 1.4f;
constexpr int MostPiecesInADrop = 3;
/// What one hit point yields, by stage.
constexpr std::array Yields{1, 2, 3, 5, 8, 12};
// `Yields` is indexed by `stage - 1`, so a new stage needs an entry here as well as a look.
static_assert(Yields.size() == StageLooks);

// The outline tells what can be harvested from mere scenery.
constexpr Material Tall{.outline = true, .castsShadow = true, .seeThrough = true};
constexpr Material Low{.outline = true, .castsShadow = true};

// `name` also names the node and forms the model paths. `maxHp` must match the highest value that
// `shape` accepts, as every number from 0 to `maxHp` is passed to it.
struct Species {
    std::string_view name;
    kit::Shape (*shape)(int stage, int hp);
    kit::Shape (*fallen)(int stage);
    Material material;
    E_InteractionType work;
    E_StackableItemType yield;
    int maxHp;
    int blowsPerHp;
    float solidRadius;  ///< 0 lets the hunter walk through it.
    float spacing;      ///< In a patch.
    std::string_view effect;
    std::string_view sound;
    std::string_view otherSound;
};

/// By `Crop`.
constexpr auto AllSpecies = std::to_array<Species>({
    {"Tree", TreeShape, FelledTreeShape, Tall, E_InteractionType::AxeChopping, E_StackableItemType::Stackable_Wood, 4,
     2, 0.3f, 2.3f, EffectData::WoodChop_S1, "Harvest_Chop1", "Harvest_Chop2"},
    {"Rock", RockShape, BrokenRockShape, Low, E_InteractionType::PickPicking, E_StackableItemType::Stackable_Rock, 4, 2,
     0.5f, 2.4f, EffectData::StonePick, "Harvest_Pick1", "Harvest_Pick2"},
    {"Grass", GrassShape, MownGrassShape, Low, E_InteractionType::Mowing, E_StackableItemType::Stackable_Gold, 2, 1,
     0.0f, 1.25f, EffectData::GrassSlice, "Harvest_Mow1", "Harvest_Mow2"},
});

// The rows must stay in the order of `Crop`, whose value is the index.
const Species& SpeciesOf(Crop crop) {
    return AllSpecies[static_cast<int>(crop)];
}

// A tree of stage 3 with 4 hit points is "Models/Harvest/Tree3_4"; its felled piece ends in
// "Tree3_Fallen".
std::string ModelPath(const Species& species, int stage, int hp) {
    return fmt::format("Models/Harvest/{}{}_{}", species.name, stage, hp);
}

std::string FallenPath(const Species& species, int stage) {
    return fmt::format("Models/Harvest/{}{}_Fallen", species.name, stage);
}

/// What falls off as the last hit point goes: it lies a moment, then melts away.
void AddFallen(Node& emptySkin, const Species& species, int stage) {
    // Hangs below the skin for 0 hit points, so it is visible only while that skin is active. The
    // model is built before the dissolve is set up, because the renderer is looked up on the same
    // node.
    Node& fallen = emptySkin.AddChild("Fallen");
    kit::Model::Load(FallenPath(species, stage))->Build(fallen);
    auto& dissolve = fallen.Add<DissolveAnimPlayer>();
    dissolve._renderer = fallen.Get<MeshRenderer>();
    // With no wait the threshold climbs all the way to 1; the noise keeps it whole for the first moment anyway.
    dissolve._waitTime = 0.0f;
    dissolve._dissolveTime = FallenSeconds;
}

AudioClipPtr Sound(std::string_view name) {
    return Resources::Load<AudioClip>(fmt::format("Sound/SFX/{}", name));
}

const AnimatorControllerPtr& HarvestAnimator() {
    // Built on the first call and shared by every harvestable. The tracks find their target by the
    // name "Body", so that child of `AddSkins` can't be renamed alone. The swings of 9, -7 and 3
    // degrees die down over 0.4 seconds, then "Idle" follows.
    static const AnimatorControllerPtr controller = [] {
        AnimationClip tremble(0.4f);
        tremble.Turn("Body", {{0.0f, {}}, {0.06f, {0, 0, 9}}, {0.16f, {0, 0, -7}}, {0.28f, {0, 0, 3}}, {0.4f, {}}})
            .Squash("Body", {{0.0f, 1.0f}, {0.06f, 0.86f}, {0.18f, 1.08f}, {0.32f, 1.0f}});
        auto states = std::make_shared<AnimatorController>();
        states->Add("Idle");
        states->Add("Tremble", tremble).Then("Idle");
        return states;
    }();
    return controller;
}

/// No two stand alike, and each stands the same in every run.
void AddSkins(HarvestableObject& object, const Species& species, int stage, Vec3 at) {
    // The seed comes from the place relative to the parent: (1, 0, 2) gives 73 + 3862 = 3935. A
    // negative sum merely wraps to a large seed. Swapping the two draws below would change how
    // everything looks.
    Rng looks(static_cast<std::uint64_t>(Math::RoundToInt(at.x * 73.0f + at.z * 1931.0f)));
    Node& body = object.GetNode().AddChild("Body");
    body.SetLocalEulerAngles({0.0f, looks.Range(0.0f, 360.0f), 0.0f});
    body.SetLocalScale(looks.Range(0.92f, 1.08f));
    // Runs from full to empty, so the list holds the skin for `hp` at index `maxHp - hp`: for a
    // tree, index 0 is whole and index 4 the stump. Only the whole one starts active.
    for (int hp = species.maxHp; hp >= 0; --hp) {
        Node& skin = body.AddChild("Skin");
        skin.SetActive(hp == species.maxHp);
        kit::Model::Load(ModelPath(species, stage, hp))->Build(skin);
        if (hp == 0) {
            AddFallen(skin, species, stage);
        }
        object._fullToEmptySkin.emplace_back(skin);
    }
}

}  // namespace

HarvestableObject& AddHarvestable(Node& parent, Crop crop, int stage, Vec3 at) {
    const Species& species = SpeciesOf(crop);
    Node& node = parent.AddChild(species.name, at);
    node.SetLayer(GameLayers::Harvestable);

    auto& object = node.Add<HarvestableObject>();
    object._interactionType = species.work;
    object._stackableItemType = species.yield;
    // `stage` must be 1 to 6; nothing here checks it.
    object._increaseAmount_Per_EatSingleItem = Yields[stage - 1];
    object._rewardItemCount_Per_SingleHarvest = MostPiecesInADrop;
    object._maxHp = species.maxHp;
    object._maxDurationPerHP = species.blowsPerHp;
    object._refillDuration = RegrowthSeconds;
    object._harvestFXKey = species.effect;
    object._harvestFXPivot = node.AddChild("Pivot", Math::Up * 0.7f);
    object._harvestSound1 = Sound(species.sound);
    object._harvestSound2 = Sound(species.otherSound);

    object._col = node.Add<SphereCollider>(HitRadius);
    object._col->SetCenter(Math::Up * 0.3f);
    object._interactionPlace = AddInteractionArea(node, {}, WorkRadius, species.work);
    object._interactionPlace->_interactionHostTF = node;
    // Grass has a radius of 0, so it gets no obstacle and `_obstacle` stays unset.
    if (species.solidRadius > 0.0f) {
        object._obstacle = node.Add<NavObstacle>();
        object._obstacle->SetCircle(species.solidRadius);
    }
    AddSkins(object, species, stage, at);
    // Added after the skins, when the "Body" that its clip moves exists.
    object._animator = node.Add<Animator>(HarvestAnimator());
    return object;
}

Node& AddHarvestPatch(Node& parent, std::string_view name, Crop crop, int stage, Vec3 center, int count) {
    // Like the seeds of a sunflower: even, but in no rows. Neighbours are 1.6 steps apart or more.
    constexpr float goldenAngle = 137.5f;
    // For trees, 2.3 / 1.6 gives a step of about 1.44. The first then stands 0.71 steps, or 1.02,
    // from the centre and the second 1.22 steps, or 1.76.
    const float step = SpeciesOf(crop).spacing / 1.6f;
    Node& patch = parent.AddChild(name, center);
    for (int index = 0; index < count; ++index) {
        const auto place = static_cast<float>(index);
        // Adding the product of the coordinates turns the whole patch, so patches at different
        // centres don't all show the same arrangement. It doesn't affect the distances.
        const Vec3 direction = Math::FromHeading(goldenAngle * place + center.x * center.z);
        AddHarvestable(patch, crop, stage, direction * (step * std::sqrt(place + 0.5f)));
    }
    return patch;
}

void RegisterHarvestables() {
    for (const Species& species : AllSpecies) {
        for (int stage = 1; stage <= StageLooks; ++stage) {
            for (int hp = 0; hp <= species.maxHp; ++hp) {
                // The functions keep a reference to the row, which stays valid because
                // `AllSpecies` lives as long as the program. Stage and hit points are copied, as
                // they are loop variables. Together with the fallen pieces this makes 96 models:
                // 36 each for trees and rocks, 24 for grass.
                kit::Model::Register(ModelPath(species, stage, hp), [&species, stage, hp] {
                    return kit::Model(species.shape(stage, hp), species.material);
                });
            }
            kit::Model::Register(FallenPath(species, stage),
                                 [&species, stage] { return kit::Model(species.fallen(stage), species.material); });
        }
    }
}

}  // namespace Zentoria::Content
