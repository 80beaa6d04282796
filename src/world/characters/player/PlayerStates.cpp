/*
 * Holds what the hunter does in his states, from idling and fighting to carrying, portals and
 * work. InstallPlayerStates puts the states into his machine, and PlayerState turns the machine's
 * raw hooks into Enter, Step, OnTiming and Exit with a bound Player. What Enter switches off on
 * the hunter, such as the joystick, attacks or his weapon, Exit must switch on again, since the
 * flags live on the Player and outlast the state. State objects are made once and reused, so a
 * counter or flag kept in one has to be reset in Enter.
 */
#include "world/characters/player/PlayerStates.h"

#include <algorithm>
#include <array>

#include "battle/skills/MonoSkillContainer.h"
#include "data/statics/SoundData.h"
#include "runtime/sound/SoundManager.h"
#include "world/characters/player/Player.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

namespace {

constexpr int StateLayer = Player::ANIM_LAYER_STATE;
constexpr float HarvestReach = 0.8f;
constexpr int FramesFacingTheCamera = 3;

// Both InstallPlayerStates and KeyFor read this table, so one new row registers a kind of work and
// also lets its place be looked up.
constexpr auto WorkKinds = std::to_array<State_Work::Kind>({
    {E_InteractionType::HandCrafting, E_UnitState::HandCrafting, Player::ANIM_HASH_HANDCRAFTING, "", false},
    {E_InteractionType::Negotiating, E_UnitState::Negotiating, Player::ANIM_HASH_NEGOTIATING, "", false},
    {E_InteractionType::AxeChopping, E_UnitState::AxeChopping, Player::ANIM_HASH_AXECHOPPING, "Harvest_Chop", false},
    {E_InteractionType::PickPicking, E_UnitState::PickPicking, Player::ANIM_HASH_PICKPICKING, "Harvest_Pick", true},
    {E_InteractionType::Mowing, E_UnitState::Mowing, Player::ANIM_HASH_MOWING, "Harvest_Mow", false},
});

// The key is read from the state itself, so the key in the set and StateKey cannot differ.
template <class State, class... Args>
void Add(CharacterStateMachine& machine, const Args&... args) {
    const auto state = std::make_shared<State>(args...);
    machine.AddStateSet(state->StateKey(), state);
}

void SnapToTheCamera(Player& hunter) {
    hunter.FaceTheCamera();
    hunter.Look_LookVector_Immediately();
}

// Sets two flags that oppose each other: true takes the joystick away and forbids attacks, false
// gives both back. An Enter that passes true needs an Exit that passes false.
void SetTravelling(Player& hunter, bool travels) {
    hunter.SetEnableJoyStickControl(!travels);
    hunter.SetNotAttack(travels);
}

}  // namespace

// Must run after CharacterStateMachine::Init, which supplies Idle, Attack and Die. RemapStateSet
// refuses a key that is absent, and AddStateSet refuses one that is present, so a second run would
// replace the first three states and log an error for the others.
void InstallPlayerStates(CharacterStateMachine& machine) {
    machine.RemapStateSet(E_UnitState::Idle, std::make_shared<State_Idle_Player>());
    machine.RemapStateSet(E_UnitState::Attack, std::make_shared<State_Attack_Player>());
    machine.RemapStateSet(E_UnitState::Die, std::make_shared<State_Die_Player>());
    Add<State_Carry_Player>(machine);
    Add<State_StandUp_Player>(machine);
    Add<State_ItemGet_Player>(machine);
    Add<State_EnterHomePortal_Player>(machine);
    Add<State_ExitPortal_Player>(machine);
    Add<State_AttackReady_Player>(machine);
    for (const State_Work::Kind& kind : WorkKinds) {
        Add<State_Work>(machine, kind);
    }
}

void PlayerState::_Start(E_UnitState, Object* startParam) {
    const bool fights = _key == E_UnitState::Attack || _key == E_UnitState::AttackReady;
    // BindHost overwrites the host at each start. A wrong parameter therefore clears the former
    // hunter, and the null checks in the other hooks turn the whole state into a no-op.
    if (BindHost(_hostPlayer, startParam,
                 fights ? "StateChange 시 넘어온 인자가 Player type이 아닙니다!!!" : NotACharacter)) {
        Enter(*_hostPlayer);
    }
}

void PlayerState::_Update() {
    if (_hostPlayer) {
        Step(*_hostPlayer);
    }
}

void PlayerState::_TimingEvent(int param) {
    if (_hostPlayer) {
        OnTiming(*_hostPlayer, param);
    }
}

void PlayerState::_Finish(E_UnitState nextStateKey) {
    if (_hostPlayer) {
        Exit(*_hostPlayer, nextStateKey);
    }
}

// Fighting

void State_Idle_Player::_Start(E_UnitState, Object* startParam) {
    // The base binds its own CharacterBase host and starts the idle clip. It ignores the former
    // state, so None will do here.
    State_Idle::_Start(E_UnitState::None, startParam);
    _hostPlayer = dynamic_cast<Player*>(startParam);
    if (startParam == nullptr) {
        Log::Error("StateChange 시 대상 Player Param 이 넘어오지 않았습니다!!");
    } else if (!_hostPlayer) {
        Log::Error("StateChange 시 넘어온 Player type이 아닙니다!!!");
    }
}

// The shared idle step comes first and may already start an attack. The host is checked again here
// because the cast in _Start can fail while the base has bound the same unit.
void State_Idle_Player::_Update() {
    State_Idle::_Update();
    if (_hostPlayer && _hostPlayer->IsAlive() && _hostPlayer->InAutoMode()) {
        _hostPlayer->StartAutoAttack();
    }
}

void State_AttackReady_Player::Enter(Player& hunter) {
    // A target he already has is kept on entry; Step looks for a new one anyway.
    if (hunter.BattleTarget() == nullptr) {
        hunter.RefreshBattleTarget();
    }
}

void State_AttackReady_Player::Step(Player& hunter) {
    if (!hunter.IsAlive()) {
        return;
    }
    // Leaving auto mode is the way out without an attack. The return matters: without it the same
    // step could still start an attack after the state was told to end.
    if (!hunter.InAutoMode()) {
        hunter.TerminateState();
        return;
    }
    hunter.RefreshBattleTarget();
    // Attacking goes before walking, so he stops approaching as soon as a basic attack is
    // possible. Without a target he stays where he is until a later step finds one.
    if (hunter.CheckBasicAttackAble()) {
        hunter.StartAttack();
    } else if (hunter.BattleTarget() != nullptr) {
        hunter.ApproachBattleTarget();
    }
}

// A ready skill wins over the basic attack. With neither ready the state ends itself at once. The
// target refresh below runs in all three cases, provided he is in battle.
void State_Attack_Player::Enter(Player& hunter) {
    if (hunter.CheckSkillAttackAble()) {
        hunter.ActivatePassiveSkill();
    } else if (hunter.CheckBasicAttackAble()) {
        hunter.ActivateBasicAttack();
    } else {
        Log::Info("[Player.AttackState]] 공격 시점에 장전된 스킬이 없습니다!");
        hunter.TerminateState();
    }
    if (hunter.InBattle()) {
        hunter.RefreshBattleTarget();
    }
}

void State_Attack_Player::Step(Player& hunter) {
    hunter.FaceLookingTarget();
    // While auto-hunting he keeps closing in during the attack; under manual control his movement
    // is left alone.
    if (hunter.InAutoMode() && hunter.BattleTarget() != nullptr) {
        hunter.ApproachBattleTarget();
    }
}

void State_Attack_Player::OnTiming(Player& hunter, int param) {
    hunter.SkillContainer().DoTimingEvent(param);
}

// The skill is closed here and not on a timing event, so an attack that is cut short is finished
// as well.
void State_Attack_Player::Exit(Player& hunter, E_UnitState) {
    hunter.SetEnableHeadRotation(true);
    hunter.SkillContainer().FinishSkill();
}

void State_Die_Player::Enter(Player& hunter) {
    // A fade of zero starts the clip without blending it with the former pose.
    hunter.PlayAnim_CrossFade_FixedTime(Player::ANIM_HASH_DIE, StateLayer, 0.0f);
}

// Finding things

void State_Carry_Player::Enter(Player& hunter) {
    hunter.SetNotAttack(true);
    hunter.SetVisible_Weapon(false);
    hunter.OnExitBattle();
    hunter.PlayAnim(Player::ANIM_HASH_CARRY, StateLayer);
}

void State_Carry_Player::Exit(Player& hunter, E_UnitState) {
    hunter.SetNotAttack(false);
    hunter.SetVisible_Weapon(true);
}

void State_StandUp_Player::Enter(Player& hunter) {
    hunter.PlayAnim(Player::ANIM_HASH_STANDUP, StateLayer);
    hunter.SetEnableJoyStickControl(false);
}

void State_StandUp_Player::Exit(Player& hunter, E_UnitState) {
    hunter.SetEnableJoyStickControl(true);
}

void State_ItemGet_Player::Enter(Player& hunter) {
    hunter.FaceTheCamera();
    hunter.PlayAnim(Player::ANIM_HASH_ITEMGET, StateLayer);
    hunter.SetEnableJoyStickControl(false);
}

void State_ItemGet_Player::Exit(Player& hunter, E_UnitState) {
    hunter.SetEnableJoyStickControl(true);
}

// The home portal

void State_EnterHomePortal_Player::Enter(Player& hunter) {
    // The same object serves every journey, so the flag left by the last one has to go, or the
    // hunter would not be moved this time.
    _portalExited = false;
    hunter.ExitBattle();
    SetTravelling(hunter, true);
    hunter.SetInvincible(true);
    SnapToTheCamera(hunter);
    hunter.CreateEffect("FX_ReturnPortal_Start");
    hunter.PlayAnim(Player::ANIM_HASH_ENTERPORTAL, StateLayer);
    hunter.DeleteHUD();
    SoundManager::PlaySfx(SoundData::PortalOpen);
}

void State_EnterHomePortal_Player::OnTiming(Player& hunter, int) {
    // The exchange sets the flag and returns its former value. The first event finds false and
    // moves him; a second finds true and does nothing, even if it arrives while ExitHomePortal is
    // still running.
    if (!std::exchange(_portalExited, true)) {
        hunter.ExitHomePortal();
    }
}

// When ExitPortal follows, invincibility and the hidden HUD are carried over, and that state's
// Exit ends them. Only the joystick and attacks are released in both cases.
void State_EnterHomePortal_Player::Exit(Player& hunter, E_UnitState next) {
    SetTravelling(hunter, false);
    // A journey that is cut short, say by a chest that lands on him, never reaches the state that undoes these.
    if (next != E_UnitState::ExitPortal) {
        hunter.SetInvincible(false);
        hunter.ShowPlayerHud();
    }
}

void State_ExitPortal_Player::Enter(Player& hunter) {
    SnapToTheCamera(hunter);
    hunter.CreateEffect("FX_ReturnPortal_End");
    hunter.PlayAnim(Player::ANIM_HASH_EXITPORTAL, StateLayer);
    // Set anew, because State_EnterHomePortal_Player::Exit lifts the lock even when this state is
    // next. Invincibility is not set here; it comes from the first half of the journey.
    SetTravelling(hunter, true);
    _lookVectorFixTimes = 0;
    hunter.DeleteHUD();
}

void State_ExitPortal_Player::Step(Player& hunter) {
    // The facing is repeated in the first three steps after Enter, with the counter at 0, 1 and 2.
    // From the fourth step on it is left alone.
    if (_lookVectorFixTimes < FramesFacingTheCamera) {
        SnapToTheCamera(hunter);
        ++_lookVectorFixTimes;
    }
}

void State_ExitPortal_Player::Exit(Player& hunter, E_UnitState) {
    SetTravelling(hunter, false);
    hunter.SetInvincible(false);
    hunter.ShowPlayerHud();
}

// Work

std::optional<E_UnitState> State_Work::KeyFor(E_InteractionType place) {
    // Searches by the place column. Mowing gives E_UnitState::Mowing, and a place without a row
    // gives nullopt, so callers must check before changing state.
    const auto* const kind = std::ranges::find(WorkKinds, place, &Kind::place);
    return kind != WorkKinds.end() ? std::optional(kind->key) : std::nullopt;
}

void State_Work::Enter(Player& hunter) {
    ShowWeapons(hunter, false);
    hunter.PlayAnim(_kind.animHash, StateLayer);
}

void State_Work::Step(Player& hunter) {
    hunter.FaceLookingTarget();
}

void State_Work::OnTiming(Player& hunter, int) {
    if (!_kind.bullet.empty()) {
        // A plain hit: not critical, double or triple, at damage factor 1. It starts 0.8 ahead of
        // him, so at (2, 0, 0) looking along (1, 0, 0) it starts at (2.8, 0, 0).
        hunter.CreateBullet(_kind.bullet, false, false, false, 1.0f,
                            hunter.Position() + hunter.LookVector_Smooth() * HarvestReach);
    }
}

void State_Work::Exit(Player& hunter, E_UnitState) {
    ShowWeapons(hunter, true);
}

// Enter and Exit share this test, so what was hidden is what comes back. Work without a bullet
// leaves the weapons as they are, and the other hand is touched only if the kind needs both hands
// and the skin has that anchor.
void State_Work::ShowWeapons(Player& hunter, bool visible) const {
    if (_kind.bullet.empty()) {
        return;
    }
    hunter.Skin().SetWeaponVisible(visible);
    if (Node* otherHand = hunter.Skin().TF_WeaponAnchor_AltHand(); otherHand != nullptr && _kind.needsBothHands) {
        otherHand->SetActive(visible);
    }
}

}  // namespace Zentoria::ArcadeWorld::ForCharacter
