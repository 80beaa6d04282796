/*
 * Turns a model around the up axis by a running angle; Init must come first, as UpdateTime and
 * Release do nothing without it.
 */
#include "economy/stackables/RotateHelper.h"

#include "runtime/TimeManager.h"

namespace Zentoria::ArcadeWorld::Stackable {

void RotateHelper::Init(Node* model, bool useRotation, float rotSpeed) {
    _rotModel = model;
    _useRotation = useRotation;
    _rotSpeed = rotSpeed;
    _rotModel->SetLocalRotation(Math::Identity);
    _isInit = true;
}

void RotateHelper::UpdateTime() {
    if (_isInit && _useRotation) {
        _rotAngle += TimeManager::deltaTime() * _rotSpeed;
        // One turn is taken off to keep the angle small: 361.5 becomes 1.5, which is the same
        // attitude.
        if (_rotAngle > 360.0f) {
            _rotAngle -= 360.0f;
        }
        _rotModel->SetLocalRotation(Math::AngleAxis(_rotAngle, Math::Up));
    }
}

void RotateHelper::Release() {
    if (std::exchange(_isInit, false)) {
        std::exchange(_rotModel, nullptr)->SetLocalRotation(Math::Identity);
    }
}

}  // namespace Zentoria::ArcadeWorld::Stackable
