#pragma once

#include "runtime/widgets/UIFragments.h"

namespace Engine {
class Animator;
}

namespace Zentoria::ForWeapon {

/// One rarity's odds at the smithy's present level and at its next.
class RarityRateForm : public UIBase {
public:
    /// A rate, or a lock where the rarity cannot be drawn.
    struct Column {
        Ref<Text> TMP_Rate;
        Ref<Image> IMG_Lock;
    };

    void Init(E_Rarity rarity);
    void SetRateData(int curGroupId, int nextGroupId, bool isLevelUp);

    // Set by the template.
    Ref<Image> IMG_Bg;
    Ref<Image> IMG_Grade;  ///< With the rarity's name on it.
    Column _current;
    Column _next;
    Ref<Node> GO_LevelUpFx;
    Ref<Animator> _animator;  ///< With the state "SmithyLevelUp".

private:
    void ShowRate(const Column& column, int groupId) const;

    E_Rarity _rarity = E_Rarity::NONE;
};

}  // namespace Zentoria::ForWeapon
