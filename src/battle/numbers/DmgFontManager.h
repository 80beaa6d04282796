#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/numbers/DmgFont.h"
#include "foundation/objects/ObjectPool.h"

namespace Zentoria::ArcadeWorld::Battle {

/// Shows the numbers of hits and heals. Requests are queued, so that a burst of hits cannot stall a frame.
class DmgFontManager : public BehaviourBase {
public:
    static constexpr std::string_view ORIGIN_PATH = "Common/DMGFontSpace/DmgFontManager";
    static constexpr std::string_view PATH_DMGFONT_PLAYER = "ArcadeWorld/UI/DmgFont_Player";
    static constexpr std::string_view PATH_DMGFONT_ALLY = "ArcadeWorld/UI/DmgFont_Ally";
    static constexpr std::string_view PATH_DMGFONT_CRIT = "ArcadeWorld/UI/DmgFont_Crit";
    static constexpr std::string_view PATH_DMGFONT_NORMAL = "ArcadeWorld/UI/DmgFont_Normal";
    static constexpr std::string_view PATH_DMGFONT_HEAL = "ArcadeWorld/UI/DmgFont_Heal";

    // Set by the template. The order of the parents decides which style draws on top.
    Ref<Node> _tf_playerDmgFont_Parent;
    Ref<Node> _tf_allyDmgFont_Parent;
    Ref<Node> _tf_critDmgFont_Parent;
    Ref<Node> _tf_normalDmgFont_Parent;
    Ref<Node> _tf_healFont_Parent;
    int MAX_CREATE_FONT_IN_FRAME = 30;

    /// Null, with an error line, before `Init`.
    static DmgFontManager* Instance();
    static void Init(Node& tf_Parent);
    static void Release();

    static void CreateDmgFont(CharacterBase& hitUnit, std::int64_t dmgAmount, bool isCrit, bool isSubWeaponAttack);
    static void CreateHealFont(CharacterBase& hitUnit, std::int64_t amount);

private:
    struct DmgFontInfo {
        Ref<CharacterBase> HitUnit;
        std::int64_t Amount = 0;
        bool IsCrit = false;
        bool IsSubWeaponAttack = false;
        bool IsHeal = false;
    };

    static void CreateInstance(Node& parent);
    static void CreatePool(E_DmgFontType type, std::string_view path, Node* parent, int count);
    static E_DmgFontType StyleOf(const DmgFontInfo& info);
    static void MakeFont(const DmgFontInfo& info);

    void Start() override;
    void Update() override;

    static inline Ref<DmgFontManager> _instance;
    static inline bool _isInit = false;
    static inline OrderedMap<E_DmgFontType, std::unique_ptr<ObjectPool<DmgFont>>> _dmgFontPoolDict;

    std::vector<DmgFontInfo> _lateCreateQueue;  ///< Oldest first.
};

}  // namespace Zentoria::ArcadeWorld::Battle
