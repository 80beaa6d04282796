/*
 * Registers the chests' models, templates and icons from one table of looks, and builds the places
 * that deal with them: the dais where a chest spawns and the yard with its slots. The builders
 * only make nodes and hand references to the components, such as ChestSpawner, FieldChestSlot and
 * ChestStore, which work with them from then on. Nodes and icons name their models by path, so
 * those paths must match what RegisterChests registers.
 */
#include "content/economy/Chests.h"

#include <array>

#include "content/economy/Places.h"
#include "content/kit/Effects.h"
#include "content/kit/Model.h"
#include "content/kit/Shapes.h"
#include "content/kit/ui/Ui.h"
#include "content/scenes/GameLayers.h"
#include "economy/chests/ChestSpawner.h"
#include "economy/chests/ChestStore.h"
#include "economy/chests/ChestTexts.h"
#include "economy/chests/FieldChestSlotModule.h"
#include "economy/interaction/InteractionPlace.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "runtime/camera/BillBoarder.h"
#include "world/hud/HUDNeighbour.h"

namespace Zentoria::Content {

namespace {

using namespace kit;
using namespace kit::shapes;

struct ChestLook {
    int id;
    std::string_view name;
    Color body;
    Color trim;
    // Decides the lock as well: a jewel if set, otherwise a keyhole on a golden plate. A look with
    // spikes must set it, because ChestModel paints the spikes in this color.
    std::optional<Color> jewels;
    bool hasSpikes = false;
};

// The id goes into FieldChest, and the name into the paths of model, template and icon, so
// renaming a row changes all three.
constexpr auto Looks = std::to_array<ChestLook>({
    {1, "Chest_Wooden", palette::Wood, palette::Iron},
    {2, "Chest_Silver", Color::Hex(0x4f7fd0), palette::Steel},
    {3, "Chest_Golden", Color::Hex(0xd8363f), palette::Gold, palette::Health},
    {4, "Chest_Crystal", Color::Hex(0x7fe3ff), palette::White, palette::Blossom, true},
    {5, "Chest_Obsidian", Color::Hex(0x3b2f55), palette::Lava, palette::Flame, true},
});

constexpr std::string_view DaisModel = "Models/Chests/Dais";
constexpr std::string_view SlotModel = "Models/Chests/Slot";

std::string ModelPath(const ChestLook& look) {
    return fmt::format("Models/Chests/{}", look.name);
}

Model ChestModel(const ChestLook& look) {
    constexpr float lidHeight = 0.46f;
    // Half a barrel, lying along x.
    const auto vault = [](float radius, float width) {
        // Six points from 0 to 180 degrees, 36 apart, flattened to 0.85 of their height. A radius
        // of 0.35 rises by 0.2975, which puts the top of the lid at about 0.76.
        std::vector<Vec2> arc;
        for (int step = 0; step <= 5; ++step) {
            const float angle = Math::Pi * static_cast<float>(step) / 5.0f;
            arc.emplace_back(radius * std::cos(angle), radius * 0.85f * std::sin(angle));
        }
        return Extrude(arc, width).Turned(0, 90, 0).At(0, lidHeight, 0);
    };
    // Slightly larger than the body, 0.76 against 0.7 in depth and 0.39 against 0.35 in radius, so
    // that the trim stands out instead of sharing a surface with it.
    const Shape strap = Box({0.13f, lidHeight, 0.76f}).At(0, lidHeight / 2, 0) + vault(0.39f, 0.13f);

    Shape chest =
        Box({1, lidHeight, 0.7f}).Gradient(palette::Darker(look.body, 0.25f), look.body).At(0, lidHeight / 2, 0) +
        vault(0.35f, 1).Gradient(look.body, palette::Lighter(look.body, 0.25f));
    chest += (strap.At(0.36f, 0, 0).Mirrored() + Box({1.05f, 0.07f, 0.75f}).At(0, lidHeight, 0)).Paint(look.trim);
    chest += BevelledBox({0.24f, 0.28f, 0.1f}, 0.03f)
                 .Paint(look.jewels ? look.trim : palette::Gold)
                 .At(0, lidHeight - 0.03f, 0.38f);
    // The plate's front lies at 0.38 + 0.05 = 0.43. The keyhole is 0.02 thick and centered there,
    // so half of it stands out.
    chest += look.jewels ? Crystal(0.08f, 0.12f).Turned(90, 0, 0).Paint(*look.jewels).At(0, lidHeight - 0.03f, 0.41f)
                         : Box({0.05f, 0.11f, 0.02f}).Paint(palette::Ink).At(0, lidHeight - 0.04f, 0.43f);
    if (look.hasSpikes) {
        chest += (Crystal(0.11f, 0.36f).At(0, 0.72f, 0) +
                  Crystal(0.08f, 0.26f).Turned(0, 0, -28).At(0.36f, 0.74f, 0).Mirrored())
                     .Paint(*look.jewels);
    }
    return {chest, finish::Item};
}

void BuildChest(Node& root, const ChestLook& look) {
    // Made once and shared by all chests. "Uneatable" rocks the chest 12 degrees one way and 10
    // the other, then returns to "Idle" by itself.
    static const AnimatorControllerPtr states = [] {
        auto controller = std::make_shared<AnimatorController>();
        controller->Add("Idle");
        controller
            ->Add("Uneatable",
                  AnimationClip(0.4f).Turn("Model", {{0, {}}, {0.1f, {0, 0, 12}}, {0.25f, {0, 0, -10}}, {0.4f, {}}}))
            .Then("Idle");
        return controller;
    }();
    root.SetLayer(GameLayers::Place);
    auto& chest = root.Add<FieldChest>();
    chest._chestID = look.id;
    chest._col = root.Add<SphereCollider>(0.75f);
    chest._col->SetTrigger(true);
    chest._animator = root.Add<Animator>(states);
    chest._tf_ChestModel = AddModel(root, ModelPath(look));
    chest._tf_ChestModel->SetLocalEulerAngles({0, 180, 0});  // Its lock toward the camera.
}

Element<Canvas> AddSign(Node& parent, Vec3 at) {
    auto sign = WorldCanvas(parent, at);
    sign.Add<BillBoarder>();
    return sign;
}

FieldChestSlot& AddSlot(Node& yard) {
    Node& root = yard.AddChild("Slot");
    auto& slot = root.Add<FieldChestSlot>();
    AddModel(root, SlotModel);
    // Its height is the top of the slot's boards. Whatever is put under this node shrinks to 0.85,
    // so a chest body 1 wide takes 0.85 of a slot 1.1 wide.
    slot._TF_ChestOn = root.AddChild("ChestOn", {0, 0.1f, 0});
    slot._TF_ChestOn->SetLocalScale(0.85f);

    auto sign = AddSign(root, {0, 1.15f, 0});
    slot._canvas = sign;
    // The bar and the check mark share the middle of the sign, so they would cover each other if
    // both were shown.
    auto timer = Bar(sign, Tone::Gold, 34).Width(112).At(Align::Center);
    slot._progressView = timer;
    slot._RTF_Progress = timer;
    auto ready = Icon(sign, "check", side::Small).At(Align::Center);
    Pulse(ready);
    slot._RTF_Complete = ready;
    return slot;
}

}  // namespace

void RegisterChests() {
    for (const ChestLook& look : Looks) {
        // The builders may run long after this loop. They can hold `look` by reference because
        // Looks lives as long as the program.
        Model::Register(ModelPath(look), [&look] { return ChestModel(look); });
        Template::Register(fmt::format("{}{}", FieldChest::TemplateFolder, look.name),
                           [&look](Node& root) { BuildChest(root, look); });
        Sprite::RegisterIcon(fmt::format("{}{}", PATH_CHEST_ICON, look.name), ModelPath(look),
                             {.pitch = 22, .size = 320});
    }
    Model::Register(DaisModel, [] {
        // The upper step is 0.16 high, which is also where AddChestSpawner puts the spawn point,
        // so change both together. The band lies 0.01 higher, or the two faces would flicker.
        const Shape steps = Drum(1.25f, 1.15f, 0.08f, 9).Paint(palette::Stone) +
                            Drum(0.92f, 0.85f, 0.16f, 9).Paint(palette::Lighter(palette::Stone, 0.35f));
        return Model(steps.Flat().Speckled() + Band(0.66f, 0.74f, 9).Paint(palette::Gold).At(0, 0.17f, 0), {});
    });
    Model::Register(SlotModel, [] {
        // Four boards 0.26 wide, with centers from -0.42 to 0.42 in steps of 0.28: gaps of 0.02,
        // and 1.1 across in all.
        return Model(
            Box({0.26f, 0.1f, 0.9f}).Paint(palette::CutWood).Repeated(4, {0.28f, 0, 0}).At(-0.42f, 0.05f, 0).Speckled(),
            {});
    });
}

Node& AddChestSpawner(Node& parent, std::string_view key, Vec3 at) {
    Node& root = parent.AddChild(key, at);
    auto& spawner = root.Add<ChestSpawner>();
    AddModel(root, DaisModel);
    spawner._chestSpawnPoint = root.AddChild("SpawnPoint", {0, 0.16f, 0});
    // Both stand over the head of a hunter on the dais, never over his body. The countdown shows only while the dais
    // is bare, the notice only while a chest lies there, so they share the place.
    constexpr Vec3 overHisHead{0, 2.6f, 0};
    spawner._TMP_respawnCoolTime = Label(AddSign(root, overHisHead), {}, font::Large).At(Align::Center);
    spawner._TMP_NoticeText = Label(AddSign(root, overHisHead), {}, font::Title).At(Align::Center).Tinted(Tone::Danger);
    // Both rise over the hunter's level and bar where they would meet.
    for (const Ref<Text>& sign : {spawner._TMP_respawnCoolTime, spawner._TMP_NoticeText}) {
        sign->GetNode().Add<HUDNeighbour>()._role = HUDNeighbour::Role::Yielding;
    }
    return root;
}

void AddChestYard(ChestStore& store) {
    Node& root = store.GetNode();
    Node& yard = root.AddChild("Yard");
    auto& module = yard.Add<FieldChestSlotModule>();
    module._horizontalSpacing = 1.3f;
    module._verticalSpacing = -1.4f;
    module._2ndLine_YOffeset = 0.0f;
    module._TF_Pivot = yard.AddChild("Pivot", {-0.8f, 0, -2.5f});
    // Builds as many slots as there can ever be. They get no position here; the module holds the
    // pivot and the spacing for that. A spacing of 1.3 leaves 0.2 between slots 1.1 wide.
    for (int slot = 0; slot < ChestManager::CHEST_SLOT_COUNT_LIMIT; ++slot) {
        module._chestSlots.emplace_back(AddSlot(yard));
    }
    store._chestSlotModule = module;

    // Wide, so that a hunter with a chest passes it from whichever side he comes.
    InteractionPlace& insert = AddInteractionArea(root, ChestInsertSpot, 1.5f);
    insert.GetNode().SetName("ChestInsertPlace");
    insert.GetNode().Add<SpriteRenderer>(Sprite::Of(Sprite::Shape::Ring), Vec2(2.4f)).SetColor(palette::Gold);
    insert.GetNode()
        .AddChild("Mark")
        .Add<SpriteRenderer>(IconSprite("chest"), Vec2(1.2f))
        .SetColor(palette::White.WithAlpha(0.75f));
    // The place starts switched off, and the ring and the mark go with it, being on and under this
    // node. The store gets the reference, through which it can be switched on.
    insert.GetNode().SetActive(false);
    store._interactionPlace_InsertBox = insert;

    auto sign = AddSign(root, ChestCounterSpot + Math::Up * 2.6f).Hidden();
    Pulse(Icon(sign, "gift", side::Touch).At(Align::Center));
    store._canvas_BoxComplete = sign;
}

}  // namespace Zentoria::Content
