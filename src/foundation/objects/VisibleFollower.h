#pragma once

#include "foundation/Quillfen.h"

namespace Quillfen::Util {

/// Shows other nodes a frame after it is enabled, and hides them the moment it is disabled.
class VisibleFollower final : public Component {
public:
    void SetVisibleFollowers(bool visible) const {
        for (const Ref<Node>& follower : _followers) {
            if (follower) {
                follower->SetActive(visible);
            }
        }
    }

    // Set by the template.
    std::vector<Ref<Node>> _followers;

private:
    void OnEnable() override { StartRoutine(Co_Show()); }
    void OnDisable() override {
        StopAllRoutines();
        SetVisibleFollowers(false);
    }

    Routine Co_Show() {
        co_await NextFrame();
        SetVisibleFollowers(true);
    }
};

}  // namespace Quillfen::Util
