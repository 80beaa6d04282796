#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/kit/RigClips.h"
#include "engine/animation/AnimatorController.h"

namespace Zentoria::Content {

/// One attack state. It ends with "TerminateState", `kit::clips::Recovery` after the blow.
struct EnemyAttack {
    std::string state = "Attack";
    kit::clips::Action action = kit::clips::Action::Strike;
    float blowTime = 0.45f;  ///< Seconds.
    /// Without it timing event 0 is the blow. With it, event 0 comes at this earlier time and event 1 is the blow.
    std::optional<float> cueTime;
};

/// Every layer, state and parameter that an enemy needs, with these attacks besides (or in place of) a plain "Attack".
/// Make it once for each kind, not in the template's builder:
///
///     const auto animator = MakeEnemyAnimator(kit::Rig::Blob, {{"Skill", Action::Jump, 1.3f, 0.25f}});
///     Template::Register(path, [animator](Node& root) { kit::AddModel(root, model).Add<Animator>(animator); });
AnimatorControllerPtr MakeEnemyAnimator(kit::Rig rig, const std::vector<EnemyAttack>& attacks = {});

}  // namespace Zentoria::Content
