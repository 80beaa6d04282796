/*
 * Runs the one hunter from his creation through battle, death and rebirth, and lets the joystick
 * and the auto mode take turns at steering him. `OnInit` subscribes him to the managers and sets
 * up three timers, which `Update` drives: regeneration and the wait for auto mode while he lives,
 * rebirth while he is dead. Taking the stick stops the auto mode and its timer; letting go starts
 * the wait again.
 */
#include "world/characters/player/Player.h"

#include "battle/AbilityManager.h"
#include "battle/weapons/WeaponSlotManager.h"
#include "data/currency/UserCurrencyManager.h"
#include "data/statics/CostumeData.h"
#include "data/statics/WeaponData.h"
#include "economy/stackables/StackPlace.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "gear/costumes/CostumeManager.h"
#include "gear/weapons/WeaponManager.h"
#include "runtime/TimeManager.h"
#include "runtime/camera/CameraManager.h"
#include "world/characters/player/PlayerStates.h"
#include "world/characters/player/PreviewPlayer.h"
#include "world/world/WorldManager.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

namespace {

constexpr float RegenSeconds = 1.0f;
constexpr float StepFade = 0.02f;
constexpr float SlowestStride = 0.5f;  ///< The speed of the walking clip at the least deflection.
constexpr int MoveSpeedParameter = AnimationHash("MoveSpeed");

// `type_identity_t` leaves the event alone to settle the argument types, so a caller can pass the
// listener as a braced object and method.
template <class... Args>
void SetListening(Event<Args...>& event, std::type_identity_t<Callback<Args...>> listener, bool listens) {
    listens ? event += std::move(listener) : event -= listener;
}

}  // namespace

Player* Player::CreateStaticInstance() {
    // Later calls get the same hunter, so asking again is harmless.
    if (_instance) {
        return _instance;
    }
    const TemplatePtr origin = Template::Load(PATH_INSTANCE);
    _instance = origin ? origin->Instantiate<Player>() : nullptr;
    if (!_instance) {
        Log::Error("[Player - Instance] There is no hunter at ({}).", PATH_INSTANCE);
        return nullptr;
    }
    _instance->GetNode().KeepAcrossScenes();
    if (PreviewPlayer* preview = PreviewPlayer::LoadAndInstantiate()) {
        preview->HidePreview();
    }
    return _instance;
}

void Player::Start() {
    if (_instance != this) {
        Log::Warning("[Player - Start] ({})은 ({})을 복제한 인스턴스가 아닙니다. 제거합니다.", Name(), PATH_INSTANCE);
        GetNode().Destroy();
    }
}

void Player::OnInit() {
    if (_levelUpFX) {
        _levelUpFX->GetNode().SetActive(false);
    }
    // The slots must know their owner before a weapon is equipped below.
    _weaponSlotManager->Init(*this);
    InstallPlayerStates(_stateMachine);
    _basicCompos->SetAtkRange(MELEE_RANGE);
    _stackPlace->Init();
    SetSubscribed(true);

    // The equip events report later changes only, so what is already worn has to be put on by
    // hand.
    if (const WeaponStatusPtr weapon = WeaponManager::GetEquipingMainWeaponStatus()) {
        EquipWeaponTask(weapon);
    } else {
        UnEquipMainWeaponTask(nullptr);
    }

    _rebirthTimer.AddAlarmListener({this, &Player::Rebirth});
    _hpRegenTimer.SetAlarmTime(RegenSeconds);
    _hpRegenTimer.SetRepeat(true);
    _hpRegenTimer.AddAlarmListener({this, &Player::HPRegenHeal_Tick});
    _autoModeTimer.SetAlarmTime(AUTOMODE_ENTER_WAITTIME);
    _autoModeTimer.AddAlarmListener({this, &Player::EnterAutoMode});

    ForceMove(WorldManager::Instance().LoadedPlayerPosition());
    // He has just been put at his saved place, so the camera jumps there instead of gliding after
    // him.
    CameraManager::TrackTargetImmediately();

    const int costumeID = CostumeManager::EquipingCostumeID();
    ChangeSkin(costumeID);
    if (PreviewPlayer* preview = PreviewPlayer::Instance()) {
        preview->ChangeSkin(costumeID);
    }

    // Comes after the weapon is on and before he is brought to life, so that he starts with
    // current stats.
    RecalculateOriginStat();
    ResetAndAlive();
    SetIsRendering(true);
}

void Player::OnRelease() {
    SetSubscribed(false);
    _stackPlace->Release();
    DeleteHUD();
    for (GameTimer* timer : {&_rebirthTimer, &_hpRegenTimer, &_autoModeTimer}) {
        // Listeners left behind would double up at the next `OnInit`, and each regeneration tick
        // would then heal twice.
        timer->RemoveAllAlarmListener();
    }
}

// One list serves both directions, so what is added at init is also removed at release. The
// manager events are static and outlive him; a forgotten one would still call him.
void Player::SetSubscribed(bool subscribed) {
    SetListening(OnEnterBattle, {this, &Player::ShowAtkRange}, subscribed);
    SetListening(OnExitBattle, {this, &Player::HideAtkRange}, subscribed);
    SetListening(WeaponManager::OnEquipMainWeapon, {this, &Player::EquipWeaponTask}, subscribed);
    SetListening(WeaponManager::OnUnequipMainWeapon, {this, &Player::UnEquipMainWeaponTask}, subscribed);
    SetListening(WeaponManager::OnChangeEquipWeapon, {this, &Player::RecalculateOriginStat}, subscribed);
    SetListening(WeaponManager::OnChangeEquipWeaponLevel, {this, &Player::RecalculateOriginStat}, subscribed);
    SetListening(AbilityManager::OnChangeAbilityLevel, {this, &Player::ChangeAbilityLevelTask}, subscribed);
    SetListening(CostumeManager::OnChangeCostume, {this, &Player::OnChangeCostume}, subscribed);
    SetListening(UserCurrencyManager::OnChangeLevel, {this, &Player::ChangeLevel}, subscribed);
}

void Player::Update() {
    CharacterBase::Update();
    // During an attack the target stays as it is, so a blow does not switch victims halfway. The
    // state hooks below choose anew when the state changes or ends.
    if (_inBattle && !IsAttackState()) {
        RefreshBattleTarget();
    }

    const float delta = TimeManager::deltaTime();
    if (_isAlive) {
        _hpRegenTimer.ElapsedTime(delta);
        _autoModeTimer.ElapsedTime(delta);
    } else {
        _rebirthTimer.ElapsedTime(delta);
    }

    // A reserved interaction waits until he is out of battle and idle.
    if (!_inBattle && InInteraction() && IsIdleState()) {
        ChangeState_ReservedInteraction();
    }
}

void Player::_OnChangeState(E_UnitState, Object*) {
    if (_inBattle) {
        RefreshBattleTarget();
    }
    DropChest();
}

void Player::_OnTerminateState() {
    if (_inBattle) {
        RefreshBattleTarget();
    }
}

void Player::HPRegenHeal_Tick() {
    // The timer repeats every second, so a regeneration of 5 heals 5 a second.
    Heal(_originStat.HPRegen(), true);
}

void Player::OnDead() {
    ExitAutoMode();
    _curEnteringSpawnGroup = nullptr;
    DeleteHUD();
    // Its alarm calls `Rebirth`. `Update` advances this timer only while he is dead.
    _rebirthTimer.StartTimer(REBIRTH_TIME);
    _hpRegenTimer.Stop();
    SpitOutAndClear_AllCargoItem();
    // A corpse must not push others about; `OnAlive` switches the collider on again.
    _col_push->SetEnabled(false);
}

void Player::Rebirth() {
    ResetAndAlive();
    ReturnHome();
    // Comes after the way home, so that the weapon is placed from where he now stands.
    _weaponSlotManager->ResetWeaponPosImmediately();
}

void Player::OnAlive() {
    ShowPlayerHud();
    _rebirthTimer.Stop();
    _autoModeTimer.ReStartTimer();
    _hpRegenTimer.ReStartTimer();
    _weaponSlotManager->ResetWeaponPosImmediately();
    _col_push->SetEnabled(true);
    ClearInteractionInRange();
    ShowLvText(false);
}

bool Player::AcceptsJoystick() const {
    // A frame time of exactly zero means that the game stands still, and the stick has no say
    // then.
    return EnableJoyStickControl() && TimeManager::deltaTime() != 0.0f;
}

void Player::BeginControl() {
    if (AcceptsJoystick()) {
        TakeControl();
    }
}

void Player::TakeControl() {
    _inJoyStickControl = true;
    ExitAutoMode();
    _autoModeTimer.Stop();
}

void Player::UpdateMoveFactor(float radian, float factor) {
    if (!AcceptsJoystick() || !_isAlive) {
        return;
    }
    // A stick pressed while the game stood still, or while he could not be steered, and held on since: he goes where
    // it points, so he is in its hands, and may not hunt on his own against it.
    if (!_inJoyStickControl) {
        TakeControl();
    }
    if (Engine::Animator* animator = Animator()) {
        // At normal time, half deflection plays the walk at 0.75, halfway between 0.5 and 1.
        animator->SetFloat(MoveSpeedParameter, Math::Lerp(SlowestStride, 1.0f, factor) * TimeManager::TimeScale());
    }
    const Camera* camera = CameraManager::MainCamera();
    const float cameraYaw = camera != nullptr ? camera->GetNode().EulerAngles().y : 0.0f;
    _agent->SetSteered(true);
    // The stick is read relative to the view: pushed right (90 degrees) under a camera turned by
    // 45, it sends him along 135. The goal is set from his present position on each call, so it
    // stays ahead of him.
    Move_Agent(Position() + Math::FromHeading(radian * Math::RadToDeg + cameraYaw));
}

void Player::FinishControl() {
    if (AcceptsJoystick()) {
        _inJoyStickControl = false;
        _autoModeTimer.ReStartTimer();
        StopMove_Agent();
    }
}

void Player::SetIsMoving(bool isMoving) {
    if (!_isAlive) {
        PlayAnim(ANIM_HASH_IDLE, ANIM_LAYER_MOVE);
        // Both layers are set, since legs and arms are animated apart.
        PlayAnim(ANIM_HASH_IDLE, ANIM_LAYER_MOVE_OVERRIDE);
    } else if (isMoving != _isMoving) {
        const int legs = isMoving ? ANIM_HASH_MOVE : ANIM_HASH_IDLE;
        const WeaponData* weapon = isMoving ? WeaponManager::GetEquipingMainWeaponData() : nullptr;
        // The arms take the carrying pose of the weapon's category only while he walks armed;
        // otherwise they do the same as the legs. The fade is skipped when nothing has changed, or
        // repeated calls would keep restarting the clip.
        const int arms =
            weapon != nullptr ? WeaponManager::GetMoveOverrideAnimHash_ByWeaponCategory(weapon->Category_Enum) : legs;
        PlayAnim_CrossFade_FixedTime(legs, ANIM_LAYER_MOVE, StepFade);
        PlayAnim_CrossFade_FixedTime(arms, ANIM_LAYER_MOVE_OVERRIDE, StepFade);
    }
    _isMoving = isMoving;
}

}  // namespace Zentoria::ArcadeWorld::ForCharacter
