#pragma once

#include <string_view>

#include "Zentoria.h"
#include "foundation/flow/SimpleState.h"
#include "world/characters/E_UnitState.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

/// The base of every unit state: a state that also hears the timing events of the unit's clips.
template <class T>
class CharacterSimpleState : public SimpleState<T> {
public:
    void TimingEvent(int param) { _TimingEvent(param); }

protected:
    // For `BindHost`.
    static constexpr std::string_view NotAUnit = "StateChange 시 넘어온 CharacterBase Unit type이 아닙니다!!!";
    static constexpr std::string_view NotACharacter = "StateChange 시 넘어온 인자가 CharacterBase type이 아닙니다!!!";

    virtual void _TimingEvent(int /*param*/) {}

    /// The first step of every `_Start`: takes the unit from the start parameter. False, with an error line and no
    /// host, when that is missing or something else.
    template <class Unit>
    static bool BindHost(Ref<Unit>& host, Object* startParam, std::string_view wrongTypeError = NotAUnit) {
        host = dynamic_cast<Unit*>(startParam);
        if (startParam == nullptr) {
            Log::Error("StateChange 시 대상 CharacterBase Param 이 넘어오지 않았습니다!!");
        } else if (!host) {
            Log::Error("{}", wrongTypeError);
        }
        return host != nullptr;
    }
};

using UnitState = CharacterSimpleState<E_UnitState>;

}  // namespace Zentoria::ArcadeWorld::ForCharacter
