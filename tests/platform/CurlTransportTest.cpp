/*
 * Sends real requests through the curl transport to a server on the same machine and checks what
 * arrives there and what comes back. The fixture installs the transport behind Http, so the tests
 * use the same calls as the game: Perform returns the response directly, while Send returns a call
 * whose end can be awaited.
 */
#include "platform/CurlTransport.h"

#include "engine/core/Workers.h"
#include "loopback/LoopbackServer.h"
#include "support/EngineTest.h"

namespace Platform {
namespace {

using namespace Engine;
using testing::HasSubstr;

class CurlTransportTest : public EngineTest {
protected:
    CurlTransportTest() { Http::Install(std::make_unique<CurlTransport>()); }
};

TEST_F(CurlTransportTest, FormsArriveWholeWhateverBytesTheyHold) {
    LoopbackServer server(LoopbackServer::Reply{.body = "thanks"});
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    const std::string bytes("a&b=c +%\n\0\xff", 11);
    // Without a file name the value goes as an ordinary field, with one as a file. Both must
    // deliver the same bytes.
    for (const char* fileName : {"", "picture.png"}) {
        const Http::Request request{.method = Http::Method::Post,
                                    .url = server.Address(),
                                    .form = {{"first", "1"}, {"second", bytes, fileName, "image/png"}}};
        EXPECT_EQ(Http::Perform(request, {}).body, "thanks");
        EXPECT_EQ(server.Requests().back().fields,
                  (std::map<std::string, std::string>{{"first", "1"}, {"second", bytes}}));
    }
}

TEST_F(CurlTransportTest, AFailureIsNeverTakenForAnAnswer) {
    LoopbackServer broken(LoopbackServer::Reply{.status = 503, .body = "later"});
    LoopbackServer silent(LoopbackServer::Reply{.neverComes = true});
    EXPECT_THAT(Http::Perform({.url = broken.Address()}, {}).error, HasSubstr("503"));
    EXPECT_THAT(Http::Perform({.url = silent.Address(), .timeOutSeconds = 0.05}, {}).error, HasSubstr("Timeout"));
    EXPECT_THAT(Http::Perform({.url = "file:///etc/passwd"}, {}).error, HasSubstr("Unsupported"));
    EXPECT_FALSE(Http::Send({})->Result());
}

TEST_F(CurlTransportTest, QuittingDoesNotWaitForASilentServer) {
    LoopbackServer silent(LoopbackServer::Reply{.neverComes = true});
    const auto call = Http::Send({.url = silent.Address(), .timeOutSeconds = 3600.0});
    // Waiting for the request to reach the server makes sure that the call is truly under way.
    // With a timeout of an hour, only StopAll can end it in time.
    ASSERT_TRUE(Eventually([&] { return !silent.Requests().empty(); }));
    EXPECT_FALSE(call->IsDone());

    Workers::StopAll();
    ASSERT_TRUE(call->IsDone());
    EXPECT_FALSE(call->Result());
}

}  // namespace
}  // namespace Platform
