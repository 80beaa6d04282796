/*
 * Builds an enemy's controller on the shared base and gives each attack its clip and timing
 * events.
 */
#include "content/clips/EnemyAnimator.h"

#include "content/clips/UnitAnimator.h"

namespace Zentoria::Content {

AnimatorControllerPtr MakeEnemyAnimator(kit::Rig rig, const std::vector<EnemyAttack>& attacks) {
    const auto controller = UnitAnimator::MakeBase(rig);
    const auto add = [&](const EnemyAttack& attack) {
        UnitAnimator::AddAction(
            *controller, attack.state, kit::clips::Attack(rig, attack.action, attack.blowTime),
            attack.cueTime ? std::vector{*attack.cueTime, attack.blowTime} : std::vector{attack.blowTime});
    };
    // The defaults give "Attack" with its blow at 0.45. Added first, so that a caller's own
    // "Attack" can replace it.
    add({});
    for (const EnemyAttack& attack : attacks) {
        add(attack);
    }
    return controller;
}

}  // namespace Zentoria::Content
