/*
 * Checks how Event, Callback and OrderedMap behave when they are changed in awkward moments:
 * during a call, after an owner has died, or between removals. The event tests let listeners
 * append letters to a shared string, so its text shows both who was called and in which order.
 */
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

struct Listener : Object {
    explicit Listener(std::string& log, char name) : log(log), name(name) {}
    void Hear(int) { log += name; }
    void Shout(int) { log += '!'; }

    // A reference, so the string has to be declared before the listeners that write to it.
    std::string& log;
    char name;
};

TEST(EventTest, RemovesOneDuplicateByObjectAndMethodAndDropsTheDestroyed) {
    std::string log;
    Listener a(log, 'a');
    auto b = std::make_unique<Listener>(log, 'b');
    Event<int> event;
    event += {&a, &Listener::Hear};
    event += {b.get(), &Listener::Hear};
    // A lambda can be tied to an object too, and is dropped along with it.
    event += {b.get(), [&log](int) { log += 'B'; }};
    event += {&a, &Listener::Shout};
    event += {&a, &Listener::Hear};
    event(0);
    EXPECT_EQ(std::exchange(log, {}), "abB!a");

    // Of the two equal entries the later one goes: "a!" remains, where removing the first would
    // give "!a".
    event -= {&a, &Listener::Hear};
    b.reset();
    event(0);
    EXPECT_EQ(log, "a!");
}

TEST(EventTest, FiresASnapshotAlsoWhenReentered) {
    std::string log;
    Listener a(log, 'a');
    Listener b(log, 'b');
    Event<int> event;
    event += [&](int depth) {
        if (depth == 0) {
            event -= {&a, &Listener::Hear};
            event += {&b, &Listener::Hear};
            // The inner call already sees the new list and logs "b". The outer one goes on with
            // the list it started with, so the removed listener still adds "a" and the added one
            // stays silent.
            event(1);
        }
    };
    event += {&a, &Listener::Hear};
    event(0);
    EXPECT_EQ(log, "ba");
}

TEST(EventTest, ACallbackMayOverwriteItself) {
    std::string seen;
    Callback<> callback;
    // The text is read after the callback has been cleared, so the running callable must outlive
    // its own replacement. At 100 characters the string lives on the heap. The second call finds
    // an empty callback and does nothing.
    callback = [&, text = std::string(100, 'x')] {
        callback = nullptr;
        seen = text;
    };
    callback();
    callback();
    EXPECT_EQ(seen, std::string(100, 'x'));
}

TEST(OrderedMapTest, ANewEntryTakesTheMostRecentlyFreedPlace) {
    OrderedMap<std::string, int> map{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}};
    map.Remove("a");
    map.Remove("c");
    // The places of "a" and then "c" are free, so "x" takes c's, "y" takes a's and "z" goes to the
    // end. Setting an existing key keeps its place.
    map["x"] = 5;
    map.Set("b", 6);
    map["y"] = 7;
    map["z"] = 8;
    EXPECT_THAT(map.Keys(), ElementsAre("y", "b", "x", "d", "z"));

    for (int i = 0; i < 1000; ++i) {
        map.Set(std::to_string(i), i);
        // i / 2 * 2 rounds down to even: an even key goes at once, an odd i finds its neighbor
        // already gone. The 500 odd keys stay, plus the 5 from above.
        map.Remove(std::to_string(i / 2 * 2));
    }
    EXPECT_EQ(map.Count(), 505);
    EXPECT_EQ(map.At("999"), 999);
    EXPECT_EQ(map.Find("998"), nullptr);
}

}  // namespace
