/*
 * Turns hits and heals into floating numbers through a queue and one pool per style. The static
 * `Create` calls only append a request to the single instance; its `Update` takes a limited batch
 * per frame, and `MakeFont` picks the style, draws a number from that pool and shows it. `Init`
 * must come first, since requests made before it, or after `Release`, are logged and dropped.
 */
#include "battle/numbers/DmgFontManager.h"

#include "engine/ui/RectTransform.h"
#include "world/characters/CharacterBase.h"

namespace Zentoria::ArcadeWorld::Battle {

namespace {

void ReportNotInitialised(std::string_view operation) {
    Log::Error("[DmgFontManager - {}] 초기화 되지 않았습니다. Init 을 부르고 참조해 주세요!", operation);
}

}  // namespace

DmgFontManager* DmgFontManager::Instance() {
    if (!_instance) {
        ReportNotInitialised("Instance");
    }
    return _instance;
}

void DmgFontManager::Init(Node& tf_Parent) {
    if (_isInit) {
        return;
    }
    CreateInstance(tf_Parent);
    // `_isInit` stays false here, so a later `Init` tries again. Once it is true, the instance and
    // the five pools have been set up, which the `Create` calls rely on.
    if (!_instance) {
        return;
    }
    CreatePool(E_DmgFontType::DF_Player, PATH_DMGFONT_PLAYER, _instance->_tf_playerDmgFont_Parent, 50);
    CreatePool(E_DmgFontType::DF_Ally, PATH_DMGFONT_ALLY, _instance->_tf_allyDmgFont_Parent, 0);
    CreatePool(E_DmgFontType::DF_Critical, PATH_DMGFONT_CRIT, _instance->_tf_critDmgFont_Parent, 20);
    CreatePool(E_DmgFontType::DF_Normal, PATH_DMGFONT_NORMAL, _instance->_tf_normalDmgFont_Parent, 30);
    CreatePool(E_DmgFontType::DF_Heal, PATH_DMGFONT_HEAL, _instance->_tf_healFont_Parent, 30);
    _isInit = true;
}

void DmgFontManager::CreateInstance(Node& parent) {
    if (_instance) {
        return;
    }
    const TemplatePtr origin = Template::Load(ORIGIN_PATH);
    _instance = origin ? origin->Instantiate<DmgFontManager>(&parent) : nullptr;
    if (!_instance) {
        Log::Error("[DmgFontManager - Instance] ({})에 원본 파일이 존재하지 않습니다.", ORIGIN_PATH);
        return;
    }
    _instance->GetNode().GetOrAdd<RectTransform>().Stretch();
}

void DmgFontManager::CreatePool(E_DmgFontType type, std::string_view path, Node* parent, int count) {
    auto pool = std::make_unique<ObjectPool<DmgFont>>(Template::Load(path), parent, 0);
    // Set before `Prepare`, so that it already holds when the first numbers are made. Waiting
    // numbers stay active and are hidden by their alpha alone.
    pool->InactiveObject = false;
    pool->Prepare(count, true);
    _dmgFontPoolDict.Set(type, std::move(pool));
}

// The flag drops first, so requests that arrive during the teardown are refused. The queue belongs
// to the instance and goes with it, but the pools are static and must be cleared here.
void DmgFontManager::Release() {
    _isInit = false;
    if (DmgFontManager* instance = std::exchange(_instance, nullptr)) {
        instance->GetNode().Destroy();
    }
    _dmgFontPoolDict.Clear();
}

void DmgFontManager::CreateDmgFont(CharacterBase& hitUnit, std::int64_t dmgAmount, bool isCrit,
                                   bool isSubWeaponAttack) {
    if (!_isInit) {
        ReportNotInitialised("CreateDmgFont");
        return;
    }
    _instance->_lateCreateQueue.push_back(
        {.HitUnit = hitUnit, .Amount = dmgAmount, .IsCrit = isCrit, .IsSubWeaponAttack = isSubWeaponAttack});
}

void DmgFontManager::CreateHealFont(CharacterBase& hitUnit, std::int64_t amount) {
    if (!_isInit) {
        ReportNotInitialised("CreateHealFont");
        return;
    }
    _instance->_lateCreateQueue.push_back({.HitUnit = hitUnit, .Amount = amount, .IsHeal = true});
}

// Only the copy made by `CreateInstance` may live. Any other removes itself, as its queue would
// never receive a request.
void DmgFontManager::Start() {
    if (_instance != this) {
        Log::Error("DmgFontManager - Start] ({})은 ({})을 복제한 인스턴스가 아닙니다. 제거합니다.", GetNode().Name(),
                   ORIGIN_PATH);
        GetNode().Destroy();
    }
}

// Takes the oldest requests first. With 70 waiting and a limit of 30, three frames show 30, 30 and
// 10. `MakeFont` must not queue new requests, because growing the vector could invalidate `first`
// and `last`.
void DmgFontManager::Update() {
    const auto first = _lateCreateQueue.begin();
    const auto last = first + std::min<std::ptrdiff_t>(std::ssize(_lateCreateQueue), MAX_CREATE_FONT_IN_FRAME);
    std::for_each(first, last, &MakeFont);
    _lateCreateQueue.erase(first, last);
}

// The order of the tests is the priority: heal, then the victim's camp, then the flying weapon,
// then critical. A critical hit by a flying weapon therefore gets `DF_Ally`, yet `Show` still
// receives the critical flag and lifts the number higher.
E_DmgFontType DmgFontManager::StyleOf(const DmgFontInfo& info) {
    if (info.IsHeal) {
        return E_DmgFontType::DF_Heal;
    }
    if (info.HitUnit->Camp() == E_Camp::Ally) {
        return E_DmgFontType::DF_Player;
    }
    if (info.IsSubWeaponAttack) {
        return E_DmgFontType::DF_Ally;
    }
    return info.IsCrit ? E_DmgFontType::DF_Critical : E_DmgFontType::DF_Normal;
}

void DmgFontManager::MakeFont(const DmgFontInfo& info) {
    // The unit may have gone while the request waited. This must precede `StyleOf`, which reads
    // the unit's camp. A skipped request still counts towards the frame's limit.
    if (!info.HitUnit) {
        return;
    }
    const E_DmgFontType style = StyleOf(info);
    const auto* pool = _dmgFontPoolDict.Find(style);
    if (pool == nullptr) {
        Log::Error("[{0} - {1}] _dmgFontPoolDict로 부터 타입에 해당하는 풀을 찾지 못함! {2}", "DmgFontManager",
                   "CreateDmgFont", Enum::Name(style));
    } else if (DmgFont* font = (*pool)->Get(true)) {
        font->Show(*info.HitUnit, info.Amount, info.IsCrit);
    }
}

}  // namespace Zentoria::ArcadeWorld::Battle
