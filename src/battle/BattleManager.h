#pragma once

#include <limits>
#include <string_view>

#include "battle/E_Camp.h"
#include "battle/E_TargetCamp.h"
#include "runtime/GameTimer.h"

namespace Zentoria::Common {
class EnemyFinder;
}
namespace Zentoria::ArcadeWorld {
class World;
}
namespace Zentoria::ArcadeWorld::ForCharacter {
class CharacterBase;
class Enemy;
class PanelJoypad;
class Player;
class UnitStat;
}  // namespace Zentoria::ArcadeWorld::ForCharacter

namespace Zentoria::ArcadeWorld::Battle {

class Bullet;
class Effect;
class MainPlayerHPBarView;

/// The hub of combat: hands out pooled enemies, bullets and effects, knows the camps, and finds targets.
/// Throughout, a zero start position or look vector means that none is given.
class BattleManager {
public:
    static constexpr float UnlimitedRange = std::numeric_limits<float>::max();
    static constexpr float NOT_PICK_SAME_ENEMY_DURATION_TIME = 1.0f;  ///< Seconds on the game's clock.
    static constexpr std::string_view PATH_TF_LAYER_PLAYER = "Battle/Layers/TF_Layer_Player";
    static constexpr std::string_view PATH_TF_LAYER_EFFECT = "Battle/Layers/TF_Layer_Effect";
    static constexpr std::string_view PATH_TF_LAYER_BULLET = "Battle/Layers/TF_Layer_Bullet";

    // Parents that survive scene loads.
    static inline Ref<Node> TF_Layer_Player;
    static inline Ref<Node> TF_Layer_Effect;
    static inline Ref<Node> TF_Layer_Bullet;

    /// Once in a run: gives the joystick its hunter and sets the hunter up as a unit.
    static bool Init(Player& player, PanelJoypad& playerJoypad);
    static bool RegistView_HPBarView(MainPlayerHPBarView* hpBarView);
    static void Release();
    static bool IsInit() { return _isInit; }

    /// At every stage load: forgets the enemies and snaps the camera to the hunter.
    static void ResetBattle(World* curWorld);
    static World* CurWorld() { return _curWorld; }

    static void RegistEnemy(CharacterBase& enemy);
    static void UnRegistEnemy(CharacterBase& enemy);
    static void ChangeCostume(int costumeID);

    // Pooled objects. A key without a pool gives null, and an error line except for an effect with a host.

    static Enemy* CreateEnemy(std::string_view key);
    static Bullet* CreateBullet(std::string_view key, CharacterBase* hostUnit, const UnitStat& fireStat,
                                bool isCrit = false, bool isDoubleAttack = false, bool isTripleAttack = false,
                                float skillDamageMult = 1.0f, Vec3 startPosOverride = {}, Vec3 lookVector = {});
    static Effect* CreateEffect(std::string_view key, Vec3 startPosOverride, Vec3 lookVector = {},
                                float scaleOverride = 1.0f);
    static Effect* CreateEffect(std::string_view key, CharacterBase* hostUnit, Vec3 startPosOverride = {},
                                Vec3 lookVector = {}, float scaleOverride = 1.0f);

    static E_Camp GetOppositeCamp(E_Camp hostCamp);
    static E_Camp GetTargetCamp(E_Camp hostCamp, E_TargetCamp targetCamp);

    // Targets. Only enemies near enough to be drawn are found, and every enemy found counts as picked for a second.

    static CharacterBase* GetUnit_NearestOpposite(CharacterBase& hostUnit, float rangeLimit = UnlimitedRange);
    static CharacterBase* GetUnit_FarthestOpposite(CharacterBase& hostUnit, float rangeLimit = UnlimitedRange);
    static CharacterBase* GetNearestEnemy(Vec3 hostPos, const CharacterBase* hostUnit,
                                          float rangeLimit = UnlimitedRange, bool isNotPickSameEnemyInOneSec = false,
                                          bool isPickDeadEnemy = false);
    static CharacterBase* GetFarthestEnemy(Vec3 hostPos, const CharacterBase* hostUnit,
                                           float rangeLimit = UnlimitedRange, bool isNotPickSameEnemyInOneSec = false,
                                           bool isPickDeadEnemy = false);
    /// Spreads several weapons over several enemies. When all in range are picked it gives the last of them.
    static CharacterBase* GetNearestEnemy_NotPickSameEnemy(Vec3 hostPos, const CharacterBase* hostUnit,
                                                           float rangeLimit);
    static CharacterBase* GetNearestEnemy_InDead(Vec3 hostPos, const CharacterBase* hostUnit, float rangeLimit,
                                                 bool isNotPickSameEnemyInOneSec);
    /// The range is measured between the bodies' surfaces.
    static CharacterBase* GetExtremeDistanceEnemy(Vec3 hostPos, const CharacterBase* hostUnit, float rangeLimit,
                                                  bool findFarthest, bool isNotPickSameEnemyInOneSec,
                                                  bool isPickDeadEnemy);

    static void AddPickedEnemy(const CharacterBase& e);
    /// The world calls it every frame with the game's delta.
    static void UpdatePickedEnemyList(float deltaTime);

private:
    static inline bool _isInit = false;
    static inline Ref<World> _curWorld;
    static inline Ref<PanelJoypad> _joypad;
    static inline Ref<MainPlayerHPBarView> _hpBarView;
    static inline Ref<EnemyFinder> _enemyFinder;
    static inline OrderedMap<ObjectId, GameTimer> _pickedEnemyList;
};

}  // namespace Zentoria::ArcadeWorld::Battle
