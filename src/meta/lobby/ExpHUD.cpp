/*
 * Turns accumulated experience into a level, a bar and a text. The conversion to text also updates
 * the widgets, so they follow whatever value is being shown.
 */
#include "meta/lobby/ExpHUD.h"

#include "data/statics/LevelUpData_Exp.h"
#include "engine/ui/Text.h"
#include "foundation/progress/ProgressView.h"
#include "runtime/NumberFormat.h"

namespace Zentoria::UserCurrency {

void ExpHUD::SetUseAbsorbFx(bool use) {
    // Does nothing while no bar has the focus.
    if (CurrencyHUDBase_Long* hud = Focused()) {
        hud->SetUseAbsorbFx(use);
    }
}

std::string ExpHUD::ValueToString(std::int64_t expAcc) const {
    const int level = UserCurrencyManager::GetLevelFromAccExp(expAcc);
    TMP_Level->SetText(std::to_string(level));

    // Stays as it is from the highest level on, where no next level is left to measure against.
    std::string text = "Max";
    float progress = 1.0f;
    if (level < LevelUpData_Exp::MaxLevel()) {
        // With 350 accumulated, 300 of it spent on reaching the level and 200 needed now, 50 are
        // gained and the bar stands at 0.25.
        const std::int64_t gained = expAcc - LevelUpData_Exp::GetTotalRequireExp_Acc(level);
        const std::int64_t needed = LevelUpData_Exp::GetTotalRequireExp_CurLevel(level);
        text = fmt::format("{}/{}", Exrensions::To1000KFormat(gained), Exrensions::To1000KFormat(needed));
        progress = static_cast<float>(gained) / static_cast<float>(needed);
    }
    _progressBar->SetProgress(progress);
    _progressBar->SetText(text);
    return text;
}

}  // namespace Zentoria::UserCurrency
