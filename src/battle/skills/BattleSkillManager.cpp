/*
 * Keeps the shared state of battle skills: the table of player skill types, the enemy skill
 * objects, the list of registered passive skills and one global cool time. `Init` builds the
 * tables and starts a coroutine that advances the global timer; `Release` stops it and empties the
 * tables, after which `Init` can build them anew. Enemy events are routed by key to a skill
 * object, while changes to the passive list are announced through events.
 */
#include "battle/skills/BattleSkillManager.h"

#include <algorithm>

#include "app/App.h"
#include "battle/skills/enemy/EnemySkills.h"
#include "battle/skills/player/PlayerSkills.h"
#include "data/statics/SkillData.h"
#include "runtime/SO_ConfigData.h"
#include "runtime/TimeManager.h"

namespace Zentoria::ArcadeWorld::Battle {

namespace {

struct Registry {
    bool _isInit = false;
    PlayerSkillTable _playerSkillDict;
    EnemySkillTable _enemySkillDict;
    std::vector<Ref<BattleSkillBase>> _playerPassiveSkillBaseList;
    GameTimer _globalCoolTimeTimer;
    RoutineHandle _co_Update;
};

// Built on the first call, so it does not depend on the order in which other statics are
// constructed.
Registry& State() {
    static Registry registry;
    return registry;
}

Routine Co_Update() {
    // Has no end of its own; it runs until `Release` stops the handle kept in the registry.
    for (;;) {
        State()._globalCoolTimeTimer.ElapsedTime(TimeManager::deltaTime());
        co_await NextFrame();
    }
}

EnemySkillBase* RequireEnemySkill(E_SkillKeyType key) {
    const auto found = State()._enemySkillDict.find(key);
    if (found == State()._enemySkillDict.end()) {
        Log::Error("[{0}]코드에서 해당 enum에 연결되는 구현 클래스 추가 바랍니다.", key);
        return nullptr;
    }
    return found->second.get();
}

}  // namespace

bool BattleSkillManager::Init() {
    Registry& state = State();
    if (state._isInit) {
        return true;
    }
    state._playerSkillDict = MakePlayerSkills();
    state._enemySkillDict = MakeEnemySkills();
    for (const auto& [key, skill] : state._enemySkillDict) {
        // The enum's number serves as the row's id. This must follow `MakeEnemySkills`, since it
        // fills the objects made there.
        skill->SetData(SkillData::Get(Enum::ToInt(key)));
    }
    state._globalCoolTimeTimer.SetAlarmTime(GlobalCoolTime());
    state._co_Update = App::Coroutine(Co_Update());
    state._isInit = true;
    return true;
}

void BattleSkillManager::Release() {
    OnRegist_PlayerPassiveSkill.Clear();
    OnUnRegist_PlayerPassiveSkill.Clear();
    Registry& state = State();
    state._enemySkillDict.clear();
    state._playerSkillDict.clear();
    state._co_Update.Stop();
    state._globalCoolTimeTimer.Stop();
    state._isInit = false;
}

bool BattleSkillManager::IsInit() {
    return State()._isInit;
}

// Null for an unknown id. The pointer leads into the table itself, so it must not be kept past
// `Release`, which clears the entries.
const PlayerSkillType* BattleSkillManager::GetSkillBaseType(int skillID) {
    const auto found = State()._playerSkillDict.find(static_cast<E_SkillKeyType>(skillID));
    return found != State()._playerSkillDict.end() ? &found->second : nullptr;
}

// Entries may be null: those whose skill has gone are swept out only when a skill is registered or
// unregistered.
BattleSkillManager::SkillSpan BattleSkillManager::PlayerPassiveSkillBaseList() {
    return State()._playerPassiveSkillBaseList;
}

void BattleSkillManager::RegistPlayerPassiveSkill(BattleSkillBase* skill) {
    auto& skills = State()._playerPassiveSkillBaseList;
    // A null or already registered skill changes nothing and fires no event, so listeners hear of
    // a skill once per registration.
    if (skill != nullptr && std::find(skills.begin(), skills.end(), skill) == skills.end()) {
        std::erase(skills, nullptr);
        skills.emplace_back(skill);
        // Both events come after the insertion, so a listener that reads the list already finds
        // the new skill in it.
        OnRegist_PlayerPassiveSkill(*skill);
        OnChange_PlayerPassiveSkill(skills);
    }
}

void BattleSkillManager::UnRegistPlayerPassiveSkill(BattleSkillBase* skill) {
    auto& skills = State()._playerPassiveSkillBaseList;
    // The count of erased entries tells whether the skill was registered; if not, nothing is
    // announced. As in registering, the list is up to date before the events fire.
    if (skill != nullptr && std::erase(skills, skill) > 0) {
        std::erase(skills, nullptr);
        OnUnRegist_PlayerPassiveSkill(*skill);
        OnChange_PlayerPassiveSkill(skills);
    }
}

void BattleSkillManager::FinishAllSkillCoolTime() {
    for (BattleSkillBase* skill : PlayerPassiveSkillBaseList()) {
        // Needed because a skill may have gone since the last sweep of the list.
        if (skill != nullptr) {
            skill->FinishCoolTime_Force();
        }
    }
}

float BattleSkillManager::GlobalCoolTime() {
    return SO_ConfigData::Instance().GlobalCoolTime_PassiveSkill;
}

float BattleSkillManager::GlobalCoolTime_RemainTime() {
    return State()._globalCoolTimeTimer.RemainTime();
}

float BattleSkillManager::GlobalCoolTime_ElapsedRate() {
    return State()._globalCoolTimeTimer.ElapsedRate();
}

void BattleSkillManager::StartGlobalCoolTime() {
    // The length is read from the config at each start, so a changed value counts from the next
    // start and not for the running one.
    State()._globalCoolTimeTimer.StartTimer(GlobalCoolTime());
}

// The object is found by key alone, so actors using the same key share it. That is why the actor
// and target are passed with each call: state kept in the object would mix between them. A null
// actor drops the event, but a null target is passed on.
void BattleSkillManager::OnEnterEvent_Enemy(E_SkillKeyType keyType, ISkillActor* skillActor,
                                            IBattleTarget* battleTarget) {
    EnemySkillBase* skill = RequireEnemySkill(keyType);
    if (skill != nullptr && skillActor != nullptr) {
        skill->OnEnterEvent(keyType, *skillActor, battleTarget);
    }
}

void BattleSkillManager::OnTimingEvent_Enemy(E_SkillKeyType keyType, ISkillActor* skillActor, int param) {
    // The lookup comes first, so an unknown key is logged even when the actor is null.
    EnemySkillBase* skill = RequireEnemySkill(keyType);
    if (skill != nullptr && skillActor != nullptr) {
        skill->OnTimingEvent(keyType, *skillActor, param);
    }
}

}  // namespace Zentoria::ArcadeWorld::Battle
