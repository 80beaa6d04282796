/*
 * Takes the skills of one actor from ready to executing and back. A skill is given
 * `RegistPreparedSkill` as its callback when it is bound, and each time it rings it joins the end
 * of the basic or the passive queue. An activation executes the head of a queue but leaves it
 * there; `FinishSkill` takes it out and lets the next one start. Skills may be added before or
 * after `Init`, and whichever comes second does the binding.
 */
#include "battle/skills/MonoSkillContainer.h"

#include <algorithm>

#include "battle/skills/BattleSkillManager.h"
#include "world/characters/ISkillActor.h"

namespace Zentoria::ArcadeWorld::Battle {

void MonoSkillContainer::Init(ISkillActor* skillActor) {
    if (skillActor == nullptr) {
        Log::Error("[UnitSkillContainer] hostUnit 이 null 이면 안됩니다!");
        return;
    }
    _skillActor = skillActor;
    for (BattleSkillBase* skill : _skillList) {
        if (skill != nullptr) {
            skill->Init(skillActor, {this, &MonoSkillContainer::RegistPreparedSkill});
        }
    }
}

void MonoSkillContainer::AddSkillBase(BattleSkillBase* newSkillBase) {
    if (newSkillBase == nullptr) {
        Log::Error("[UnitSkillContainer.AddSkillBase] null 인 스킬을 추가하려 합니다!");
        return;
    }
    if (IsListed(newSkillBase)) {
        return;
    }
    // A skill binds itself only once, so one that comes before the actor waits for `Init`.
    if (_skillActor) {
        newSkillBase->Init(_skillActor, {this, &MonoSkillContainer::RegistPreparedSkill});
    }
    _skillList.emplace_back(newSkillBase);
}

void MonoSkillContainer::RemoveSkillBase(BattleSkillBase* skillBase) {
    if (skillBase == nullptr) {
        Log::Error("[UnitSkillContainer.RemoveSkillBase] null 인 스킬을 삭제하려 합니다!");
        return;
    }
    // `std::erase` drops every match, so a skill that was queued more than once leaves no entry
    // behind.
    for (SkillList* list : {&_preparedBasicAttackSkillList, &_preparedPassiveSkillList, &_skillList}) {
        std::erase(*list, skillBase);
    }
    // `_isFinishDue` is left as it is, so the finish call still to come for this skill passes the
    // check in `FinishSkill`.
    if (_curExcutingSkill == skillBase) {
        _curExcutingSkill = nullptr;
    }
}

void MonoSkillContainer::RegistPreparedSkill(BattleSkillBase& skillBase) {
    // A removed skill still rings until its node is destroyed.
    if (IsListed(&skillBase)) {
        QueueOf(skillBase).emplace_back(skillBase);
    }
}

void MonoSkillContainer::SetCurExcutingSkill(BattleSkillBase* skill) {
    _curExcutingSkill = skill;
    _isFinishDue = skill != nullptr;
}

void MonoSkillContainer::ActivateBasicAttack(IBattleTarget* battleTarget) {
    BattleSkillBase* skill = CurPreparedBasicAttackSkill();
    if (skill != nullptr && !_curExcutingSkill) {
        Execute(*skill, battleTarget);
    }
}

void MonoSkillContainer::ActivatePassiveSkill(IBattleTarget* battleTarget) {
    BattleSkillBase* skill = CurPreparedPassiveSkill();
    // The global cool time is static in `BattleSkillManager`, so a passive skill here also holds
    // back those of the other containers. It restarts only after a skill was really entered; an
    // attempt that fails costs no wait.
    if (skill != nullptr && !_curExcutingSkill && BattleSkillManager::GlobalCoolTimeReady()) {
        Execute(*skill, battleTarget);
        BattleSkillManager::StartGlobalCoolTime();
    }
}

void MonoSkillContainer::Execute(BattleSkillBase& skill, IBattleTarget* battleTarget) {
    // Entered before it is recorded, so during this call `CurExcutingSkill` does not name the
    // skill yet.
    skill.EnterSkill(_skillActor, battleTarget);
    SetCurExcutingSkill(&skill);
}

void MonoSkillContainer::DoTimingEvent(int param, BattleSkillBase* skillBase) {
    BattleSkillBase* skill = skillBase != nullptr ? skillBase : CurExcutingSkill();
    // A named skill has to be listed still, which drops events that arrive after its removal. The
    // executing one needs no such test, because `RemoveSkillBase` clears it.
    if (skill != nullptr && (skillBase == nullptr || IsListed(skillBase))) {
        skill->OnTimingEvent(param);
    }
}

void MonoSkillContainer::FinishSkill() {
    if (!_isFinishDue) {
        Log::Error("[MonoSkillContainer] CurExcutingSkill 이 null 인데 FinishSkill() 이 불렸습니다.");
        return;
    }
    if (_curExcutingSkill) {
        SkillList& queue = QueueOf(*_curExcutingSkill);
        // Entries of destroyed skills go first, so that the front is the skill `Head` gave to the
        // activation. With null, A, B queued and A executing, this leaves A, B, and the next erase
        // leaves B.
        std::erase(queue, nullptr);
        if (!queue.empty()) {
            queue.erase(queue.begin());
        }
    }
    SetCurExcutingSkill(nullptr);
}

// Steps over destroyed skills without erasing them, since the queue is const here; `FinishSkill`
// clears them out.
BattleSkillBase* MonoSkillContainer::Head(const SkillList& queue) {
    const auto head = std::ranges::find_if(queue, [](const BattleSkillBase* skill) { return skill != nullptr; });
    return head != queue.end() ? head->Get() : nullptr;
}

MonoSkillContainer::SkillList& MonoSkillContainer::QueueOf(const BattleSkillBase& skill) {
    return skill.IsBasicAttack() ? _preparedBasicAttackSkillList : _preparedPassiveSkillList;
}

bool MonoSkillContainer::IsListed(const BattleSkillBase* skill) const {
    return std::find(_skillList.begin(), _skillList.end(), skill) != _skillList.end();
}

}  // namespace Zentoria::ArcadeWorld::Battle
