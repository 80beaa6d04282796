#pragma once

#include "foundation/BehaviourBase.h"

// Every header of the game starts from this one. The features have namespaces of their own, which see the engine,
// the toolkit and one another, so their names are written without a prefix.
namespace Zentoria {

namespace ArcadeWorld {
namespace Battle {}
namespace ForCharacter {}
namespace Interaction {}
namespace Stackable {}
}  // namespace ArcadeWorld
namespace Cheat {}
namespace Chest {}
namespace Common {}
namespace Costume {}
namespace ForBuilding {}
namespace ForIngameRV {}
namespace ForQuest {}
namespace ForWeapon {}
namespace SaveData {}
namespace Tutorial {}
namespace UI {}
namespace UserCurrency {}

using namespace ::Quillfen;
using namespace ::Zentoria::ArcadeWorld;
using namespace ::Zentoria::ArcadeWorld::Battle;
using namespace ::Zentoria::ArcadeWorld::ForCharacter;
using namespace ::Zentoria::ArcadeWorld::Interaction;
using namespace ::Zentoria::ArcadeWorld::Stackable;
using namespace ::Zentoria::Cheat;
using namespace ::Zentoria::Chest;
using namespace ::Zentoria::Common;
using namespace ::Zentoria::Costume;
using namespace ::Zentoria::ForBuilding;
using namespace ::Zentoria::ForIngameRV;
using namespace ::Zentoria::ForQuest;
using namespace ::Zentoria::ForWeapon;
using namespace ::Zentoria::SaveData;
using namespace ::Zentoria::Tutorial;
using namespace ::Zentoria::UI;
using namespace ::Zentoria::UserCurrency;

}  // namespace Zentoria
