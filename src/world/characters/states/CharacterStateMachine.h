#pragma once

#include <memory>

#include "foundation/flow/SimpleStateMachine.h"
#include "world/characters/states/CharacterSimpleState.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

class CharacterBase;

/// A unit's states. It begins with `Idle`, `Attack` and `Die`; a unit adds or replaces states in its `OnInit`.
class CharacterStateMachine : public SimpleStateMachine<E_UnitState> {
public:
    using SimpleStateMachine::Init;
    void Init(CharacterBase& hostUnit);

    /// For a key that is not in the set yet.
    void AddStateSet(E_UnitState newStateType, std::shared_ptr<State> newState);
    /// For a key that is in the set.
    void RemapStateSet(E_UnitState key, std::shared_ptr<State> newState);

    /// Without a parameter the new state is handed the unit.
    void ChangeState(E_UnitState key, Object* param = nullptr) override;
    virtual void DoTimingEvent(int param);

private:
    void Install(E_UnitState key, std::shared_ptr<State> state);
    std::string_view HostName() const;

    Ref<CharacterBase> _hostUnit;
};

}  // namespace Zentoria::ArcadeWorld::ForCharacter
