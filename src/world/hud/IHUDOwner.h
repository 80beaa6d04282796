#pragma once

#include "Zentoria.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

enum class E_CharacterHUDType {
    Unknown = -1,
    Player = 0,
    Enemy = 1,
    Ally = 2,
    Enemy_Elite = 3,
};
BOOST_DESCRIBE_ENUM(E_CharacterHUDType, Unknown, Player, Enemy, Ally, Enemy_Elite)

/// What an HP bar or a level label floats over.
class IHUDOwner {
public:
    virtual ~IHUDOwner() = default;

    virtual Vec3 GetWorldPos_ForHUDShow() const = 0;
    virtual E_CharacterHUDType HUDType() const = 0;
    virtual Node& GetGameObject() const = 0;
};

}  // namespace Zentoria::ArcadeWorld::ForCharacter
