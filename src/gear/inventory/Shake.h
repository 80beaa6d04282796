#pragma once

#include "Zentoria.h"
#include "foundation/tween/TweenUtil.h"

namespace Zentoria::ForWeapon {

/// Rocks a card to and fro while it waits for the player's choice.
class Shake {
public:
    static constexpr Vec3 SHAKE_EULER_RANGE{0.0f, 0.0f, 8.0f};

    void Start(Node& card, Vec3 shakeAngle = SHAKE_EULER_RANGE) {
        constexpr double seconds = 0.2;
        Stop();
        _card = card;
        _shakeToken = TweenUtil::LoopRotation(_card, -shakeAngle, shakeAngle, {/*yoyo=*/true, seconds});
    }

    /// Leaves the card upright.
    void Stop() {
        _shakeToken.Stop();
        if (_card) {
            _card->SetLocalRotation(Math::Identity);
        }
    }

private:
    Ref<Node> _card;
    TweenUtil::Token _shakeToken;
};

}  // namespace Zentoria::ForWeapon
