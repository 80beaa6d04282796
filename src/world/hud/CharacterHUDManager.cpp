/*
 * Pairs units with pooled HUDs and passes requests to show or hide on to them. Init loads the
 * manager's template and builds one pool for each of three HUD types; Release undoes both. A
 * request to show borrows a HUD if the owner has none, while a request to hide merely looks one
 * up. The pairing is kept by the id of the owner's node and ends when the HUD returns to its pool.
 */
#include "world/hud/CharacterHUDManager.h"

#include "world/hud/EnemyHUDCanvas.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

namespace {

constexpr int PlayerCapacity = 1;
constexpr int EnemyCapacity = 30;
constexpr int EliteCapacity = 5;
constexpr float NoTimeLimit = -1.0f;

}  // namespace

void CharacterHUDManager::Init(Node* parent) {
    // The instance comes before the pools, which need its parent nodes. If its template does not
    // load, _isInit stays false and a later call tries again.
    if (_isInit || !CreateInstance(parent)) {
        return;
    }
    CreatePool(E_CharacterHUDType::Player, PATH_HUD_PLAYER, _instance->_tf_playerHUD_Parent, PlayerCapacity);
    CreatePool(E_CharacterHUDType::Enemy, PATH_HUD_ENEMY, _instance->_tf_enemyHUD_Parent, EnemyCapacity);
    // Elites share the parent of ordinary enemies, so HUDSpacer, which walks that parent's
    // children, handles both alike.
    CreatePool(E_CharacterHUDType::Enemy_Elite, PATH_HUD_ENEMY_ELITE, _instance->_tf_enemyHUD_Parent, EliteCapacity);
    _isInit = true;
}

bool CharacterHUDManager::CreateInstance(Node* parent) {
    const TemplatePtr origin = Template::Load(ORIGIN_PATH);
    if (!origin) {
        Log::Error("[CharacterHUDManager - Instance] ({})에 원본 파일이 존재하지 않습니다.", ORIGIN_PATH);
        return false;
    }
    _instance = origin->Instantiate<CharacterHUDManager>(parent);
    _instance->GetNode().GetRect()->Stretch();
    return true;
}

void CharacterHUDManager::CreatePool(E_CharacterHUDType type, std::string_view path, Node* parent, int capacity) {
    const auto pool = std::make_shared<Pool>(Template::Load(path), parent, capacity);
    // Returned HUDs stay active, so it is the parking far off the screen in CharacterHUDBase that
    // takes them out of sight.
    pool->InactiveObject = false;
    _hudPoolDict.Set(type, pool);
}

// The pools and maps are static and outlive the instance's node, so they are emptied by hand.
// _isInit drops first, which makes Alloc_CharacterHUD refuse to lend from here on, and the
// instance pointer is cleared before its node is destroyed.
void CharacterHUDManager::Release() {
    _isInit = false;
    for (const auto& [type, pool] : _hudPoolDict) {
        pool->Clear(true);
    }
    _hudPoolDict.Clear();
    _enabledHudDict.Clear();
    if (CharacterHUDManager* instance = std::exchange(_instance, nullptr)) {
        instance->GetNode().Destroy();
    }
}

CharacterHUDManager* CharacterHUDManager::Instance() {
    if (!_instance) {
        Log::Error("[CharacterHUDManager - Instance] 초기화 되지 않았습니다. Init 을 부르고 참조해 주세요!");
    }
    return _instance;
}

void CharacterHUDManager::Start() {
    // A manager that Init did not create gives way to the registered one; with none registered it
    // is left alone.
    if (_instance && _instance != this) {
        Log::Error("CharacterHUDManager - Start] ({})은 ({})을 복제한 인스턴스가 아닙니다. 제거합니다.",
                   GetNode().Name(), ORIGIN_PATH);
        GetNode().Destroy();
    }
}

CharacterHUDBase* CharacterHUDManager::FindHUD(const IHUDOwner& owner) {
    return _enabledHudDict.ValueOr(owner.GetGameObject().InstanceId());
}

/// The owner's HUD, lent now when it holds none; null when there is none to lend.
CharacterHUDBase* CharacterHUDManager::GetHUD(IHUDOwner& owner) {
    if (CharacterHUDBase* hud = FindHUD(owner)) {
        return hud;
    }
    CharacterHUDBase* hud = Alloc_CharacterHUD(owner.HUDType());
    if (hud != nullptr) {
        // The key must be the same id that SetOwner stores, because OnReturn removes the pairing
        // by that stored id.
        _enabledHudDict.Set(owner.GetGameObject().InstanceId(), hud);
        hud->SetOwner(&owner);
    }
    return hud;
}

CharacterHUDBase* CharacterHUDManager::Alloc_CharacterHUD(E_CharacterHUDType type) {
    if (!_isInit) {
        Log::Error("[CharacterHUDManager - Alloc_CharacterHUD] 초기화 되지 않았습니다. Init 을 부르고 참조해 주세요!");
        return nullptr;
    }
    const auto* pool = _hudPoolDict.Find(type);
    if (pool == nullptr) {
        Log::Error("[CharacterHUDManager - Alloc_CharacterHUD] There is no pool of this type: {}", type);
        return nullptr;
    }
    CharacterHUDBase* hud = (*pool)->Get(true);
    if (hud == nullptr) {
        Log::Error("[CharacterHUDManager - Get_NewCharacterHUDFromPool] pool로 부터 hud를 받아오지 못함!");
    }
    return hud;
}

void CharacterHUDManager::ShowHPBar(IHUDOwner& owner, float remainHpRate, bool skullVisible, float turnOffTime) {
    if (CharacterHUDBase* hud = GetHUD(owner)) {
        hud->ShowHPBar(remainHpRate, skullVisible, turnOffTime);
    }
}

void CharacterHUDManager::HideHPBar(IHUDOwner& owner) {
    // Looks up without lending, so that hiding does not borrow a HUD for an owner that has none.
    if (CharacterHUDBase* hud = FindHUD(owner)) {
        hud->HideHPBar();
    }
}

void CharacterHUDManager::ShowLVText(IHUDOwner& owner, int level, float durationTime) {
    if (CharacterHUDBase* hud = GetHUD(owner)) {
        hud->ShowLVText(level, std::nullopt, durationTime);
    }
}

void CharacterHUDManager::ShowLVText(IHUDOwner& owner, int level, Color color, float durationTime) {
    if (CharacterHUDBase* hud = GetHUD(owner)) {
        hud->ShowLVText(level, color, durationTime);
    }
}

void CharacterHUDManager::HideLVText(IHUDOwner& owner) {
    if (CharacterHUDBase* hud = FindHUD(owner)) {
        hud->HideLVText();
    }
}

void CharacterHUDManager::ShowEnemyHPHud(IHUDOwner& owner, float remainHpRate, DropList dropItemList, bool skullVisible,
                                         float turnOffTime) {
    ShowHPBar(owner, remainHpRate, skullVisible, turnOffTime);
    // Comes after ShowHPBar, which may have just lent the HUD. The cast gives null both for no HUD
    // and for one of another class, and the drop list is then skipped.
    if (const auto* hud = dynamic_cast<EnemyHUDCanvas*>(FindHUD(owner))) {
        hud->_dropItemList->Show(dropItemList);
    }
}

void CharacterHUDManager::ShowPlayerHud(IHUDOwner& owner, float remainHpRate, bool skullVisible, int level,
                                        float turnOffTime) {
    if (CharacterHUDBase* hud = GetHUD(owner)) {
        hud->ShowHPBar(remainHpRate, skullVisible, turnOffTime);
        // Since the label has no limit, the HUD stays with the player after the bar has gone,
        // until the label is hidden or the HUD is returned.
        hud->ShowLVText(level, std::nullopt, NoTimeLimit);
    }
}

void CharacterHUDManager::ShowPlayerLevelUpFX(IHUDOwner& owner) {
    // The type is checked before GetHUD, so that another kind of unit does not borrow a HUD for
    // nothing.
    if (CharacterHUDBase* hud = owner.HUDType() == E_CharacterHUDType::Player ? GetHUD(owner) : nullptr) {
        hud->ShowLevelUpFX();
    }
}

bool CharacterHUDManager::FinishPlayerLevelUp(IHUDOwner& owner) {
    const CharacterHUDBase* hud = FindHUD(owner);
    // An owner without a HUD counts as finished, or a caller waiting for the animation would wait
    // on.
    return hud == nullptr || hud->FinishLevelUp();
}

void CharacterHUDManager::DeleteHUD(IHUDOwner& owner) {
    if (CharacterHUDBase* hud = FindHUD(owner)) {
        hud->ReturnToPool();
    }
}

}  // namespace Zentoria::ArcadeWorld::ForCharacter
