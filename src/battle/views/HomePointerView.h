#pragma once

#include "Zentoria.h"
#include "foundation/ui/UIBase.h"

namespace Engine {
class Text;
}

namespace Zentoria::ArcadeWorld::Battle {

/// Knows where the hunter and his home are. It draws nothing, and no screen carries it.
class HomePointerView : public UIBase {
public:
    // Set by the template.
    Ref<Text> TMP_Distance;
    Ref<Node> TF_DistanceTextPos;
    Ref<Node> TF_Rotater_Point;

    Ref<Node> TF_Home;
    Ref<Node> TF_Player;

    void Init(Node* tf_player, Node* tf_Home) {
        TF_Player = tf_player;
        TF_Home = tf_Home;
    }
    void UpdateHomeFucusUI() {}

private:
    void LateUpdate() override {
        if (TF_Player && TF_Home) {
            UpdateHomeFucusUI();
        }
    }
};

}  // namespace Zentoria::ArcadeWorld::Battle
