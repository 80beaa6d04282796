#pragma once

#include <string_view>

#include <boost/describe/enum.hpp>

#include "battle/skills/aiming/SkillAimingViewBase.h"

namespace Zentoria::ArcadeWorld::Battle {

enum class E_SkillAimingType { Unknown = 0, Circle = 1, Straight = 2 };
BOOST_DESCRIBE_ENUM(E_SkillAimingType, Unknown, Circle, Straight)

/// Hands out the pooled ground markers that show where a skill is aimed.
class SkillAimingManager {
public:
    static constexpr std::string_view PATH_SKILLAIMINGVIEW_CIRCLE =
        "ArcadeWorld/Skill/SkillAimingView/SkillAimingView_Circle";
    static constexpr std::string_view PATH_SKILLAIMINGVIEW_STRAIGHT =
        "ArcadeWorld/Skill/SkillAimingView/SkillAimingView_Straight";

    static void Init();
    /// Destroys the markers.
    static void Release();

    /// With a negative life time the marker stays until it is cancelled. The parent may be null. Gives null, with an
    /// error line, before `Init` and for a type without markers.
    static SkillAimingViewBase* ShowAimingView(E_SkillAimingType type, const SkillAimingStatus& initAimingStatus,
                                               float width, float height, float lifeTime, Node* tf_Parent);
    static SkillAimingViewBase* ShowAimingView(E_SkillAimingType type, const SkillAimingStatus& initAimingStatus,
                                               float lifeTime, Node* tf_Parent) {
        return ShowAimingView(type, initAimingStatus, 1.0f, 1.0f, lifeTime, tf_Parent);
    }
};

}  // namespace Zentoria::ArcadeWorld::Battle
