#pragma once

#include "Zentoria.h"

namespace Zentoria::ArcadeWorld::Stackable {

/// Spins a model about its vertical axis on the game's clock.
class RotateHelper {
public:
    /// `rotSpeed` is in degrees a second.
    void Init(Node* model, bool useRotation, float rotSpeed);
    /// Every frame.
    void UpdateTime();
    /// Turns the model back and forgets it.
    void Release();

private:
    Ref<Node> _rotModel;
    float _rotAngle = 0.0f;
    float _rotSpeed = 0.0f;
    bool _useRotation = false;
    bool _isInit = false;
};

}  // namespace Zentoria::ArcadeWorld::Stackable
