/*
 * Offers commands that play the game unattended. `play` and `spend` differ only in the bot's
 * policy and share `PlayAs`, which waits for the stage, turns the arguments into a goal and lets
 * the bot play until the goal holds, while a tracker times the main quests. `monkey` uses no bot:
 * it taps, drags and pauses at random until its time is up.
 */
#include <array>

#include <nlohmann/json.hpp>

#include "data/statics/QuestData.h"
#include "drive/Session.h"
#include "drive/bot/Bot.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "meta/quests/QuestManager.h"
#include "world/world/GameStarter.h"
#include "world/world/WorldManager.h"

namespace Zentoria::Drive {

namespace {

void AwaitStage(Session& session) {
    // The bot needs a loaded stage, so nothing starts before it, and the wait ends after 30
    // seconds.
    if (!session.RunUntil(GameStarter::LoadFinished, 30.0)) {
        throw CommandError("the stage does not load");
    }
}

// One argument is "end", "next" or else a number of seconds; two are a kind and a number. The goal
// keeps its own copies of the numbers, but the timed one refers to the session, which has to
// outlive it.
std::function<bool()> GoalOf(Session& session, const Arguments& arguments) {
    const std::string_view kind = arguments.Word(0);
    if (arguments.Count() == 1 && kind == "end") {
        return [] { return QuestManager::GetActiveQuestId(E_QuestType::Main) == 0; };
    }
    if (arguments.Count() == 1 && kind == "next") {
        return [quest = QuestManager::GetActiveQuestId(E_QuestType::Main)] {
            // With no main quest at the start the goal holds at once, as there is none to finish.
            return QuestManager::GetActiveQuestId(E_QuestType::Main) != quest || quest == 0;
        };
    }
    if (arguments.Count() == 1) {
        // The end is fixed when the goal is made: 60 seconds asked for at 100 end the play at 160.
        return [&session, end = session.Seconds() + arguments.Seconds(0)] { return session.Seconds() >= end; };
    }
    const int number = Math::RoundToInt(arguments.Number(1));
    if (kind == "stage") {
        return [number] { return WorldManager::Instance().UnlockedStage() >= number; };
    }
    // A wrong kind and an unknown quest get the same message, and both are found before the bot
    // takes a turn.
    if (kind != "quest" || DataBase::Get<QuestData>(number) == nullptr) {
        throw CommandError("there is no {} {}", kind, number);
    }
    return [number] { return !QuestManager::IsQuestAddable(number); };
}

/// The main quest that took the most play to finish, of those finished while it watched. The first counts from the
/// start of the watch.
class SlowestQuest {
public:
    explicit SlowestQuest(const Session& session) : _session(session), _since(session.Seconds()) {}

    // Has to be called often, since a change of quest is timed by the call that notices it. If
    // quest 5 is there from 100 to 160 and quest 6 until 190, they took 60 and 30 seconds, and 5
    // is reported. A gap without a quest, ID 0, is not counted, nor is a quest that is still
    // running.
    void Watch() {
        const int quest = QuestManager::GetActiveQuestId(E_QuestType::Main);
        if (quest != _quest) {
            if (_quest != 0 && _session.Seconds() - _since > _seconds) {
                _seconds = _session.Seconds() - _since;
                _slowest = _quest;
            }
            _quest = quest;
            _since = _session.Seconds();
        }
    }

    // Both figures are 0 when no quest was finished during the watch.
    Json Report() const { return {{"quest", _slowest}, {"seconds", Math::RoundToInt(_seconds)}}; }

private:
    const Session& _session;
    int _quest = QuestManager::GetActiveQuestId(E_QuestType::Main);
    double _since;
    int _slowest = 0;
    double _seconds = 0.0;
};

void PlayAs(Bot::Policy policy, Session& session, const Arguments& arguments, Json& answer) {
    AwaitStage(session);
    // Only play by the clock is ever measured.
    session.SetGathersEveryFrame(arguments.Count() == 1 && arguments.Word(0) != "end" && arguments.Word(0) != "next");
    // The whims follow the session's seed, so the same seed gives a spender the same random
    // numbers.
    Bot bot(session, policy, session.Seed());
    SlowestQuest slowest(session);
    // The goal is made once, when the lambda is created, not at each check. Watching comes before
    // the goal is asked, so that a quest finished by the last turn is still timed.
    bot.PlayUntil([&slowest, isDone = GoalOf(session, arguments)] {
        slowest.Watch();
        return isDone();
    });
    session.SetGathersEveryFrame(true);
    answer["seconds"] = Math::RoundToInt(session.Seconds());
    answer["quest"] = QuestManager::GetActiveQuestId(E_QuestType::Main);
    answer["defeats"] = bot.Defeats();
    answer["slowest"] = slowest.Report();
}

void Play(Session& session, const Arguments& arguments, Json& answer) {
    PlayAs(Bot::Policy::Sensible, session, arguments, answer);
}

void Spend(Session& session, const Arguments& arguments, Json& answer) {
    PlayAs(Bot::Policy::Spender, session, arguments, answer);
}

void Monkey(Session& session, const Arguments& arguments, Json&) {
    AwaitStage(session);
    const auto anywhere = [] {
        // Drawn in a statement of its own because C++ does not fix the order in which arguments
        // are evaluated. Two draws in one call could swap x and y from one compiler to another,
        // and the same seed would then tap elsewhere.
        const float x = Random().Range(0.0f, 1.0f);
        return Vec2(Screen::Size()) * Vec2(x, Random().Range(0.0f, 1.0f));
    };
    // A press left over from an earlier command is let go, so that the taps start with the finger
    // up.
    if (session.IsPressing()) {
        session.Release();
    }
    for (const double end = session.Seconds() + arguments.Seconds(0); session.Seconds() < end;) {
        // Out of 100 rounds about 85 are taps, 14 are drags held for up to 1.5 seconds and 1 is a
        // pause.
        const float whim = Random().Range(0.0f, 1.0f);
        if (whim < 0.85f) {
            session.Tap(anywhere());
        } else if (whim < 0.99f) {
            session.Press(anywhere());
            session.Move(anywhere());
            session.RunSeconds(Random().Range(0.0f, 1.5f));
            session.Release();
        } else {
            // Goes through the commands by name, so the game is paused and resumed just as by
            // hand.
            session.Execute("pause");
            session.RunSeconds(Random().Range(0.0f, 1.0f));
            session.Execute("resume");
        }
        session.RunSeconds(Random().Range(0.0f, 0.1f));
    }
}

constexpr auto Commands = std::to_array<Command>({
    {"play", "quest ID | stage N | next | end | SECONDS", 1, 2, Play},
    {"spend", "quest ID | stage N | next | end | SECONDS", 1, 2, Spend},
    {"monkey", "SECONDS", 1, 1, Monkey},
});

}  // namespace

std::span<const Command> BotCommands() {
    return Commands;
}

}  // namespace Zentoria::Drive
