/*
 * Holds the table of enemy kinds and registers a template and a face icon for each of them, under
 * names made from its key. When a template is built, the kind's row gives rank, skills and
 * attacks, while `EnemyModelOf` gives the model's path, rig and scale. The rank picks the
 * component class and the body, and the animator comes from a cache that later builds share. The
 * registered builders keep references into the table, so it has to outlive them unchanged.
 */
#include "content/clips/EnemyAnimator.h"
#include "content/units/EnemyModels.h"
#include "content/units/UnitKit.h"
#include "content/units/Units.h"
#include "data/statics/EnemyData.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "runtime/pools/EnemyFinder.h"
#include "runtime/pools/EnemyPoolManager.h"
#include "world/characters/enemies/EnemyElite.h"

namespace Zentoria::Content {

namespace {

using enum E_SkillKeyType;
using enum kit::clips::Action;
using Key = EnemyData;

// The order matters: `IsEliteOrBoss` compares with `>=`, so a rank placed after Elite counts as
// one of the great ones, and a rank placed before it does not.
enum class Rank { Plain, Unique, Elite, Boss };

/// How an enemy fights. Its numbers are in its `EnemyData` row and its look in EnemyModels.cpp.
struct Kind {
    // A view, so its text must live as long as the table. It also keys the cache of animators,
    // where two rows with the same key would share the first one's attacks.
    std::string_view key;
    Rank rank = Rank::Plain;
    // A list given in a row replaces this one and is not added to it.
    std::vector<E_SkillKeyType> skills{SK_BA_MeleeEnemy};
    /// Besides a plain "Attack", or in its place; the skills' rows name them.
    std::vector<EnemyAttack> attacks{};
};

/// A plain blow, and now and then a skill with a clip of its own.
Kind WithSkill(std::string_view key, E_SkillKeyType skill, kit::clips::Action action, float blowTime,
               std::optional<float> cueTime = std::nullopt) {
    // The two times belong to "Skill" alone; the plain blow keeps its 0.55. The mimic passes 1.35
    // and 0.3, while the slime king passes 0.7 and so has no cue time.
    return {key,
            Rank::Elite,
            {SK_BA_MeleeEnemy, skill},
            {{"Attack", Strike, 0.55f, {}}, {"Skill", action, blowTime, cueTime}}};
}

/// One attack, of which every second or third blow brings something more.
Kind Cycling(std::string_view key, E_SkillKeyType skill, kit::clips::Action action) {
    // The skill stands in place of the melee blow, so the list has one entry, and its clip takes
    // the name "Attack" instead of "Skill".
    return {key, Rank::Elite, {skill}, {{"Attack", action, 0.65f, {}}}};
}

// The blow's skill is a parameter, unlike in `WithSkill`, because the bosses differ in it: one has
// SK_BA_MeleeEnemyBoss and the other SK_BA_SkillEnemyBoss.
Kind Boss(std::string_view key, E_SkillKeyType blow, E_SkillKeyType skill, kit::clips::Action action) {
    return {key, Rank::Boss, {blow, skill}, {{"Attack", Strike, 0.6f, {}}, {"Skill", action, 0.9f, {}}}};
}

// Built on the first call and then kept. A row with nothing but a key is Plain, has the melee
// skill and no attacks of its own, and so uses a shared animator. A new key also needs a row in
// EnemyModels.cpp, or it will look like a slime.
const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds{
        {Key::CH0_Bat},
        {Key::CH1_Mandragora},
        {Key::CH1_Slime_2},
        {Key::CH1_Mushroom},
        {Key::CH1_Spider},
        WithSkill(Key::CH1_Slime_Elite, SK_CH1_Slime_Elite, Spit, 0.7f),
        Cycling(Key::CH1_Wood_Elite, SK_CH1_Wood_Elite, Slam),

        {Key::CH2_Bat},
        {Key::CH2_Cactus},
        {Key::CH2_Spider},
        {Key::CH2_Goblin},
        {Key::CH2_Spider_Unique, Rank::Unique},
        WithSkill(Key::CH2_Mimic_Elite, SK_CH2_Mimic_Elite, Jump, 1.35f, 0.3f),
        Cycling(Key::CH2_Spider_Elite, SK_CH2_Spider_Elite, Strike),
        WithSkill(Key::CH2_Golem_Elite, SK_CH2_Golem_Elite, Spin, 1.1f, 0.1f),

        {Key::CH3_Bat},
        {Key::CH3_Pumpkin},
        {Key::CH3_Ghost},
        {Key::CH3_Skeleton},
        {Key::CH3_Ghost_Unique, Rank::Unique},
        Cycling(Key::CH3_Wood_Elite, SK_CH3_Wood_Elite, Slam),
        WithSkill(Key::CH3_Skeleton_Elite, SK_CH3_Skeleton_Elite, Spin, 1.1f, 0.1f),
        Boss(Key::CH3_Golem_Boss, SK_BA_MeleeEnemyBoss, SK_CH3_Golem_Boss, Slam),

        {Key::CH4_Bat},
        {Key::CH4_Wolf},
        {Key::CH4_IceGoblin},
        {Key::CH4_Skeleton},
        {Key::CH4_IceGoblin_Unique, Rank::Unique},
        WithSkill(Key::CH4_SnowMan_Elite, SK_CH4_SnowMan_Elite, Cast, 1.1f, 0.1f),
        Cycling(Key::CH4_IceSkeleton_Elite, SK_CH4_IceSkeleton_Elite, Slam),
        Cycling(Key::CH4_WolfMan_Elite, SK_CH4_WolfMan_Elite, Strike),

        {Key::CH5_Bat},
        {Key::CH5_Chicken},
        {Key::CH5_Flower},
        {Key::CH5_Elf},
        {Key::CH5_Flower_Unique, Rank::Unique},
        Cycling(Key::CH5_Chicken_Elite, SK_CH5_Chicken_Elite, Strike),
        Cycling(Key::CH5_Flower_Elite, SK_CH5_Flower_Elite, Spit),
        Cycling(Key::CH5_Elf_Elite, SK_CH5_Elf_Elite, Cast),

        {Key::CH6_Bat},
        {Key::CH6_HellDog},
        {Key::CH6_Orc},
        {Key::CH6_Devilknight},
        {Key::CH6_Orc_Unique, Rank::Unique},
        WithSkill(Key::CH6_HellDog_Elite, SK_CH5_HellDog_Elite, Jump, 1.35f, 0.3f),
        WithSkill(Key::CH6_SkullGoblin_Elite, SK_CH5_SkullGoblin_Elite, Cast, 0.8f),
        WithSkill(Key::CH6_PigKing_Elite, SK_CH5_PigKing_Elite, Slam, 1.1f, 0.1f),
        Boss(Key::CH6_Devil_Boss, SK_BA_SkillEnemyBoss, SK_CH5_Devil_Boss, Cast),
    };
    return kinds;
}

/// The great ones shove the small ones aside.
kit::UnitBody BodyOf(Rank rank) {
    switch (rank) {
        case Rank::Unique: return {.radius = 0.55f, .avoidancePriority = 40};
        case Rank::Elite: return {.radius = 0.8f, .avoidancePriority = 20};
        case Rank::Boss: return {.radius = 1.0f, .avoidancePriority = 10};
        // Plain is named here, without a `default`, so that compilers can warn when a new rank is
        // not handled. It falls through to the defaults of `UnitBody`.
        case Rank::Plain: break;
    }
    return {};
}

Enemy& AddEnemy(Node& root, Rank rank) {
    switch (rank) {
        case Rank::Elite: return root.Add<EnemyElite>();
        case Rank::Boss: return root.Add<EnemyBoss>();
        // Unique ones come here too: they differ from the plain ones in body, not in class.
        default: return root.Add<Enemy>();
    }
}

/// Those without attacks of their own share one animator for each rig.
AnimatorControllerPtr AnimatorOf(const Kind& kind, kit::Rig rig) {
    // The rig is key enough here, as the attack list is empty for all of these: CH0_Bat and
    // CH2_Bat, both fliers, get the same animator. CH1_Wood_Elite and CH2_Golem_Elite are both
    // bipeds, but their attacks differ, so each has an entry in `own`.
    static OrderedMap<kit::Rig, AnimatorControllerPtr> plain;
    static OrderedMap<std::string_view, AnimatorControllerPtr> own;
    // A reference into the map, so that the animator made below is stored there for the next
    // enemy.
    AnimatorControllerPtr& animator = kind.attacks.empty() ? plain[rig] : own[kind.key];
    if (!animator) {
        animator = MakeEnemyAnimator(rig, kind.attacks);
    }
    return animator;
}

void BuildEnemy(Node& root, const Kind& kind) {
    const EnemyModel look = EnemyModelOf(kind.key);
    Node& model = kit::AddModel(root, look.path);
    model.SetLocalScale(look.scale);
    // Must come before `MakeSkin`, which looks for the animator on the model.
    model.Add<Animator>(AnimatorOf(kind, look.rig));

    Enemy& enemy = AddEnemy(root, kind.rank);
    enemy._skillList = kind.skills;
    kit::MakeUnit(enemy, kit::MakeSkin(model), BodyOf(kind.rank));
}

}  // namespace

// A key that is not in the table gives false, just as a plain or unique enemy does.
bool IsEliteOrBoss(std::string_view enemy) {
    return std::ranges::any_of(Kinds(),
                               [enemy](const Kind& kind) { return kind.key == enemy && kind.rank >= Rank::Elite; });
}

void RegisterEnemies() {
    for (const Kind& kind : Kinds()) {
        // `kind` has to be a reference to the row itself. A copy made by the loop would be gone by
        // the time the template is built.
        Template::Register(fmt::format("{}{}", EnemyPoolManager::TemplateFolder, kind.key),
                           [&kind](Node& root) { BuildEnemy(root, kind); });
        Sprite::RegisterIcon(fmt::format("ArcadeWorld/EnemyFace/Face_{}", kind.key), EnemyModelOf(kind.key).path);
    }
    Template::Register(EnemyFinder::ORIGIN_PATH, [](Node& root) { root.Add<EnemyFinder>(); });
}

}  // namespace Zentoria::Content
