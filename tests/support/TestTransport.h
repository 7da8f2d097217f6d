#pragma once

#include <functional>
#include <optional>

#include "platform/core/Clock.h"
#include "platform/core/Http.h"

namespace test {

struct Answer {
    std::string body;
    int status = 200;
};

// What the network does to one request.
struct Fault {
    platform::Millis delay{0};                        // Before the outcome arrives.
    bool unreachable = false;                         // An I/O error; the server never sees the request.
    bool loseAnswer = false;                          // The server acts, but an I/O error arrives.
    bool stall = false;                               // The server acts, and nothing ever arrives.
    bool repeat = false;                              // The server gets the request twice.
    std::optional<size_t> breakAfter;                 // That many bytes arrive, then an I/O error.
    std::function<std::string(std::string)> corrupt;  // Rewrites the body.
    size_t chunkSize = 0;                             // Delivers the body in pieces of this size.
};

// A network without sockets: hands each request to a function in the next frame, and can mistreat it.
class TestTransport : public platform::HttpTransport {
public:
    using Server = std::function<Answer(const platform::HttpMessage&)>;

    explicit TestTransport(const platform::Clock& clock) : clock(clock) {}

    void send(const platform::HttpMessage& message, platform::Weak<platform::HttpExchange> exchange) override;
    void poll() override;

    // Answers addresses that contain `urlPart` in place of `server`. The latest matching script wins.
    void script(const std::string& urlPart, Server handler);
    void script(const std::string& urlPart, const std::string& body);
    // Applies the fault to the next `times` requests whose address contains `urlPart`.
    void inject(const std::string& urlPart, Fault fault, int times = FOREVER);
    // Ends all scripts and injected faults.
    void heal();

    // The requests sent so far whose address contains `urlPart`.
    std::vector<platform::HttpMessage> sent(const std::string& urlPart = {}) const;
    // A form variable of the request, from its body or its query.
    static std::optional<std::string> variable(const platform::HttpMessage& message, const std::string& name);

    static constexpr int FOREVER = -1;

    // Answers whatever no script does. Without one, such a request is unreachable.
    Server server;
    // Chooses the fault of a request that has no injected one.
    std::function<Fault(const platform::HttpMessage&)> weather;
    // Long simulations turn this off, so that the record does not grow.
    bool recording = true;

private:
    struct Injection {
        std::string urlPart;
        Fault fault;
        int remaining;
    };
    struct Flight {
        platform::HttpMessage message;
        platform::Weak<platform::HttpExchange> exchange;
        Fault fault;
        platform::Millis due;
        bool served = false;
        std::optional<Answer> answer;
    };

    Fault faultFor(const platform::HttpMessage& message);
    std::optional<Answer> serve(const Flight& flight) const;
    static void deliver(const Flight& flight);

    const platform::Clock& clock;
    std::vector<std::pair<std::string, Server>> scripts;
    std::vector<Injection> injections;
    std::vector<Flight> flights;
    std::vector<platform::HttpMessage> history;
};

}  // namespace test
