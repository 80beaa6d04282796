/*
 * Hosts a game session in a test fixture with a temporary data folder, and turns logged errors and
 * failed commands into test failures. Earlier runs play in forked children, which hand their clock
 * and notes back through a file before the test launches its own session. The log listener and the
 * test share the error list under a mutex. The remaining helpers work out from drawing order and
 * screen rectangles which texts the tutorial arrow covers.
 */
#include "play/PlayTest.h"

#include <cstdlib>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "meta/tutorial/OnBoardingUIArrow.h"

namespace Zentoria {

PlayTest::PlayTest() {
    std::string folder = std::filesystem::temp_directory_path() / "zentoria-play-XXXXXX";
    // `mkdtemp` writes the final name over the X's in place, so `_folder` can only be set
    // afterwards.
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
    // The session closes while the listener is still attached, so errors logged during shutdown
    // count as well. The listener holds `this` and must be gone before the members are.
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
        // A builder takes the place of scene 1 if that exists; otherwise it is registered. This
        // has to come before `ready` runs the game.
        Scenes::Count() > gameScene ? Scenes::Replace(gameScene, stage) : Scenes::Register("Game", stage);
    }
    Do("ready");
}

void PlayTest::EarlierRun(const std::function<void()>& play) {
    ASSERT_FALSE(_session) << "Earlier runs come before Launch";
    // Output still buffered at the fork would be printed by both processes.
    std::fflush(nullptr);
    // The child inherits `options` and `notes`, but what it does to static managers stays in its
    // own memory, so the parent can still launch.
    const pid_t child = fork();
    if (child == 0) {
        EXPECT_NO_THROW(Launch(); play(); _session.reset());
        EndEarlierRun();
    }
    int status = -1;
    // The status is 0 only after a normal exit with code 0. A crash gives another value, and a
    // failed wait leaves -1.
    waitpid(child, &status, 0);
    ASSERT_EQ(status, 0) << "An earlier run of the game failed";
    const Json legacy = Json::parse(Files::Read(_folder / "legacy").bytes);
    options.now = DateTime{legacy["now"].get<std::int64_t>()};
    notes = legacy["notes"];
}

void PlayTest::StartFrom(std::string_view save) {
    namespace fs = std::filesystem;
    fs::copy(fs::path(ZENTORIA_TEST_SAVES) / save, options.dataFolder, fs::copy_options::recursive);
    // A copy keeps the mode of its original, which may be read-only, while the game has to write
    // here.
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(options.dataFolder)) {
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
    }
}

void PlayTest::Kill() {
    // The session is still open here, unlike at the normal end of an earlier run, so nothing that
    // closing it would do takes place.
    EndEarlierRun();
}

void PlayTest::EndEarlierRun() {
    // `_exit` skips the fixture's destructor and the flushing of buffers, so the error check and
    // the flush are done by hand. Failures reach the parent only through the exit code.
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

namespace {

/// The places of the node and its ancestors among their siblings, from the top: their order is the drawing order.
std::vector<int> DrawingPlace(const Node& node) {
    std::vector<int> place;
    // Places compare from the top down: {0, 2} comes before {1}, and a parent, being a prefix,
    // before its children. The root's own place is left out, so nodes of different roots cannot be
    // compared.
    for (const Node* at = &node; at->Parent() != nullptr; at = at->Parent()) {
        const auto siblings = at->Parent()->Children();
        place.insert(place.begin(), static_cast<int>(std::ranges::find(siblings, at) - siblings.begin()));
    }
    return place;
}

/// Shown, and not under a popup's dimmer or anything else that takes taps and is drawn later.
bool IsInFront(const Text& text) {
    const Node& node = text.GetNode();
    if (!Interface::IsVisible(node) || text.GetText().empty() || text.GetColor().a <= 0.0f) {
        return false;
    }
    const Graphic* top = Interface::HitTest(Interface::VisibleScreenRect(node).Center());
    return top == nullptr || node.IsWithin(top->GetNode()) || DrawingPlace(top->GetNode()) < DrawingPlace(node);
}

/// Where its letters are, which may be less than its rectangle.
Rect DrawnRect(Text& text) {
    const Rect area = Interface::VisibleScreenRect(text.GetNode());
    const RectTransform& rect = text.GetRect();
    // Converts preferred sizes to screen units. A font of 40 drawn at 20, in a rectangle 100 wide
    // locally and 200 on screen, gives 0.5 * 2 = 1.
    const float scale = text.DrawnFontSize() / text.FontSize() * rect.ScreenRect().Width() / rect.LocalRect().Width();
    const Vec2 size = glm::min(area.Size(), Vec2(text.PreferredWidth(), text.PreferredHeight()) * scale);
    // The alignment is the share of free space before the text: 60 wide in an area of 100, centred
    // at 0.5, starts 20 in.
    const Vec2 corner = area.min + (area.Size() - size) * text.Alignment();
    return {corner, corner + size};
}

}  // namespace

Rect PlayTest::LettersRect(Text& text) {
    return DrawnRect(text);
}

bool PlayTest::IsDrawnBefore(const Node& node, const Node& other) {
    return DrawingPlace(node) < DrawingPlace(other);
}

std::vector<std::string> PlayTest::TextsUnderArrow(bool withTarget) {
    constexpr int samples = 6;
    constexpr double bobSeconds = 0.7;
    const Node& arrow = OnBoardingManager::Instance().ArrowUI()->GetNode();
    const Node* target = Interface::PressReceiverAt(arrow.GetRect()->ScreenRect().Center());
    std::vector<std::string> hidden;
    for (int sample = 0; sample < samples && arrow.IsActiveInHierarchy(); ++sample) {
        const Rect picture = Interface::VisibleScreenRect(*arrow.Find("GuideArrow/Arrow"));
        for (Text* text : Scenes::FindAll<Text>()) {
            // The arrow moves between samples, so each takes a new picture rectangle, while the
            // target was fixed before the loop. Labels with equal words are reported once.
            const bool isOwn = !withTarget && target != nullptr && text->GetNode().IsWithin(*target);
            if (!isOwn && IsInFront(*text) && DrawnRect(*text).Overlaps(picture) &&
                std::ranges::find(hidden, text->GetText()) == hidden.end()) {
                hidden.push_back(text->GetText());
            }
        }
        Wait(bobSeconds / samples);
    }
    return hidden;
}

std::vector<std::string> PlayTest::TakeErrors() {
    const std::scoped_lock lock(_errorsMutex);
    // Leaves the list empty, so the destructor's check sees only errors that the test did not
    // take.
    return std::exchange(_errors, {});
}

}  // namespace Zentoria
