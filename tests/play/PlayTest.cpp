#include "play/PlayTest.h"

#include <cstdlib>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Files.h"

namespace Zentoria {

PlayTest::PlayTest() {
    std::string folder = std::filesystem::temp_directory_path() / "zentoria-play-XXXXXX";
    EXPECT_NE(mkdtemp(folder.data()), nullptr);
    _folder = folder;
    options.dataFolder = _folder / "data";
    _listener = Log::AddListener([this](const Log::Line& line) {
        if (line.level >= Log::Level::Error) {
            const std::scoped_lock lock(_errorsMutex);
            _errors.emplace_back(line.text);
        }
    });
}

PlayTest::~PlayTest() {
    _session.reset();
    Log::RemoveListener(_listener);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

void PlayTest::Launch() {
    _session.emplace(options);
    if (stage) {
        constexpr int gameScene = 1;
        Scenes::Count() > gameScene ? Scenes::Replace(gameScene, stage) : Scenes::Register("Game", stage);
    }
    Do("ready");
}

void PlayTest::EarlierRun(const std::function<void()>& play) {
    ASSERT_FALSE(_session) << "Earlier runs come before Launch";
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        EXPECT_NO_THROW(Launch(); play(); _session.reset());
        EndEarlierRun();
    }
    int status = -1;
    waitpid(child, &status, 0);
    ASSERT_EQ(status, 0) << "An earlier run of the game failed";
    const Json legacy = Json::parse(Files::Read(_folder / "legacy").bytes);
    options.now = DateTime{legacy["now"].get<std::int64_t>()};
    notes = legacy["notes"];
}

void PlayTest::Kill() {
    EndEarlierRun();
}

void PlayTest::EndEarlierRun() {
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    Files::Replace(_folder / "legacy", Json{{"now", DateTime::Now().ticks}, {"notes", notes}}.dump());
    std::fflush(nullptr);
    _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

PlayTest::Json PlayTest::Do(std::string_view command) {
    Json answer = Game().Execute(command);
    if (answer["ok"] != true) {
        throw std::runtime_error(fmt::format("\"{}\" failed: {}", command, answer["error"].get<std::string>()));
    }
    return answer;
}

bool PlayTest::Shows(std::string_view text) {
    const Json widgets = Do("ui")["widgets"];
    return std::ranges::any_of(
        widgets, [text](const Json& widget) { return widget.value("text", "").find(text) != std::string::npos; });
}

std::vector<std::string> PlayTest::TakeErrors() {
    const std::scoped_lock lock(_errorsMutex);
    return std::exchange(_errors, {});
}

}  // namespace Zentoria
