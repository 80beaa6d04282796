#pragma once

#include "runtime/widgets/StackableItemListView.h"
#include "world/hud/CharacterHUDBase.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

/// An enemy's HUD, which shows what it will drop for as long as its HP bar is up.
class EnemyHUDCanvas final : public CharacterHUDBase {
public:
    bool IsShow() const override { return CharacterHUDBase::IsShow() || _dropItemList->Visible(); }

    // Set by the template.
    Ref<StackableItemListView> _dropItemList;

private:
    void _Init() override { _dropItemList->Init(); }
    void _OnReturn() override { _dropItemList->Hide(); }
    void _ResetProperties() override { _dropItemList->Hide(); }
    void _HideHPBar() override { _dropItemList->Hide(); }
};

}  // namespace Zentoria::ArcadeWorld::ForCharacter
