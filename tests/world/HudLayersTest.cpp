#include "battle/numbers/DmgFont.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"
#include "play/PlayTest.h"
#include "world/hud/EnemyHUDCanvas.h"

namespace Zentoria {
namespace {

using HudLayersTest = PlayTest;

/// The texts of the shown HUDs of elites and bosses.
std::vector<Text*> EliteTexts() {
    std::vector<Text*> texts;
    for (const EnemyHUDCanvas* hud : Scenes::FindAll<EnemyHUDCanvas>()) {
        for (Text* text : hud->GetNode().GetAllInChildren<Text>()) {
            if (Interface::IsVisible(text->GetNode()) && !text->GetText().empty()) {
                texts.push_back(text);
            }
        }
    }
    return texts;
}

TEST_F(HudLayersTest, ABossesNumbersRiseBehindItsLevelAndRewards) {
    Launch();
    Do("play quest 22");
    Do("walk CH1_Spawn_Wood_Elite");
    int crossings = 0;
    for (int frame = 0; frame < 240; frame += 4) {
        for (const DmgFont* number : Scenes::FindAll<DmgFont>()) {
            Text& digits = *number->_TXT_Dmg;
            const Node& shown = digits.GetNode();
            if (!number->IsVisible() || !Interface::IsVisible(shown)) {
                continue;
            }
            for (Text* text : EliteTexts()) {
                if (LettersRect(digits).Overlaps(LettersRect(*text))) {
                    ++crossings;
                    EXPECT_TRUE(IsDrawnBefore(shown, text->GetNode())) << "a number covers " << text->GetText();
                }
            }
        }
        Game().RunFrames(4);
    }
    EXPECT_GT(crossings, 0) << "no number came near the boss's label";
}

}  // namespace
}  // namespace Zentoria
