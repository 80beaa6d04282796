#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <utility>

#include "economy/stackables/E_StackableItemType.h"
#include "foundation/objects/ObjectPool.h"
#include "world/hud/IHUDOwner.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

class CharacterHUDBase;

/// Lends each unit one pooled HUD, which floats over its head. Times are seconds on the game's clock; a time of 0 or
/// less shows a part until it is hidden.
class CharacterHUDManager : public Component {
public:
    using DropList = std::span<const std::pair<E_StackableItemType, std::int64_t>>;

    static constexpr std::string_view ORIGIN_PATH = "ArcadeWorld/CharacterHUD/CharacterHUDManager";
    static constexpr std::string_view PATH_HUD_PLAYER = "ArcadeWorld/CharacterHUD/PlayerHUDCanvas";
    static constexpr std::string_view PATH_HUD_ENEMY = "ArcadeWorld/CharacterHUD/EnemyHUDCanvas";
    static constexpr std::string_view PATH_HUD_ALLY = "ArcadeWorld/CharacterHUD/AllyHUDCanvas";
    static constexpr std::string_view PATH_HUD_ENEMY_ELITE = "ArcadeWorld/CharacterHUD/EnemyHUDCanvas_Elite";

    static void Init(Node* parent);
    static void Release();
    /// Null, with an error line, before `Init`.
    static CharacterHUDManager* Instance();

    static void ShowHPBar(IHUDOwner& owner, float remainHpRate, bool skullVisible, float turnOffTime);
    static void HideHPBar(IHUDOwner& owner);
    /// Keeps the label's colour.
    static void ShowLVText(IHUDOwner& owner, int level, float durationTime);
    static void ShowLVText(IHUDOwner& owner, int level, Color color, float durationTime);
    static void HideLVText(IHUDOwner& owner);
    static void ShowEnemyHPHud(IHUDOwner& owner, float remainHpRate, DropList dropItemList, bool skullVisible,
                               float turnOffTime);
    /// The label has no time limit.
    static void ShowPlayerHud(IHUDOwner& owner, float remainHpRate, bool skullVisible, int level, float turnOffTime);
    static void ShowPlayerLevelUpFX(IHUDOwner& owner);
    /// Whether that animation is over, or there is none to wait for.
    static bool FinishPlayerLevelUp(IHUDOwner& owner);

    /// The HUD that the owner holds, or null.
    static CharacterHUDBase* FindHUD(const IHUDOwner& owner);
    /// Returns the owner's HUD to its pool.
    static void DeleteHUD(IHUDOwner& owner);
    /// For a HUD that returns: forgets the pairing with the node of that id.
    static void ReleaseHud(ObjectId ownerId) { _enabledHudDict.Remove(ownerId); }

    // Set by the template.
    Ref<Node> _tf_playerHUD_Parent;
    Ref<Node> _tf_enemyHUD_Parent;
    Ref<Node> _tf_allyHUD_Parent;

private:
    using Pool = ObjectPool<CharacterHUDBase>;

    void Start() override;

    static bool CreateInstance(Node* parent);
    static void CreatePool(E_CharacterHUDType type, std::string_view path, Node* parent, int capacity);
    static CharacterHUDBase* GetHUD(IHUDOwner& owner);
    static CharacterHUDBase* Alloc_CharacterHUD(E_CharacterHUDType type);

    static inline Ref<CharacterHUDManager> _instance;
    static inline bool _isInit = false;
    static inline OrderedMap<E_CharacterHUDType, std::shared_ptr<Pool>> _hudPoolDict;
    /// By the id of the owner's node.
    static inline OrderedMap<ObjectId, Ref<CharacterHUDBase>> _enabledHudDict;
};

}  // namespace Zentoria::ArcadeWorld::ForCharacter
