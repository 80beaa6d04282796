#include "content/units/EnemyModels.h"

#include "data/statics/EnemyData.h"

namespace Zentoria::Content {

namespace {

using Key = Quillfen::Statics::EnemyData;
using kit::Rig;

constexpr EnemyModel Slime{"Models/Enemies/Slime", Rig::Blob};
constexpr EnemyModel SlimeKing{"Models/Enemies/SlimeKing", Rig::Blob};

constexpr std::pair<std::string_view, EnemyModel> Models[] = {
    {Key::CH1_Slime_2, Slime},
    {Key::CH1_Mushroom, {"Models/Enemies/Mushroom", Rig::Plant}},
    {Key::CH1_Slime_Elite, SlimeKing},
};

}  // namespace

EnemyModel EnemyModelOf(std::string_view key) {
    for (const auto& [owner, model] : Models) {
        if (owner == key) {
            return model;
        }
    }
    return key.ends_with("_Elite") || key.ends_with("_Boss") ? SlimeKing : Slime;
}

}  // namespace Zentoria::Content
