#pragma once

#include <limits>
#include <memory>

#include "battle/E_AbilityType.h"
#include "battle/skills/aiming/ISkillAimAble.h"
#include "economy/interaction/IEdibleItemCollector.h"
#include "economy/interaction/IInteractableCharacter.h"
#include "economy/interaction/IShortCutUsable.h"
#include "economy/stackables/IStackableItemCollector.h"
#include "world/characters/CharacterBase.h"
#include "world/characters/PlayerStatsCalculator.h"
#include "world/characters/player/IPlayableCharacter.h"

namespace Engine {
class ParticleSystem;
}
namespace Quillfen::Statics {
struct WeaponData;
}
namespace Zentoria::ForWeapon {
class WeaponStatus;
}
namespace Zentoria::ArcadeWorld::Battle {
class Weapon;
class WeaponSlotManager;
}  // namespace Zentoria::ArcadeWorld::Battle
namespace Zentoria::ArcadeWorld::Stackable {
template <class T>
class StackPlace;
}

namespace Zentoria::ArcadeWorld::ForCharacter {

class EnemySpawnGroup;

/// The hunter. The joystick walks him; he fights what comes near, works where he stands, and when left alone in a spawn
/// group's area hunts that group. There is one, for the whole run. Each section below has a source file of its own.
class Player final : public CharacterBase,
                     public IPlayableCharacter,
                     public IStackableItemCollector,
                     public IEdibleItemCollector,
                     public ISkillAimAble,
                     public IShortCutUsable,
                     public IInteractableCharacter {
public:
    static constexpr std::string_view PATH_INSTANCE = "ArcadeWorld/Character/Playable/Player";
    static constexpr std::string_view PATH_COSTUME_SKIN = "Costume/Skins";
    static constexpr float MELEE_RANGE = 1.5f;  ///< Without a main weapon.
    // Seconds on the game's clock.
    static constexpr float REBIRTH_TIME = 2.0f;
    static constexpr float AUTOMODE_ENTER_WAITTIME = 2.0f;
    static constexpr float Forever = std::numeric_limits<float>::infinity();

    /// Attacks a second: `finalAtkSpd` is the product of the other two.
    struct AttackSpeed {
        float originAtkSpd;
        float atkSpdMult;
        float finalAtkSpd;
    };

    // Life and control (Player.cpp)

    /// Made on first use, together with his preview; null, with an error line, when the template is missing.
    static Player* Instance() { return CreateStaticInstance(); }
    static Player* LoadAndInstantiate() { return CreateStaticInstance(); }
    /// Null until something has made him.
    static Player* Existing() { return _instance; }

    Node& GetRootTransform() const { return GetNode(); }
    Node& Transform() const override { return GetNode(); }
    Engine::Collider* Collider() const override { return CharacterBase::Collider(); }
    E_CharacterHUDType HUDType() const override { return E_CharacterHUDType::Player; }
    void SetIsMoving(bool isMoving) override;
    void FaceTheCamera() { SetLookVector_Smooth(-Math::Forward); }
    void Rebirth();
    void HPRegenHeal_Tick();

    /// In flight he can always be steered.
    bool EnableJoyStickControl() const { return _enableJoyStickControl || InAirborne(); }
    void SetEnableJoyStickControl(bool enable) { _enableJoyStickControl = enable; }
    bool InJoyStickControl() const { return _inJoyStickControl; }
    // These are ignored while control is off and during a stop motion.
    void BeginControl() override;
    void UpdateMoveFactor(float radian, float factor) override;
    void FinishMoveFactor() override {}
    void FinishControl() override;

    // What shows over his head (PlayerHud.cpp). Times are seconds, and may be infinite.

    void ShowHPBar(float turnOffTime);
    void HideHPBar();
    /// The bar stays while he is hurt, and goes a moment after he is whole again.
    void UpdateHPBar();
    void ShowLvText(bool showFX);
    void HideLvText();
    void ShowPlayerHud(float turnOffTime = Forever);
    void DeleteHUD();
    bool Visible_HPBar() const { return _visible_HPBar; }
    void SetVisible_HPBar(bool visible);
    bool Visible_LVText() const { return _visible_LVText; }
    void SetVisible_LVText(bool visible);
    void ChangeLevel(int levelValue);
    /// Camera focuses wait until it is over.
    void PlayLevelUpFx(int level);

    // Auto-hunting (PlayerHunting.cpp)

    bool InAutoMode() const { return _inAutoMode; }
    /// Needs the bonfire, a spawn group, no interaction place and no elite in range. A refusal is not retried.
    void EnterAutoMode();
    void ExitAutoMode();
    void StartAutoAttack();
    /// The group in whose area he stands, or that he hunts; or null.
    EnemySpawnGroup* CurEnteringSpawnGroup() const { return _curEnteringSpawnGroup; }
    void SetCurEnteringSpawnGroup(EnemySpawnGroup* group);
    void RefreshBattleTarget() override;
    /// Walks until the battle target, which he must have, is within his battle range.
    void ApproachBattleTarget();
    void ShowAtkRange();
    void HideAtkRange();

    Event<> _onChangeAutoMode;

    // Cargo, chests and home (PlayerCargo.cpp)

    /// Whether what he picks up also piles up on his back.
    bool IsStacking() const { return _isStacking; }
    /// A full cargo refuses all but precious things.
    bool TryAbsorbingStackableItem(StackableItemBase& item) override;
    void FinishAbsorbingStackableItem(StackableItemBase& /*item*/) override {}
    void EatItem(E_EdibleItemType itemType, const EdibleItemParam* param) override;
    void SpitOutAndClear_AllCargoItem();

    bool IsCarryingChest() const { return _carryingChestID != NoChest; }
    /// He drops it at his next change of state.
    void PickUpChest(int chestID, EdibleItemBase& Chest_EdibleItem);
    void DropChest();
    void AcquireChest_HomePlace();

    /// Banks the cargo and heals him.
    void EnterHome(Node& tf_HomeChest);
    void ClearCargo_StackingMode(Node& tf_PopDest);
    void ReturnHome();
    /// Starts the journey; its clip calls `ExitHomePortal`.
    void EnterHomePortal();
    void ExitHomePortal();
    void ReturnToPortal();
    void FirstGameStartSetting();

    // Places, shortcuts and aiming (PlayerInteraction.cpp)

    bool InInteraction() const { return !_interactionsInRange.empty(); }
    void EnterInteractionPlace(E_InteractionType interactionType, Node* interactionHostTF,
                               bool isSetLookingTarget) override;
    void ExitInteractionPlace(E_InteractionType interactionType, Node* interactionHostTF) override;
    /// Takes up the work of the place that he entered last.
    void ChangeState_ReservedInteraction();
    void ClearInteractionInRange() { _interactionsInRange.clear(); }

    bool UsingShortCut() const { return _usingShortCut; }
    Vec3 CurPosition() const override { return Position(); }
    bool IsShortCutUsable() const override { return !_usingShortCut; }
    Vec3 LookVector_Smooth() const override { return CharacterBase::LookVector_Smooth(); }
    void SetLookVector_Smooth(Vec3 lookVector) override { CharacterBase::SetLookVector_Smooth(lookVector); }
    void ForceMove(Vec3 position) override { CharacterBase::ForceMove(position); }
    Routine CO_ApproachingToShortCutStartPos(Vec3 startPos, float duration) override;
    void PrepareUsingShortCut(Vec3 lookingPoint, int playAnimHash) override;
    void FinishUsingShortCut() override;

    void BeginSkillAiming(const SkillAimingStatus& status) override;
    void UpdateSkillAiming(const SkillAimingStatus& status) override;
    void FinishSkillAiming(const SkillAimingStatus& status) override;
    void CancelSkillAiming() override;

    // The main weapon and the costume (PlayerGear.cpp). Each change ends his current state.

    /// Null without one.
    Weapon* MainWeapon() const { return _mainWeapon; }
    void EquipWeaponTask(const std::shared_ptr<WeaponStatus>& weaponStatus);
    void UnEquipMainWeaponTask(const std::shared_ptr<WeaponStatus>& equipingMainWeaponStatus);
    bool Visible_Weapon() const;
    void SetVisible_Weapon(bool visible);
    // Null stands for bare hands.
    void UpdateBattleIdleAnim(const WeaponData* data);
    void UpdateAtkRange(const WeaponData* data);
    void ChangeSkin(int costumeID);
    void ChangeSkin(CharacterSkin* newSkin);

    // Stats (PlayerStats.cpp). Bonuses go onto his bullets and sub-weapons, never onto his own stat.

    static UnitStat GetPlayerStat();
    /// For power, hit points, cargo, move speed and regeneration.
    static std::int64_t GetPlayerStat_Long(int playerLevel, E_AbilityType type, int abilityLevel);
    static std::int64_t GetPlayerStat_Long(E_AbilityType type);
    /// For the three rates and the attack speed.
    static float GetPlayerStat_Float(int playerLevel, E_AbilityType type, int abilityLevel);
    static AttackSpeed GetPlayerStat_AtkSpd(int playerLevel, int abilityLevel);

    const PlayerStatsCalculator& StatsCalculator() const { return _playerStatsCalculator; }
    void RecalculateOriginStat();
    void ChangeAbilityLevelTask(E_AbilityType type, int level);
    /// It carries the main weapon's damage and every bonus.
    Bullet* CreateBullet(std::string_view name, bool isCrit, bool isDoubleAttack, bool isTripleAttack,
                         float skillDamageMult, Vec3 startPos = {}, Vec3 lookVectorOverride = {}) override;

    // Set by the template.
    Ref<StackPlace<StackableItemBase>> _stackPlace;
    Ref<WeaponSlotManager> _weaponSlotManager;
    Ref<ParticleSystem> _levelUpFX;  ///< Optional; it must not loop.
    bool _isStacking = false;

private:
    static constexpr int NoChest = -1;

    /// A place that he stands in.
    struct InteractionReserveData {
        E_InteractionType Type{};
        Ref<Node> HostTF;
        bool IsSetLookingTarget = false;
    };

    static Player* CreateStaticInstance();

    void Start() override;
    void Update() override;
    void OnInit() override;
    void OnRelease() override;
    void OnAlive() override;
    void OnDead() override;
    void _OnChangeState(E_UnitState key, Object* param) override;
    void _OnTerminateState() override;
    void _OnHealed(std::int64_t amount, bool showFont) override;
    void _OnDamaged(std::int64_t amount, CharacterBase* attackerUnit, bool isCrit, bool isBasicAttack,
                    bool isSubWeaponAttack) override;
    void OnAdd_EnemyInAtkRangeCount(CharacterBase& opposite) override;
    void OnRemove_EnemyInAtkRangeCount(CharacterBase& opposite) override;

    void SetSubscribed(bool subscribed);
    void OnChangeCostume(int /*skinID*/) { RecalculateOriginStat(); }
    bool AcceptsJoystick() const;
    void TakeControl();
    Routine Co_LevelUp();
    void TakeFieldWeapon(int weaponID);
    void ArriveAt(Vec3 position);
    void DiscardStack();

    static inline Ref<Player> _instance;

    Ref<Weapon> _mainWeapon;
    Ref<Weapon> _mainWeapon_AltHand;  ///< Only a model.
    PlayerStatsCalculator _playerStatsCalculator;
    GameTimer _rebirthTimer;
    GameTimer _hpRegenTimer;
    GameTimer _autoModeTimer;
    RoutineHandle _animLevelUp;
    Ref<EnemySpawnGroup> _curEnteringSpawnGroup;
    std::vector<InteractionReserveData> _interactionsInRange;  ///< In the order he entered them.
    int _carryingChestID = NoChest;
    Ref<EdibleItemBase> _carryingChest_EdibleItem;
    bool _enableJoyStickControl = true;
    bool _inJoyStickControl = false;
    bool _inAutoMode = false;
    bool _usingShortCut = false;
    bool _visible_HPBar = true;
    bool _visible_LVText = true;
};

}  // namespace Zentoria::ArcadeWorld::ForCharacter
