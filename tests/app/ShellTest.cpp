/*
 * Boots the app shell inside a test and drives it frame by frame, on a wall clock that moves with
 * the drawn frames or by hand. The constructor installs the clock, assets, transport and scenes,
 * so settings can still be changed before `Boot` loads scene 0. After that, tests tap nodes by
 * name and read the journal to see which service calls were made.
 */
#include "app/ShellTest.h"

#include <nlohmann/json.hpp>

#include "app/Loader.h"
#include "content/Content.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "platform/CurlTransport.h"
#include "platform/Host.h"
#include "services/local/CallJournal.h"

using namespace Quillfen;

ShellTest::ShellTest() : _ticks(std::make_shared<std::atomic<std::int64_t>>(DateTime::Now().ticks)) {
    // The clock holds its own share of the counter, so it stays valid even after the fixture is
    // gone.
    DateTime::SetClock([ticks = _ticks] { return DateTime{*ticks}; });
    Application::OnDraw() += {this, &ShellTest::FollowFrame};
    Platform::Host::LoadAssets();
    Http::Install(std::make_unique<Platform::CurlTransport>());
    Zentoria::Content::RegisterAll();
    // Read before "Empty" is registered, so the count is the index which that scene then gets.
    Loader::NextSceneIdx = Scenes::Count();
    Scenes::Register("Empty", [](Node&) {});
}

ShellTest::~ShellTest() {
    Application::Quit();
}

double ShellTest::Boot() {
    constexpr double MaxSeconds = 60.0;
    Scenes::Load(0);
    // A quit or 60 seconds also end the loop, so the returned time alone does not prove that
    // loading finished.
    while (!Loader::IsDone() && !Application::HasQuit() && Time::Now() < MaxSeconds) {
        RunFrames();
    }
    return Time::Now();
}

bool ShellTest::RunUntil(const std::function<bool()>& condition) {
    return Eventually([&condition] {
        RunFrames();
        return condition();
    });
}

void ShellTest::Tap(std::string_view nodeName) {
    RunFrames();
    const Node* node = Scenes::FindNode(nodeName);
    ASSERT_NE(node, nullptr) << nodeName;
    const Vec2 middle = node->GetRect()->ScreenRect().Center();
    Input::PointerDown(0, middle);
    RunFrames();
    Input::PointerUp(0, middle);
    RunFrames();
}

std::vector<std::string> ShellTest::TakeCalls(std::string_view containing) {
    const std::string journal = Files::Read(CallJournal::FilePath()).bytes;
    // Deleting the journal makes the next call start afresh; lines that the filter drops are gone
    // as well.
    Files::Delete(CallJournal::FilePath());
    std::vector<std::string> calls;
    for (const std::string_view line : Strings::Split(journal, '\n')) {
        if (!line.empty()) {
            const auto entry = nlohmann::ordered_json::parse(line);
            std::string call = fmt::format("{} {} {}", entry.value("service", ""), entry.value("call", ""),
                                           entry["parameters"].dump());
            if (call.find(containing) != std::string::npos) {
                calls.push_back(std::move(call));
            }
        }
    }
    return calls;
}

void ShellTest::WriteFile(std::string_view name, std::string_view text) const {
    ASSERT_TRUE(Files::Replace(DataFolder() / name, text));
}

std::string ShellTest::ReadFile(std::string_view name) const {
    return Files::Read(DataFolder() / name).bytes;
}
