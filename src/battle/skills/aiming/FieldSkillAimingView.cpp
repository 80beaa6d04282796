/*
 * Sizes the marker by scaling `_scaler` and aims it by turning its own node.
 */
#include "battle/skills/aiming/FieldSkillAimingView.h"

namespace Zentoria::ArcadeWorld::Battle {

void FieldSkillAimingView::SetWidth(float width) {
    _scaler->SetLocalScale({width, _scaler->LocalScale().y, Height()});
}

void FieldSkillAimingView::SetHeight(float height) {
    _scaler->SetLocalScale({Width(), _scaler->LocalScale().y, height});
}

void FieldSkillAimingView::BeginSkillAiming(const SkillAimingStatus& initAimingPosition) {
    GetNode().SetPosition(initAimingPosition.WorldPosition);
    SetLookVectorRadian(initAimingPosition.Radian);
}

// Only the direction is taken over. The position in the status is ignored, so the marker stays
// where `BeginSkillAiming` put it.
void FieldSkillAimingView::UpdateSkillAiming(const SkillAimingStatus& movedAimingPosition) {
    SetLookVectorRadian(movedAimingPosition.Radian);
}

}  // namespace Zentoria::ArcadeWorld::Battle
