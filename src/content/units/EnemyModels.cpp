/*
 * Finds the model, rig and scale for an enemy's key in a fixed table, with the slime as the answer
 * for a key that has no row. The rig also decides which animator Enemies.cpp gives the enemy, so a
 * row must name the rig that its model was built on.
 */
#include "content/units/EnemyModels.h"

#include <array>
#include <utility>

#include "data/statics/EnemyData.h"

namespace Zentoria::Content {

namespace {

using Key = Quillfen::Statics::EnemyData;
using kit::Rig;

// Used twice, as the look of CH1_Slime_2 and as the fallback of `EnemyModelOf`, so a change here
// shows in both.
constexpr EnemyModel Slime{"Models/Enemies/Slime", Rig::Blob};

// No row gives a scale, so each model keeps the default of 1; a third value in a row would reach
// `SetLocalScale` in `BuildEnemy`. The rig tells how the body moves, not what the creature is: the
// chicken has the Plant rig and the pumpkin the Blob rig. CH3_Pumpkin and CH1_Slime_2 therefore
// share one animator, as neither has attacks of its own.
constexpr auto Models = std::to_array<std::pair<std::string_view, EnemyModel>>({
    {Key::CH0_Bat, {"Models/Enemies/CaveBat", Rig::Flier}},
    {Key::CH1_Mandragora, {"Models/Enemies/Mandrake", Rig::Plant}},
    {Key::CH1_Slime_2, Slime},
    {Key::CH1_Mushroom, {"Models/Enemies/Mushroom", Rig::Plant}},
    {Key::CH1_Spider, {"Models/Enemies/MeadowSpider", Rig::Spider}},
    {Key::CH1_Slime_Elite, {"Models/Enemies/SlimeKing", Rig::Blob}},
    {Key::CH1_Wood_Elite, {"Models/Enemies/WoodKing", Rig::Biped}},

    {Key::CH2_Bat, {"Models/Enemies/SandBat", Rig::Flier}},
    {Key::CH2_Cactus, {"Models/Enemies/Cactus", Rig::Plant}},
    {Key::CH2_Spider, {"Models/Enemies/SandSpider", Rig::Spider}},
    {Key::CH2_Goblin, {"Models/Enemies/Goblin", Rig::Biped}},
    {Key::CH2_Spider_Unique, {"Models/Enemies/GoldenSpider", Rig::Spider}},
    {Key::CH2_Mimic_Elite, {"Models/Enemies/Mimic", Rig::Blob}},
    {Key::CH2_Spider_Elite, {"Models/Enemies/SpiderQueen", Rig::Spider}},
    {Key::CH2_Golem_Elite, {"Models/Enemies/SandGolem", Rig::Biped}},

    {Key::CH3_Bat, {"Models/Enemies/VampireBat", Rig::Flier}},
    {Key::CH3_Pumpkin, {"Models/Enemies/Pumpkin", Rig::Blob}},
    {Key::CH3_Ghost, {"Models/Enemies/Ghost", Rig::Flier}},
    {Key::CH3_Skeleton, {"Models/Enemies/Skeleton", Rig::Biped}},
    {Key::CH3_Ghost_Unique, {"Models/Enemies/Wraith", Rig::Flier}},
    {Key::CH3_Wood_Elite, {"Models/Enemies/Deadwood", Rig::Biped}},
    {Key::CH3_Skeleton_Elite, {"Models/Enemies/SkeletonCaptain", Rig::Biped}},
    {Key::CH3_Golem_Boss, {"Models/Enemies/Gargoyle", Rig::Biped}},

    {Key::CH4_Bat, {"Models/Enemies/FrostBat", Rig::Flier}},
    {Key::CH4_Wolf, {"Models/Enemies/SnowWolf", Rig::FourLegged}},
    {Key::CH4_IceGoblin, {"Models/Enemies/IceGoblin", Rig::Biped}},
    {Key::CH4_Skeleton, {"Models/Enemies/FrozenSkeleton", Rig::Biped}},
    {Key::CH4_IceGoblin_Unique, {"Models/Enemies/GoblinChief", Rig::Biped}},
    {Key::CH4_SnowMan_Elite, {"Models/Enemies/Snowman", Rig::Blob}},
    {Key::CH4_IceSkeleton_Elite, {"Models/Enemies/FrostKnight", Rig::Biped}},
    {Key::CH4_WolfMan_Elite, {"Models/Enemies/Werewolf", Rig::Biped}},

    {Key::CH5_Bat, {"Models/Enemies/FruitBat", Rig::Flier}},
    {Key::CH5_Chicken, {"Models/Enemies/Chicken", Rig::Plant}},
    {Key::CH5_Flower, {"Models/Enemies/Snapflower", Rig::Plant}},
    {Key::CH5_Elf, {"Models/Enemies/ElfGuard", Rig::Biped}},
    {Key::CH5_Flower_Unique, {"Models/Enemies/MoonOrchid", Rig::Plant}},
    {Key::CH5_Chicken_Elite, {"Models/Enemies/RoosterKing", Rig::Plant}},
    {Key::CH5_Flower_Elite, {"Models/Enemies/Maneater", Rig::Plant}},
    {Key::CH5_Elf_Elite, {"Models/Enemies/ElfQueen", Rig::Biped}},

    {Key::CH6_Bat, {"Models/Enemies/FireBat", Rig::Flier}},
    {Key::CH6_HellDog, {"Models/Enemies/Hellhound", Rig::FourLegged}},
    {Key::CH6_Orc, {"Models/Enemies/Orc", Rig::Biped}},
    {Key::CH6_Devilknight, {"Models/Enemies/DemonKnight", Rig::Biped}},
    {Key::CH6_Orc_Unique, {"Models/Enemies/OrcWarlord", Rig::Biped}},
    {Key::CH6_HellDog_Elite, {"Models/Enemies/HellhoundAlpha", Rig::FourLegged}},
    {Key::CH6_SkullGoblin_Elite, {"Models/Enemies/SkullBomber", Rig::Biped}},
    {Key::CH6_PigKing_Elite, {"Models/Enemies/PigKing", Rig::Biped}},
    {Key::CH6_Devil_Boss, {"Models/Enemies/DemonLord", Rig::Biped}},
});

}  // namespace

// Searches from the top and takes the first match, so a second row with the same key would never
// be reached. CH2_Bat, for example, gives the sand bat with the Flier rig.
EnemyModel EnemyModelOf(std::string_view key) {
    for (const auto& [owner, model] : Models) {
        if (owner == key) {
            return model;
        }
    }
    // A missing row raises no error. The enemy is built as a slime on the Blob rig, and its face
    // icon shows the slime too, so a forgotten row is noticed only on the screen.
    return Slime;
}

}  // namespace Zentoria::Content
