#pragma once

#include "meta/lobby/WalletHUD.h"

namespace Wexlon::Common::UI {
class ProgressView;
}

namespace Zentoria::UserCurrency {

/// The level and the experience bar. It counts the accumulated experience, so the bar runs through every level won.
class ExpHUD final : public WalletHUD<ExpHUD, &UserCurrencyManager::Exp_Acc, UserCurrencyManager::OnChangeExp_Acc> {
public:
    /// Whether gains fly in as icons, for the bar that was enabled last.
    static void SetUseAbsorbFx(bool use);

    // Set by the template, which also gives it a `_valueText`.
    Ref<Wexlon::Common::UI::ProgressView> _progressBar;
    Ref<Text> TMP_Level;

private:
    /// Also sets the level and the bar.
    std::string ValueToString(std::int64_t expAcc) const override;
};

}  // namespace Zentoria::UserCurrency
