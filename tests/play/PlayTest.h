#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Zentoria.h"
#include "drive/Session.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace Zentoria {

/// Plays the real game with the shipped content, in a data folder of its own. An error line that the test has not
/// taken fails it.
///
///     TEST_F(PlayTest, GoldSurvivesARestart) {
///         EarlierRun([this] { UserCurrencyManager::AddStackableItem(Gold, 12); });
///         Launch();
///         EXPECT_EQ(State()["gold"], 12);
///     }
class PlayTest : public testing::Test {
public:
    PlayTest();
    ~PlayTest() override;

protected:
    using Json = Drive::Json;

    /// Starts the game and runs it until the stage is ready. The managers are static, so this can happen only once.
    void Launch();
    /// Before `Launch`, as often as needed: launches the game in a process of its own, plays `play` there and quits.
    /// Its failures count. Only the data folder, the wall clock and `notes` come back from it.
    void EarlierRun(const std::function<void()>& play);
    /// Before `Launch`: the data folder starts as a copy of that folder of `tests/play/saves`, a save the game wrote.
    void StartFrom(std::string_view save);
    /// Ends an earlier run at once, as a crash would.
    [[noreturn]] void Kill();

    /// Runs a command of the driver, which must succeed, and gives its answer.
    Json Do(std::string_view command);
    Json State() { return Do("state"); }
    void Wait(double seconds) { Game().RunSeconds(seconds); }
    /// False when the time ran out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& isDone, double maxSeconds = 30.0) {
        return Game().RunUntil(isDone, maxSeconds);
    }
    /// Taps the widget of that name as a finger would.
    void Tap(std::string_view name) { Do(fmt::format("tap {}", name)); }
    /// Whether a visible label contains the text.
    bool Shows(std::string_view text);
    /// The texts in front that the guide arrow's picture crosses at some point of its bob, but for those of the button
    /// that it points at unless `withTarget`. It takes a bob's time.
    std::vector<std::string> TextsUnderArrow(bool withTarget = false);
    /// Of two nodes under the same canvas.
    static bool IsDrawnBefore(const Node& node, const Node& other);
    /// The part of the screen where its letters are, which may be less than its rectangle.
    static Rect LettersRect(Text& text);

    Drive::Session& Game() { return _session.value(); }

    /// The error lines logged since the last call.
    std::vector<std::string> TakeErrors();

    Drive::Session::Options options;  ///< For the next launch. Move `options.now` on to let time pass between runs.
    Scenes::Builder stage;            ///< When set, it stands in for the game scene.
    Json notes;

private:
    [[noreturn]] void EndEarlierRun();

    std::filesystem::path _folder;
    std::optional<Drive::Session> _session;
    Log::ListenerId _listener;
    std::mutex _errorsMutex;
    std::vector<std::string> _errors;
};

}  // namespace Zentoria
