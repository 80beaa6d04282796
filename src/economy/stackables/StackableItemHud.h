#pragma once

#include "Zentoria.h"
#include "economy/stackables/E_StackableItemType.h"
#include "foundation/currency/CurrencyHUDBase.h"

namespace Zentoria::ArcadeWorld::Stackable {

/// Counts the owned amount of one kind. While it is enabled, `StackableItemHelper` finds it by that kind.
class StackableItemHud final : public CurrencyHUDBase_Long {
public:
    E_StackableItemType TargetItemType() const { return _targetItemType; }
    /// Also sets the icon; the number follows at the next change or `Refresh`.
    void SetTargetItemType(E_StackableItemType type);

    /// The main screen's rectangle.
    static RectTransform& CanvasRect();
    /// The icons of the next gains spring from where the camera shows that point.
    void SetSpreadPoint_WorldPos(Vec3 worldPos);
    void UpdateUI(E_StackableItemType type, std::int64_t value);

    // Set by the template.
    E_StackableItemType _targetItemType = E_StackableItemType::Stackable_Wood;

private:
    void _AfterEnable() override;
    void _BeforeDisable() override;
    void _OnAbsorbParticle() override;
    void PlayHaptic() override;
    void RegistEvent(const ChangeCallback& callback) override;
    void UnregistEvent(const ChangeCallback& callback) override;
    std::int64_t GetCurrencyValue_FromUserData() const override;
    std::string ValueToString(std::int64_t value) const override;
};

}  // namespace Zentoria::ArcadeWorld::Stackable
