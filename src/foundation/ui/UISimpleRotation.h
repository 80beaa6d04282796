#pragma once

#include "foundation/Quillfen.h"

namespace Quillfen::UI {

/// Spins its node about the z axis.
class UISimpleRotation : public Component {
public:
    float RotationSpeed() const { return _rotationSpeed; }
    void SetRotationSpeed(float degreesPerSecond) { _rotationSpeed = degreesPerSecond; }

    // Set by the template.
    float _rotationSpeed = 0.0f;  ///< Degrees a second.

private:
    void Update() override {
        _rot = Math::Repeat(_rot + Time::Delta() * _rotationSpeed, 360.0f);
        GetNode().SetLocalEulerAngles({0.0f, 0.0f, _rot});
    }

    float _rot = 0.0f;
};

}  // namespace Quillfen::UI
