/*
 * Registers the looks of the buildings, each as a bare model and as a template that wraps it. The
 * names of a model's joints tie the two together: the template hangs looping effects on some,
 * reads an obstacle from another, and the shared animator moves the rest. Buildings with tiers get
 * one look per tier under a numbered name, the others a single look under their bare key.
 * Registration only stores functions, which run when a look is first loaded, so whatever they
 * capture has to be held by value.
 */
#include "content/buildings/BuildingModels.h"

#include "content/kit/Effects.h"
#include "data/statics/BuildingData.h"
#include "economy/buildings/BuildingBase.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavObstacle.h"

namespace Zentoria::Content {

namespace {

using namespace kit;

constexpr int Tiers = 3;

// One loop of six seconds drives every moving joint, so each track has to end in the pose it began
// with or after whole turns. The saw's 1800 degrees are five turns, the swirl's 720 two.
AnimationClip Running() {
    constexpr float Cycle = 6.0f;
    const auto turns = [](Vec3 degrees) { return Keys<Vec3>{{0, {}}, {Cycle, degrees, Ease::Linear}}; };
    // Uses 2 * times + 1 keys, so the last is again `from`. Two times give keys at 0, 1.5, 3, 4.5
    // and 6 seconds.
    const auto toAndFro = [](Vec3 from, Vec3 to, int times) {
        Keys<Vec3> keys;
        for (int half = 0; half <= 2 * times; ++half) {
            keys.push_back(
                {Cycle * static_cast<float>(half) / static_cast<float>(2 * times), half % 2 == 0 ? from : to});
        }
        return keys;
    };
    // Four blows of 1.5 seconds: the hammer rises for 1.1, drops within 0.15 and rests for 0.25.
    // The last key falls on 6.0, the end of the cycle, with the hammer down as at the start.
    Keys<Vec3> blows{{0, {}}};
    for (float start = 0.0f; start < Cycle; start += 1.5f) {
        blows.insert(blows.end(), {{start + 1.1f, {0, 0, 50}}, {start + 1.25f, {}, Ease::In}, {start + 1.5f, {}}});
    }
    return AnimationClip(Cycle)
        .Loop()
        .Turn("Saw", turns({0, 0, 1800}))
        .Turn("Swirl", turns({0, 0, 720}))
        .Turn("Wheel", turns({0, 0, 360}))
        .Turn("Sign", turns({0, 360, 0}))
        .Move("Sign", toAndFro({}, {0, 0.14f, 0}, 2))
        .Turn("Swing", toAndFro({0, 0, -7}, {0, 0, 7}, 2))
        .Turn("Hammer", blows)
        .Turn("Flag", toAndFro({0, -18, 0}, {0, 22, -4}, 4))
        .Turn("Flag2", toAndFro({0, 20, -4}, {0, -16, 0}, 5));
}

// One controller serves every building. "Rise" squashes the whole "Model" while "Run" moves the
// joints below it, so the two clips never write to the same node.
const AnimatorControllerPtr& BuildingAnimator() {
    static const AnimatorControllerPtr shared = [] {
        auto building = std::make_shared<AnimatorController>();
        building->Add(0, "Run", Running());
        building->Add(
            1, "Rise",
            AnimationClip(0.55f).Squash("Model", {{0, 0.55f}, {0.18f, 1.2f, Ease::Out}, {0.36f, 0.93f}, {0.55f, 1}}));
        return building;
    }();
    return shared;
}

// Looks at the direct children of the model only. Fire and smoke match by prefix, so a model may
// have several of each, while "Magic" has to match exactly.
void BringToLife(Node& model) {
    for (Node* joint : model.Children()) {
        const std::string& name = joint->Name();
        if (name.starts_with("Fire")) {
            fx::Flames(*joint, {.color = palette::Fire, .loop = true});
        } else if (name.starts_with("Smoke")) {
            fx::Smoke(*joint, {.color = palette::Smoke.WithAlpha(0.8f), .count = 3, .loop = true});
        } else if (name == "Magic") {
            fx::Sparkles(*joint, {.color = palette::Gem, .count = 7, .loop = true});
        }
    }
}

// `modelPath` is copied into the template's function, which runs long after this call has
// returned.
void RegisterLook(const std::string& name, std::function<Model()> make) {
    const std::string modelPath = "Models/Buildings/" + name;
    Model::Register(modelPath, std::move(make));
    Template::Register(fmt::format("{}{}", BuildingBase::MODEL_PATH, name), [modelPath](Node& root) {
        Node& model = AddModel(root, modelPath);
        BringToLife(model);
        // Beside the model, whose springing up would have the navigation mesh rebuilt every frame.
        if (const Node* solid = model.Find("Solid")) {
            // The joint's x scale is the radius and its position the centre. A model without the
            // joint gets no obstacle here.
            root.Add<NavObstacle>().SetCircle(solid->LocalScale().x, solid->LocalPosition());
        }
        root.Add<Animator>(BuildingAnimator());
    });
}

}  // namespace

void RegisterBuildingModels() {
    for (const auto& [key, make] : {std::pair{BuildingData::Bonfire, &BonfireModel},
                                    {BuildingData::ChestHouse, &ChestHouseModel},
                                    {BuildingData::Smithy, &SmithyModel},
                                    {BuildingData::Lumbermill, &LumbermillModel},
                                    {BuildingData::Quarry, &QuarryModel}}) {
        for (int tier = 1; tier <= Tiers; ++tier) {
            // Gives names such as the key followed by "_1" to "_3". `make` and `tier` are copied
            // because the loop's variables are gone when the model is built.
            RegisterLook(fmt::format("{}_{}", key, tier), [make = make, tier] { return make(tier); });
        }
    }
    RegisterLook(std::string(BuildingData::Portal), PortalModel);
    RegisterLook(std::string(BuildingData::CostumeShop), CostumeShopModel);
    // The chest, ladder and stair are registered without a template. The camp animates the chest
    // itself and builds its ladders and stairs to measure.
    Model::Register(HomeChestModel, HomeChest);
    Model::Register("Models/Buildings/Ladder", [] { return LadderModel({3.0f, 3.0f}, 1.0f); });
    Model::Register("Models/Buildings/Stair", [] { return StairModel({5.0f, 3.0f}, 1.0f); });
}

}  // namespace Zentoria::Content
