/*
 * Registers a model, an icon and a template for each design in the weapon series, under names made
 * from the design's prefab. `RegisterWeapons` pairs every series with the way its drawings are
 * laid down and viewed, and `Register` hands over callbacks that do the building. The rarity is
 * looked up inside the model's callback, so `Register` itself does not read the weapon table.
 */
#include "content/weapons/Weapons.h"

#include <array>

#include "battle/weapons/Weapon.h"
#include "battle/weapons/WeaponAnimEventCatcher.h"
#include "content/clips/WeaponAnimator.h"
#include "content/kit/Model.h"
#include "content/weapons/WeaponParts.h"
#include "data/statics/WeaponData.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"

namespace Zentoria::Content {

namespace {

struct Category {
    E_WeaponCategory category;
    weapons::Series series;
    Vec3 lay;  ///< Euler degrees from the upright drawing to the model, which points along +z.
    IconView icon;
};

constexpr Vec3 EdgeDown{0, 90, 90};
// For crossbows alone, which lie flat where the others stand on edge; their icon therefore has a
// steep pitch of 68 instead of 8 or 10.
constexpr Vec3 FaceUp{-90, 180, 0};
constexpr IconView FromTheSide{.yaw = -80, .pitch = 8, .roll = -45};

void BuildWeapon(Node& root, std::string_view model, AnimatorControllerPtr controller) {
    auto& weapon = root.Add<Weapon>();
    kit::AddModel(root, model, WeaponPoseNode);
    weapon._animator = root.Add<Animator>(std::move(controller));
    root.Add<WeaponAnimEventCatcher>()._hostWeapon = weapon;
}

/// From the weapon table, which is read before any model is made. A design without a row is shown as common.
int RankOf(std::string_view prefab) {
    // The first row whose prefab has the same name wins.
    for (const WeaponData* row : WeaponData::GetAllData()) {
        if (row->Prefab == prefab) {
            return row->Rarity;
        }
    }
    return 1;
}

void Register(const Category& kind, const weapons::Design& design) {
    const std::string name(design.prefab);
    const std::string model = "Models/Weapons/" + name;
    // This can run long after the function has returned. `design` is held by reference, so the
    // array behind its series must outlive the registrations; `kind` belongs to a local array in
    // `RegisterWeapons`, so its `lay` is copied, as its category is for the template below.
    kit::Model::Register(model, [&design, lay = kind.lay] {
        const weapons::Grade grade = weapons::Grade::OfRank(RankOf(design.prefab));
        return kit::Model(design.make(grade).Turned(Math::Euler(lay)), kit::finish::Item);
    });
    IconView icon = kind.icon;
    icon.size = 288;  // A new weapon is introduced at nearly half the screen's width.
    Sprite::RegisterIcon("Weapon/Icons_Face/" + name, model, icon);
    Template::Register(std::string(Weapon::TemplateFolder) + name,
                       [&design, model, category = kind.category](Node& root) {
                           BuildWeapon(root, model, WeaponAnimator(category, design.skillWindsUp));
                       });
}

}  // namespace

void RegisterWeapons() {
    const auto categories = std::to_array<Category>({
        {E_WeaponCategory::Dagger, weapons::Daggers(), EdgeDown, FromTheSide},
        {E_WeaponCategory::Sword, weapons::Swords(), EdgeDown, FromTheSide},
        {E_WeaponCategory::MorningStar, weapons::MorningStars(), EdgeDown, FromTheSide},
        {E_WeaponCategory::CrossBow, weapons::CrossBows(), FaceUp, {.yaw = 180, .pitch = 68, .roll = 45}},
        {E_WeaponCategory::Gun, weapons::Guns(), EdgeDown, {.yaw = -76, .pitch = 10, .roll = -25}},
        {E_WeaponCategory::Wand, weapons::Wands(), EdgeDown, FromTheSide},
    });
    for (const Category& kind : categories) {
        for (const weapons::Design& design : kind.series) {
            Register(kind, design);
        }
    }
}

}  // namespace Zentoria::Content
