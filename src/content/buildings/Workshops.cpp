/*
 * Sets up the two workshops, where workers harvest a crop and bring the goods to a pile. A `Trade`
 * holds what differs between them, and everything else is shared code that reads it. Registration
 * stores recipes for the worker's model, the building and its three levels of crops; the nodes are
 * made when a template is run. Building a workshop then wires the house to its pile, its store
 * panel, its worker template and the places where workers start, work and deliver. The names in a
 * `Trade` have to match the joints, animator states and templates they refer to.
 */
#include "content/buildings/Workshops.h"

#include <array>

#include "content/buildings/BuildingKit.h"
#include "content/buildings/Carpentry.h"
#include "content/clips/HunterAnimator.h"
#include "content/clips/UnitAnimator.h"
#include "content/economy/Harvestables.h"
#include "content/economy/Places.h"
#include "content/kit/ui/Ui.h"
#include "content/models/Hunter.h"
#include "content/models/Person.h"
#include "content/scenes/GameLayers.h"
#include "data/statics/BuildingData.h"
#include "economy/buildings/kinds/UI_StorePanel.h"
#include "economy/buildings/kinds/WareHouse.h"
#include "economy/buildings/workers/Worker.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/render/SpriteRenderer.h"
#include "runtime/camera/BillBoarder.h"
#include "world/hud/HUDNeighbour.h"

namespace Zentoria::Content {

namespace {

using namespace kit;
using namespace kit::shapes;

/// What tells the lumber mill from the quarry.
struct Trade {
    std::string_view key;
    Plot plot;
    E_StackableItemType goods;
    E_InteractionType work;
    Crop crop;
    std::string_view nature;  ///< The templates of its crop, without their number.
    std::string_view workerModel;
    std::string_view tool;   ///< A joint of that model.
    std::string_view swing;  ///< A state of the hunter's animator.
};

// The templates keep references to these two constants, so they have to live as long as the
// program does.
constexpr Trade Lumbering{BuildingData::Lumbermill,
                          plots::Lumbermill,
                          E_StackableItemType::Stackable_Wood,
                          E_InteractionType::AxeChopping,
                          Crop::Tree,
                          "LumbermillTrees",
                          "Models/Workers/Lumberjack",
                          "Axe",
                          "AxeChopping"};
constexpr Trade Quarrying{BuildingData::Quarry,           plots::Quarry, E_StackableItemType::Stackable_Rock,
                          E_InteractionType::PickPicking, Crop::Rock,    "QuarryRocks",
                          "Models/Workers/Miner",         "Pickaxe",     "PickPicking"};

// `CropPlaces` has to hold at least twice as many places as there are levels, since level 3 takes
// the first six. Another level needs two more places.
constexpr int NatureLevels = 3;
/// Each level shows two more of them.
constexpr auto CropPlaces = std::to_array<Vec3>({{-2.7f, 0.0f, -0.7f},
                                                 {2.6f, 0.0f, -0.8f},
                                                 {-1.3f, 0.0f, 1.4f},
                                                 {1.4f, 0.0f, 1.3f},
                                                 {0.0f, 0.0f, -0.8f},
                                                 {3.6f, 0.0f, 1.5f}});
/// Longer than a worker takes over one hit point, or he would never finish anything.
constexpr float RegrowthSeconds = 10.0f;
/// Quick enough for him to get through a wild tree too, which grows back after 5 seconds.
constexpr float SwingSeconds = 0.7f;

// Shared by the pile, the panel above it and the point where workers deliver, so that moving it
// moves all three.
constexpr Vec3 PilePlace{-1.2f, 0.0f, -2.5f};
constexpr Vec3 WorkersHome{-3.1f, 0.0f, -1.9f};
constexpr int PileItems = 24;

Model Lumberjack() {
    constexpr Color Beard = Color::Hex(0x8a4a26);
    // The mouth is left out because the beard added below covers that part of the face.
    Model worker = Person::Body({.shirt = Color::Hex(0xd8443c), .trousers = Color::Hex(0x35558f), .showsMouth = false});
    const Shape cap = Dome({0.48f, 0.4f, 0.46f}, 9).Shade(palette::Foliage) +
                      Drum(0.51f, 0.49f, 0.13f, 9).Paint(palette::Cream).At(0, -0.04f, 0) +
                      Sphere(0.11f, 6).Paint(palette::Cream).At(0, 0.45f, 0);
    worker.Add("Head", cap.Turned(-16, 0, 0).At(0, 1.42f, -0.04f) +
                           Ellipsoid({0.36f, 0.2f, 0.24f}, 8).Shade(Beard).At(0, 0.98f, 0.22f));
    // Brings the joints for the tools, one of which `Trade::tool` names.
    AddHunterTools(worker);
    return worker;
}

Model Miner() {
    Model worker = Person::Body({.shirt = Color::Hex(0xf08a2c), .gloves = palette::Leather, .trousers = palette::Iron});
    const Shape helmet =
        Lathe({{0.4f, 0}, {0.58f, 0}, {0.58f, 0}, {0.47f, 0.07f}, {0.38f, 0.28f}, {0, 0.4f}}, 10).Shade(palette::Gold) +
        Rod({0, 0.2f, 0.34f}, {0, 0.22f, 0.52f}, 0.11f).Paint(palette::White);
    worker.Add("Head", helmet.Turned(-14, 0, 0).At(0, 1.42f, -0.03f));
    AddHunterTools(worker);
    return worker;
}

/// The hunter's movements, under the names that a worker asks for.
AnimatorControllerPtr MakeWorkerAnimator(const Trade& trade) {
    // The state has to exist in the hunter's animator on the given layer, because the result is
    // used without a check.
    const auto hunters = [](std::string_view state, int layer) { return HunterAnimator()->Find(state, layer)->Clip(); };
    // Switches the trade's tool on from the first moment of a clip. Both clips of the movement
    // layer get it, so the worker holds the tool whether he stands or walks.
    const auto withTool = [&](AnimationClip clip) { return clip.Activate(trade.tool, {{0, true}}); };

    const auto worker = std::make_shared<AnimatorController>();
    worker->SetSmoothing(0.08f);
    worker->Add(Worker::ANIM_LAYER_MOVE, "Idle", withTool(clips::Idle(Rig::Biped)));
    worker->Add(Worker::ANIM_LAYER_MOVE, "Move", withTool(clips::Move(Rig::Biped)));
    // Has no clip, so this layer adds no pose of its own until another state is chosen. The task
    // layer starts the same way.
    worker->Add(Worker::ANIM_LAYER_IDLE, "Idle");
    worker->Add(Worker::ANIM_LAYER_IDLE, "Idle_Battle", hunters("Idle_Sword", UnitAnimator::PoseLayer));
    worker->Add(Worker::ANIM_LAYER_TASK, "Idle");
    // Plays the hunter's swing at one and a half times its speed and then falls back to the empty
    // state, which leaves the body to the other layers again.
    worker->Add(Worker::ANIM_LAYER_TASK, "Attack", hunters(trade.swing, UnitAnimator::StateLayer))
        .Speed(1.5f)
        .Then("Idle");
    return worker;
}

TemplatePtr WorkerTemplate(const Trade& trade) {
    // The animator starts out empty and is made with the first worker, not at registration. The
    // lambda is mutable so that it can keep the result and share one controller among the workers
    // that follow.
    return Template::Make("Worker", [&trade, animator = AnimatorControllerPtr()](Node& root) mutable {
        if (!animator) {
            animator = MakeWorkerAnimator(trade);
        }
        auto& worker = root.Add<Worker>();
        worker._interactionType = trade.work;
        worker._stackableItemType = trade.goods;
        worker._targetLayerMask = Layers::Mask(GameLayers::Harvestable);
        worker._taskAnimCoolTime = SwingSeconds;
        worker._detectionRange = 7.0f;
        // Has to stay above the agent's stopping distance of 0.75, or a worker would halt before
        // his target is within reach.
        worker._taskEnableRange = 1.2f;

        worker._agent = root.Add<NavAgent>();
        worker._agent->SetRadius(0.35f);
        worker._agent->SetSpeed(2.6f);
        worker._agent->SetAngularSpeed(540.0f);
        // Several workers walk to one point, and only one can stand on it.
        worker._agent->SetStoppingDistance(0.75f);

        Node& model = AddModel(root, trade.workerModel);
        model.SetLocalScale(0.8f);
        // The animator belongs to the model's node, where the joints are, while the worker and his
        // agent stay on the root.
        worker._animator = model.Add<Animator>(animator);
        root.AddChild("Shadow")
            .Add<SpriteRenderer>(Sprite::Of(Sprite::Shape::SoftDisc), Vec2(1.0f))
            .SetColor(palette::Ink.WithAlpha(0.35f));
    });
}

UI_StorePanel& AddStorePanel(Node& root, E_StackableItemType goods) {
    const auto canvas = WorldCanvas(root, PilePlace + Vec3(0.0f, 1.7f, 0.0f)).Named("StorePanel");
    canvas.Add<BillBoarder>();
    // It rises over the hunter's level and bar where they would meet.
    canvas.Add<HUDNeighbour>()._role = HUDNeighbour::Role::Yielding;
    // The icon's path is formed from the name of the enum value, so renaming a kind of goods also
    // changes which picture is looked up.
    const auto counter = Counter(canvas, fmt::format("UserCurrency/Icons/{}", Enum::Name(goods))).Width(180.0f);
    counter.GetNode().SetLocalScale(1.1f);
    auto& panel = canvas.Add<UI_StorePanel>();
    panel._canvas = canvas;
    // The parts are found by the names that the counter gives them.
    panel.IMG_Icon = counter.Part<Image>("Icon");
    panel.TMP_StackInfo = counter.Part<Text>("Value");
    return panel;
}

void BuildWorkshop(WareHouse& house, const Trade& trade) {
    using carpentry::Block;
    Node& root = house.GetNode();
    AssembleBuilding(house, trade.plot);
    house._stackItemType = trade.goods;
    house._storePanel = AddStorePanel(root, trade.goods);

    // Goods start at a height of 0.14, the upper side of the pallet's boards, which lie at 0.02
    // and are 0.12 thick. The two offsets put one stack on each half of the pallet.
    house._stackPlace = AddPile(root, trade.goods, {{-0.42f, 0.14f, 0.0f}, {0.42f, 0.14f, 0.0f}}, PileItems);
    house._stackPlace->_column = trade.crop == Crop::Tree ? 3 : 2;
    Node& pile = house._stackPlace->GetNode();
    pile.SetLocalPosition(PilePlace);
    // Makes agents walk around the goods and not through them.
    pile.Add<NavObstacle>().SetBox({1.4f, 1.0f, 0.8f});
    // Four boards at steps of 0.32 span 0.96, so starting at -0.48 centres them on the pile.
    const Shape pallet = Block({1.9f, 0.12f, 0.27f}, palette::CutWood).Repeated(4, {0, 0, 0.32f}).At(0, 0.02f, -0.48f) +
                         Block({0.14f, 0.08f, 1.3f}, palette::Leather).At(0.75f, 0, 0).Mirrored();
    Model(pallet, finish::Scenery).Build(pile.AddChild("Pallet"));
    house._storePositions = {root.AddChild("PilePlace", PilePlace)};

    house._originWorker = WorkerTemplate(trade);
    house._workerSpawner = root.AddChild("Workers", WorkersHome);
    // Two places to work, 1.4 to either side of the middle of the crops' area and 2.6 towards -z.
    for (const float x : {-1.4f, 1.4f}) {
        house._workerTaskPlaces.emplace_back(root.AddChild("WorkPlace", NatureAreaOffset + Vec3(x, 0.0f, -2.6f)));
    }
}

template <class Kind>
void RegisterTrade(const Trade& trade, Model (*worker)()) {
    Model::Register(trade.workerModel, worker);
    Template::Register(fmt::format("{}{}", CampFolder, trade.key),
                       [&trade](Node& root) { BuildWorkshop(root.Add<Kind>(), trade); });
    for (int level = 1; level <= NatureLevels; ++level) {
        // The names end in the level, such as "LumbermillTrees_2", which places the first four
        // trees. Lower levels use the start of the same list, so crops keep their places when the
        // level rises.
        Template::Register(fmt::format("{}{}_{}", BuildingBase::MODEL_PATH, trade.nature, level),
                           [&trade, level](Node& root) {
                               for (const Vec3& place : std::span(CropPlaces).first(2 * level)) {
                                   AddHarvestable(root, trade.crop, 1, place)._refillDuration = RegrowthSeconds;
                               }
                           });
    }
}

}  // namespace

// Has to run before anything asks for these models or templates by name.
void RegisterWorkshops() {
    RegisterTrade<WoodHouse>(Lumbering, Lumberjack);
    RegisterTrade<StoneHouse>(Quarrying, Miner);
}

}  // namespace Zentoria::Content
