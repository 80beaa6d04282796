/*
 * Launches the game, sends the hunter to a quest and a place by commands, and samples the screen
 * every few frames while things move. One test collects what the hunter's label meets, one
 * compares the HUDs of enemies with their anchor points, and one checks the drawing order where
 * damage numbers cross a label. The last two also count what they have seen, so that a run in
 * which nothing showed can't pass.
 */
#include <map>

#include "battle/numbers/DmgFont.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "play/PlayTest.h"
#include "world/hud/EnemyHUDCanvas.h"
#include "world/hud/HUDStack.h"
#include "world/hud/HpBar.h"
#include "world/hud/PlayerHUDCanvas.h"

namespace Zentoria {
namespace {

using HudLayersTest = PlayTest;

/// The texts of the shown HUDs of elites and bosses.
std::vector<Text*> EliteTexts() {
    std::vector<Text*> texts;
    for (const EnemyHUDCanvas* hud : Scenes::FindAll<EnemyHUDCanvas>()) {
        for (Text* text : hud->GetNode().GetAllInChildren<Text>()) {
            // Hidden and empty texts are left out, since nobody could see a number cross them.
            if (Interface::IsVisible(text->GetNode()) && !text->GetText().empty()) {
                texts.push_back(text);
            }
        }
    }
    return texts;
}

class HunterLabelTest : public PlayTest {
protected:
    /// The texts of other HUDs and the texts and buttons of the world that the hunter's level or bar meets, over that
    /// many seconds.
    std::vector<std::string> TextsUnderHunterLabel(double seconds) {
        std::vector<std::string> met;
        // Twenty samples for each second at 60 frames. The first is taken before any frame runs.
        for (int frame = 0; frame < seconds * 60; frame += 3) {
            for (const PlayerHUDCanvas* hud : Scenes::FindAll<PlayerHUDCanvas>()) {
                CollectTextsUnder(*hud, met);
            }
            Game().RunFrames(3);
        }
        return met;
    }

private:
    static void CollectTextsUnder(const PlayerHUDCanvas& hud, std::vector<std::string>& met) {
        Text& level = *hud._levelText;
        // Stays empty while neither the level nor the bar shows, and then nothing can be met.
        std::vector<Rect> own;
        if (Interface::IsVisible(level.GetNode())) {
            own.push_back(LettersRect(level));
        }
        if (const Node& bar = hud._hpBar->GetNode(); Interface::IsVisible(bar)) {
            own.push_back(Interface::VisibleScreenRect(bar));
        }
        for (const Selectable* button : Scenes::FindAll<Selectable>()) {
            const Node& node = button->GetNode();
            const Canvas* canvas = Canvas::Of(node);
            const Rect area = Interface::VisibleScreenRect(node);
            // The canvas may be null, so that is tested before it is asked for its kind. A button
            // counts with its whole visible area, and its name is noted once however many samples
            // find it.
            if (canvas != nullptr && canvas->IsWorldSpace() && Interface::IsVisible(node) &&
                std::ranges::any_of(own, [&](const Rect& mine) { return mine.Overlaps(area); }) &&
                std::ranges::find(met, node.Name()) == met.end()) {
                met.push_back(node.Name());
            }
        }
        for (Text* other : Scenes::FindAll<Text>()) {
            const Node& node = other->GetNode();
            const Canvas* canvas = Canvas::Of(node);
            // Texts on the flat screen interface are not neighbours unless they belong to an
            // enemy's HUD.
            const bool isNeighbour =
                node.GetInParents<EnemyHUDCanvas>() != nullptr || (canvas != nullptr && canvas->IsWorldSpace());
            if (!isNeighbour || !Interface::IsVisible(node) || other->GetText().empty()) {
                continue;
            }
            // The letters count and not the box of the text, which may be wider than what is seen.
            const Rect letters = LettersRect(*other);
            if (std::ranges::any_of(own, [&](const Rect& mine) { return mine.Overlaps(letters); }) &&
                std::ranges::find(met, other->GetText()) == met.end()) {
                met.push_back(other->GetText());
            }
        }
    }
};

// He stands behind the bonfire's button, then among the slimes and under the sign that counts down to the next.
TEST_F(HunterLabelTest, ItKeepsClearOfButtonsSignsAndOtherHUDs) {
    Launch();
    Do("play quest 24");
    Do("walk UpgradePanel");
    EXPECT_THAT(TextsUnderHunterLabel(1.0), testing::IsEmpty()) << "at the upgrade button";
    Do("walk CH1_Spawn_Slime_Elite");
    EXPECT_THAT(TextsUnderHunterLabel(3.0), testing::IsEmpty()) << "in the fight";
    // Without the sign on screen the last check would pass with nothing to meet.
    ASSERT_TRUE(RunUntil([this] { return Shows("下个首领"); }, 60.0));
    EXPECT_THAT(TextsUnderHunterLabel(1.0), testing::IsEmpty()) << "under the countdown";
}

// The hunter's HUD is kept clear only of those whose points are below its top: no part may reach below its point.
TEST_F(HudLayersTest, TheHUDsOfEnemiesStandOnTheirPoints) {
    Launch();
    std::map<std::string, int> shown;
    const auto fight = [&](int quest, std::string_view spawn) {
        Do(fmt::format("play quest {}", quest));
        Do(fmt::format("walk {}", spawn));
        // Sixty samples over 240 frames. The ASSERT inside leaves only this lambda, so the second
        // fight still runs after a failure in the first.
        for (int frame = 0; frame < 240; frame += 4) {
            for (const EnemyHUDCanvas* hud : Scenes::FindAll<EnemyHUDCanvas>()) {
                const Node& node = hud->GetNode();
                const HUDStack* stack = node.GetInChildren<HUDStack>();
                ASSERT_NE(stack, nullptr) << node.Path();
                if (const std::optional<Rect> resting = stack->RestingRect()) {
                    // An empty rectangle at the node's origin gives the point on screen. Y grows
                    // upwards here, so the lowest edge at rest may touch the point but not go
                    // under it.
                    EXPECT_GE(resting->min.y, Canvas::Of(node)->ToScreen(node, {}).min.y) << node.Path();
                    ++shown[node.Name()];
                }
            }
            Game().RunFrames(4);
        }
    };
    fight(3, "CH1_Spawn_Slime_2");
    fight(24, "CH1_Spawn_Slime_Elite");
    // A name that never came up reads as 0 from the map and fails here.
    EXPECT_GT(shown["EnemyHUDCanvas"], 0) << "no slime's HUD showed";
    EXPECT_GT(shown["EnemyHUDCanvas_Elite"], 0) << "the elite's HUD never showed";
}

TEST_F(HudLayersTest, ABossesNumbersRiseBehindItsLevelAndRewards) {
    Launch();
    Do("play quest 22");
    // The turnips about him may block the way at first: he deals with them and walks on.
    for (int attempt = 1;; ++attempt) {
        try {
            Do("walk CH1_Spawn_Wood_Elite");
            break;
        } catch (const std::exception&) {
            // Two failed walks are forgiven, each with three seconds to fight; the third goes on
            // to the test as a failure.
            if (attempt == 3) {
                throw;
            }
            Wait(3.0);
        }
    }
    int crossings = 0;
    for (int frame = 0; frame < 240; frame += 4) {
        for (const DmgFont* number : Scenes::FindAll<DmgFont>()) {
            Text& digits = *number->_TXT_Dmg;
            const Node& shown = digits.GetNode();
            if (!number->IsVisible() || !Interface::IsVisible(shown)) {
                continue;
            }
            for (Text* text : EliteTexts()) {
                // Order matters only where the two overlap. What is drawn earlier lies behind, so
                // the number has to come before the label.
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
