/*
 * Registers everything that pickups need: the pool, one list of items per kind, the models in the
 * field and the icons. `Kinds` drives it all. `RegisterPickups` stores builder functions under
 * paths made from the kinds' names; the pool's builder lists all kinds, and a list's builder makes
 * a template whose items `BuildItem` puts together. Item and icon are separate models of the same
 * kind, since the icon is modelled more finely.
 */
#include "content/economy/Pickups.h"

#include <array>

#include "content/economy/PickupShapes.h"
#include "content/kit/Model.h"
#include "content/kit/ui/Icons.h"
#include "content/scenes/GameLayers.h"
#include "economy/stackables/StackableItemList.h"
#include "economy/stackables/StackableItemPool.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "runtime/scenery/OutlinableObject.h"

namespace Zentoria::Content {

namespace {

using enum E_StackableItemType;

/// Generous, so that walking through a scatter gathers all of it.
constexpr float PickupReach = 1.3f;
// Much smaller than `PickupReach`, so a pickup lights up only when he is almost upon it.
constexpr float HighlightReach = 0.4f;
/// Added to its colours while the hunter is near.
constexpr Color HighlightTint = Color::Hex(0x3a3212);

struct Kind {
    E_StackableItemType type;
    int stock = 2;            ///< Made at start-up.
    float hover = 0.42f;      ///< The height of its middle.
    std::string_view heap{};  ///< The name of its package icon, if it has one of its own.
    IconView view{.yaw = -15.0f, .pitch = 12.0f};
};

constexpr IconView FromAbove{.yaw = -15.0f, .pitch = 28.0f};

// A kind without a row here gets no list, model or icon, and isn't named to the pool. The heights
// suit the shapes: a log with a radius of 0.175 has its middle at 0.17 and so lies on the ground,
// while gems float at 0.42.
const auto Kinds = std::to_array<Kind>({
    {Stackable_Gold, 60, 0.3f, "Package_Gold"},
    {Stackable_Gold_T2, 12, 0.22f, {}, FromAbove},
    {Stackable_Gold_T3, 6, 0.32f},
    {Stackable_Gem, 8, 0.42f, "Package_Gem"},
    {Stackable_Exp},
    {Stackable_Wood, 24, 0.17f, {}, {.yaw = 42.0f, .pitch = 24.0f, .roll = -8.0f}},
    {Stackable_Rock, 24, 0.19f, {}, FromAbove},
    {Stackable_SoulStone, 4, 0.42f, "Package_SoulStone"},
    {Stackable_SoulStone2, 4, 0.42f, "Package_SoulStone2"},
    {Stackable_SoulStone3, 4, 0.42f, "Package_SoulStone3"},
    {Stackable_SoulStone4, 4, 0.42f, "Package_SoulStone4"},
    {Stackable_SoulStone5, 4, 0.42f, "Package_SoulStone5"},
    {Stackable_WeaponScroll_Common},
    {Stackable_WeaponScroll_Superior},
    {Stackable_WeaponScroll_Magic},
    {Stackable_WeaponScroll_Rare},
    {Stackable_WeaponScroll_Unique},
    {Stackable_WeaponScroll_Legendary},
    {Stackable_WeaponScroll_Ancient},
    {Stackable_WeaponScroll_Epic},
});

// The enumerator's name is part of the path, so renaming one also changes where its model is
// found.
std::string ModelPath(E_StackableItemType type) {
    return fmt::format("Models/Items/{}", Enum::Name(type));
}

std::string IconPath(std::string_view name) {
    return fmt::format("{}/{}", StackableItemPool::ICON_PATH, name);
}

const AnimatorControllerPtr& PickupAnimator() {
    // One controller serves all pickups. In "Uneatable" the item jumps 0.3 up, lands after 0.3
    // seconds and has stopped wobbling at 0.4. Both tracks look for a node named "Hop", which
    // `BuildItem` must provide.
    static const AnimatorControllerPtr controller = [] {
        AnimationClip refuse(0.4f);
        refuse.Move("Hop", {{0.0f, {}}, {0.14f, Math::Up * 0.3f, Ease::Out}, {0.3f, {}, Ease::In}})
            .Turn("Hop", {{0.0f, {}}, {0.08f, {0, 0, 22}}, {0.2f, {0, 0, -22}}, {0.31f, {0, 0, 10}}, {0.4f, {}}});
        auto states = std::make_shared<AnimatorController>();
        states->Add("Idle");
        states->Add("Uneatable", refuse).Then("Idle");
        return states;
    }();
    return controller;
}

void BuildItem(Node& root, const Kind& kind) {
    // Switched off before anything is added, so the components are attached to an inactive node.
    root.SetActive(false);
    root.SetLayer(GameLayers::Place);
    auto& item = root.Add<StackableItem>();
    item._itemType = kind.type;
    item._col = root.Add<SphereCollider>(PickupReach);
    item._col->SetTrigger(true);
    // Two nodes, one inside the other, keep the animated hop apart from the rotation, so neither
    // overwrites the other.
    item._rotater = root.AddChild("Hop", Math::Up * kind.hover).AddChild("Rotater");
    item._model = kit::AddModel(*item._rotater, ModelPath(kind.type));
    // A trigger of its own, small and with no interest in lasting contacts, so that a crowd of pickups around him
    // costs little.
    Node& outline = root.AddChild("Outline");
    outline.SetLayer(GameLayers::Highlightable);
    outline.Add<SphereCollider>(HighlightReach).SetTrigger(true);
    auto& highlight = outline.Add<OutlinableObject>();
    // The outline goes on the model, not on this node, so the model has to be built first.
    highlight._outlinable = item._model->Add<Outlinable>();
    highlight._outlinable->_tint = HighlightTint;
    item._outlinbsleObject = highlight;
    item._animator = root.Add<Animator>(PickupAnimator());
    // A child of the root rather than of "Hop", so the shadow stays on the ground while the item
    // jumps.
    item._shadow = root.AddChild("Shadow");
    item._shadow->Add<SpriteRenderer>(Sprite::Of(Sprite::Shape::SoftDisc), Vec2(0.7f))
        .SetColor(kit::palette::Ink.WithAlpha(0.35f));
}

void BuildList(Node& root, const Kind& kind) {
    constexpr int fewestAdded = 8;
    auto& list = root.Add<StackableItemList>();
    // `kind` refers to a row of `Kinds`, which lives as long as the program, so the builder may
    // run after this function has returned.
    list._origin = Template::Make(root.Name(), [&kind](Node& item) { BuildItem(item, kind); });
    list._firstAddCount = kind.stock;
    // Half the first stock, but at least 8: gold with 60 grows by 30, wood with 24 by 12, and gems
    // with 8 by 8 instead of 4.
    list._addCount = std::max(kind.stock / 2, fewestAdded);
}

void BuildPool(Node& root) {
    auto& pool = root.Add<StackableItemPool>();
    for (const Kind& kind : Kinds) {
        pool._defaultList.push_back(kind.type);
    }
}

void RegisterIcon(std::string_view name, const IconView& view, std::function<kit::Shape()> shape) {
    const std::string model = fmt::format("Models/ItemIcons/{}", name);
    // The shape is moved into the function and made only when that is called, so registering costs
    // no modelling.
    kit::Model::Register(model, [shape = std::move(shape)] { return kit::Model(shape(), kit::finish::Item); });
    Sprite::RegisterIcon(IconPath(name), model, view);
}

}  // namespace

void RegisterPickups() {
    Template::Register(fmt::format("{}/StackableItemPool", StackableItemPool::SUB_PATH), BuildPool);
    for (const Kind& kind : Kinds) {
        const E_StackableItemType type = kind.type;
        Template::Register(fmt::format("{}/{}", StackableItemPool::SUB_PATH, Enum::Name(type)),
                           [&kind](Node& root) { BuildList(root, kind); });
        kit::Model::Register(ModelPath(type),
                             [type] { return kit::Model(PickupShape(type, Fineness::Field), kit::finish::Item); });
        // The icon is registered under the kind's own name, the heap below under the name in
        // `heap`, so a kind can have both.
        RegisterIcon(Enum::Name(type), kind.view, [type] { return PickupShape(type, Fineness::Icon); });
        if (!kind.heap.empty()) {
            // Seen straight from the front. The other angles come from the defaults of `IconView`,
            // not from those in `Kind`.
            RegisterIcon(kind.heap, {.yaw = 0.0f}, [type] { return HeapShape(type); });
        }
    }
    // The same pictures as the icons of gold and gems above, under a second name: both rows keep
    // the default view that `Kind{}` supplies. Giving either row a view of its own would make the
    // two differ.
    RegisterIcon("icon_gold", Kind{}.view, [] { return PickupShape(Stackable_Gold, Fineness::Icon); });
    RegisterIcon("icon_gem", Kind{}.view, [] { return PickupShape(Stackable_Gem, Fineness::Icon); });
    kit::RegisterIconAs(IconPath("Unknown"), "question");
    kit::RegisterIconAs(IconPath("FieldWeapon"), "dagger");
    kit::RegisterIconAs(IconPath("FieldChest"), "chest");
}

}  // namespace Zentoria::Content
