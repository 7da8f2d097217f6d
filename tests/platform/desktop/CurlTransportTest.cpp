/*
 * Sends real HTTP requests over the loopback interface and checks what the stream reports for
 * them. A test loads a request, reads it on the server's side, writes a raw answer and runs frames
 * until the expected event appears. The stream's signals append to one string, which shows their
 * order. Bytes travel in real time, but the loop's clock is moved by hand, so timeouts need no
 * waiting.
 */
#include "platform/desktop/CurlTransport.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <unistd.h>

#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "support/Runtime.h"

namespace test {
namespace {

using testing::EndsWith;
using testing::StartsWith;

// The real transport against a bare socket, on which the test itself plays the server.
class CurlTransportTest : public testing::Test {
protected:
    void SetUp() override {
        // The port is left at zero, so the system picks a free one, and getsockname() tells which.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        ASSERT_EQ(::bind(listener, generic, size) | ::listen(listener, 1) | ::getsockname(listener, generic, &size), 0);
        base = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));

        stream->status.add(unowned, [this](int status) { events += std::to_string(status) + " "; });
        stream->complete.add(unowned, [this] { events += "complete"; });
        stream->ioError.add(unowned, [this] { events += "ioError"; });
    }

    // Runs frames with a pause of 1 ms, so a condition that is never met fails after some ten
    // seconds instead of hanging. The condition is evaluated once more after it has held, so it
    // must stay true when repeated.
    void runUntil(const std::function<bool()>& condition) {
        for (int turn = 0; turn < 10'000 && !condition(); ++turn) {
            eventLoop.runFrame();
            ::poll(nullptr, 0, 1);
        }
        ASSERT_TRUE(condition());
    }

    // Accepts the connection and reads until the request contains `ending`.
    std::string receive(const std::string& ending = "\r\n\r\n") {
        std::string request;
        runUntil([&] {
            // Neither socket blocks, because the transport needs its frames meanwhile. Until a
            // connection arrives, peer stays -1, the read fails and nothing is appended.
            if (peer < 0) peer = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK);
            char bytes[4096];
            request.append(bytes, std::max<ssize_t>(::read(peer, bytes, sizeof bytes), 0));
            return text::contains(request, ending);
        });
        return request;
    }

    void answer(const std::string& bytes) { ASSERT_EQ(::write(peer, bytes.data(), bytes.size()), std::ssize(bytes)); }
    void awaitEnd() {
        runUntil([this] { return events.ends_with("complete") || events.ends_with("ioError"); });
    }

    // Declared before the loop, whose initializer uses it.
    Ptr<ManualClock> clock = std::make_shared<ManualClock>();
    EventLoop eventLoop{{clock, std::make_shared<CurlTransport>(Settings()), std::make_shared<Random>(1),
                         std::make_shared<RecordingHost>(testFolder())}};
    Ptr<HttpStream> stream = make<HttpStream>();
    int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int peer = -1;
    std::string base;
    std::string events;
};

TEST_F(CurlTransportTest, PostsAFormAndTakesAnyStatusForAnAnswer) {
    stream->load({base + "/path", "POST", {{"name", "é&="}, {"last", "a b"}}});
    // The default ending would stop at the blank line after the headers, so the end of the form is
    // awaited instead. A space is sent as %20 and not as a plus sign.
    EXPECT_THAT(receive("a%20b"), AllOf(StartsWith("POST /path "), EndsWith("name=%C3%A9%26%3D&last=a%20b")));
    answer("HTTP/1.1 500 Oops\r\nContent-Length: 4\r\n\r\nbody");
    awaitEnd();
    // An error status is still an answer and ends in complete; ioError is for requests that got
    // none or lost it halfway.
    EXPECT_EQ(events, "500 complete");
    EXPECT_EQ(stream->body(), "body");
}

TEST_F(CurlTransportTest, ThirtySecondsWithoutAByteAreAnIoError) {
    std::pair<int64_t, int64_t> progress;
    stream->progress.add(unowned, [&](int64_t loaded, int64_t total) { progress = {loaded, total}; });
    stream->load({base + "/path?a=1", "GET", {{"b", "2"}}});
    EXPECT_THAT(receive(), StartsWith("GET /path?a=1&b=2 "));

    clock->advance(29s);
    answer("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf");
    // The four bytes must have been noticed before the clock moves on, since their arrival
    // restarts the thirty seconds.
    runUntil([&] { return progress == std::pair<int64_t, int64_t>(4, 10); });
    clock->advance(29s);
    eventLoop.runFrame();
    // 58 seconds after the start, but only 29 since the last byte.
    EXPECT_EQ(events, "200 ");
    clock->advance(1s);
    eventLoop.runFrame();
    EXPECT_EQ(events, "200 ioError");
}

TEST_F(CurlTransportTest, AnAbandonedRequestHangsUpAndReportsNothing) {
    stream->load({base});
    receive();
    stream->close();
    runUntil([this] {
        char byte;
        // Zero means that the other side has closed the connection. While it is open and silent,
        // the read returns -1.
        return ::read(peer, &byte, 1) == 0;
    });
    EXPECT_EQ(events, "");
}

TEST_F(CurlTransportTest, OtherProtocolsAndRefusedConnectionsAreIoErrors) {
    stream->load({base});
    receive();
    answer("HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n");
    awaitEnd();
    // The redirect's own status is reported, but its target is not fetched, because it is not a
    // web address.
    EXPECT_EQ(events, "302 ioError");

    ::close(peer);
    ::close(listener);
    for (const std::string& url : {std::string("file:///etc/passwd"), base}) {
        events.clear();
        stream->load({url});
        // Even a request that cannot work fails in a later frame and not inside load(), so a
        // caller can still add its listeners after loading.
        EXPECT_EQ(events, "");
        awaitEnd();
        EXPECT_EQ(events, "ioError") << url;
    }
}

}  // namespace
}  // namespace test
