#pragma once

#include <optional>

#include "economy/interaction/E_InteractionType.h"
#include "world/characters/states/SharedStates.h"

// The hunter's states. Unless a comment says otherwise, the last event of its clip ends a state.
namespace Zentoria::ArcadeWorld::ForCharacter {

class CharacterStateMachine;
class Player;

/// Replaces and extends the states that every unit starts with.
void InstallPlayerStates(CharacterStateMachine& machine);

/// A state whose hooks are handed the hunter. Entered with anything else as its parameter, it does nothing.
class PlayerState : public UnitState {
public:
    explicit PlayerState(E_UnitState key) : _key(key) {}

    E_UnitState StateKey() const final { return _key; }

protected:
    virtual void Enter(Player& hunter) = 0;
    virtual void Step(Player& /*hunter*/) {}
    virtual void OnTiming(Player& /*hunter*/, int /*param*/) {}
    virtual void Exit(Player& /*hunter*/, E_UnitState /*next*/) {}

private:
    void _Start(E_UnitState preStateKey, Object* startParam) final;
    void _Update() final;
    void _TimingEvent(int param) final;
    void _Finish(E_UnitState nextStateKey) final;

    E_UnitState _key;
    Ref<Player> _hostPlayer;
};

/// Fights what is in range, and hands over to `AttackReady` while he auto-hunts.
class State_Idle_Player final : public State_Idle {
    void _Start(E_UnitState preStateKey, Object* startParam) override;
    void _Update() override;

    Ref<Player> _hostPlayer;
};

/// Walks up to his prey. It ends with an attack, or when auto-hunting does.
class State_AttackReady_Player final : public PlayerState {
public:
    State_AttackReady_Player() : PlayerState(E_UnitState::AttackReady) {}

private:
    void Enter(Player& hunter) override;
    void Step(Player& hunter) override;
};

/// Runs one skill, which plays its own clip.
class State_Attack_Player final : public PlayerState {
public:
    State_Attack_Player() : PlayerState(E_UnitState::Attack) {}

private:
    void Enter(Player& hunter) override;
    void Step(Player& hunter) override;
    void OnTiming(Player& hunter, int param) override;
    void Exit(Player& hunter, E_UnitState next) override;
};

/// Until his rebirth.
class State_Die_Player final : public PlayerState {
public:
    State_Die_Player() : PlayerState(E_UnitState::Die) {}

private:
    void Enter(Player& hunter) override;
};

/// Unarmed under a chest, until it is banked or dropped.
class State_Carry_Player final : public PlayerState {
public:
    State_Carry_Player() : PlayerState(E_UnitState::Carry) {}

private:
    void Enter(Player& hunter) override;
    void Exit(Player& hunter, E_UnitState next) override;
};

/// He wakes up, at the very start of the game.
class State_StandUp_Player final : public PlayerState {
public:
    State_StandUp_Player() : PlayerState(E_UnitState::StandUp) {}

private:
    void Enter(Player& hunter) override;
    void Exit(Player& hunter, E_UnitState next) override;
};

/// He shows off what he has found.
class State_ItemGet_Player final : public PlayerState {
public:
    State_ItemGet_Player() : PlayerState(E_UnitState::ItemGet) {}

private:
    void Enter(Player& hunter) override;
    void Exit(Player& hunter, E_UnitState next) override;
};

/// The first half of the journey home. Its clip's first timing event moves him there.
class State_EnterHomePortal_Player final : public PlayerState {
public:
    State_EnterHomePortal_Player() : PlayerState(E_UnitState::EnterHomePortal) {}

private:
    void Enter(Player& hunter) override;
    void OnTiming(Player& hunter, int param) override;
    void Exit(Player& hunter, E_UnitState next) override;

    bool _portalExited = false;
};

class State_ExitPortal_Player final : public PlayerState {
public:
    State_ExitPortal_Player() : PlayerState(E_UnitState::ExitPortal) {}

private:
    void Enter(Player& hunter) override;
    void Step(Player& hunter) override;
    void Exit(Player& hunter, E_UnitState next) override;

    int _lookVectorFixTimes = 0;
};

/// One stroke of the work in an interaction place: crafting, negotiating, chopping, picking or mowing.
class State_Work final : public PlayerState {
public:
    struct Kind {
        E_InteractionType place;
        E_UnitState key;
        int animHash;
        std::string_view bullet;  ///< What harvests; with it a tool takes the weapon's place. Empty for other work.
        bool needsBothHands;
    };

    explicit State_Work(const Kind& kind) : PlayerState(kind.key), _kind(kind) {}

    /// None for a place without work.
    static std::optional<E_UnitState> KeyFor(E_InteractionType place);

private:
    void Enter(Player& hunter) override;
    void Step(Player& hunter) override;
    void OnTiming(Player& hunter, int param) override;
    void Exit(Player& hunter, E_UnitState next) override;
    void ShowWeapons(Player& hunter, bool visible) const;

    Kind _kind;
};

}  // namespace Zentoria::ArcadeWorld::ForCharacter
