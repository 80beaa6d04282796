/*
 * Checks that the log's listeners may change while a line is being delivered. A listener added
 * during a line does not get that line, and lines logged from inside a listener reach no listener
 * at all.
 */
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

TEST(LogTest, AListenerMayRemoveItselfAndAddAnotherWhileItHears) {
    std::vector<std::string> heard;
    Log::ListenerId first = 0;
    Log::ListenerId second = 0;
    first = Log::AddListener([&, note = std::make_shared<std::string>("first")](const Log::Line& line) {
        heard.push_back(*note + ": " + std::string(line.text));
        // The id is captured by reference because it is known only once AddListener() has
        // returned. The closure goes on using its captures after removing itself.
        Log::RemoveListener(first);
        second =
            Log::AddListener([&](const Log::Line& later) { heard.push_back("second: " + std::string(later.text)); });
        Log::Info("unheard, since it comes from a listener");
    });

    Log::Info("one");
    Log::Info("two");
    // This listener refers to a local vector, so it must be gone before the test returns.
    Log::RemoveListener(second);
    EXPECT_THAT(heard, ElementsAre("first: one", "second: two"));
}

}  // namespace
