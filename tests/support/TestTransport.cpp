/*
 * Plays the network inside the process. `send` settles a request's fault and due time and queues
 * it. `poll` then lets a server function answer it once, and delivers the outcome or queues the
 * request again until it is due. Scripts take precedence over `server`, and injected faults over
 * `weather`.
 */
#include "support/TestTransport.h"

#include "platform/core/Text.h"

namespace test {

using namespace platform;

void TestTransport::send(const HttpMessage& message, Weak<HttpExchange> exchange) {
    if (recording) history.push_back(message);
    // The fault is fixed at sending, so a later `heal` does not change requests under way. Their
    // handler is chosen only at the next `poll`.
    Fault fault = faultFor(message);
    const Millis due = clock.elapsed() + fault.delay;
    flights.push_back({message, std::move(exchange), std::move(fault), due});
}

// The first matching injection in the order of adding wins, unlike scripts, where the last does.
// One injected for 2 times falls to 0 after two requests and is then passed over, so the third
// request goes on to later injections or to `weather`.
Fault TestTransport::faultFor(const HttpMessage& message) {
    for (Injection& injection : injections) {
        if (injection.remaining == 0 || !text::contains(message.url, injection.urlPart)) continue;
        if (injection.remaining != FOREVER) --injection.remaining;
        return injection.fault;
    }
    return weather ? weather(message) : Fault();
}

void TestTransport::poll() {
    // Taking the list out first lets handlers and callbacks call `send` during the loop. What they
    // send waits for the next `poll`.
    for (Flight& flight : std::exchange(flights, {})) {
        // The server acts at the first poll, even when the answer is due much later. `served`
        // keeps it from acting again at each poll in between.
        if (!std::exchange(flight.served, true)) flight.answer = serve(flight);
        // A stalled request is dropped here, after the server acted, and its exchange is told
        // nothing.
        if (flight.fault.stall) continue;
        if (flight.due <= clock.elapsed()) {
            deliver(flight);
        } else {
            flights.push_back(std::move(flight));
        }
    }
}

std::optional<Answer> TestTransport::serve(const Flight& flight) const {
    Server handler = server;
    for (const auto& [urlPart, scripted] : scripts) {
        if (text::contains(flight.message.url, urlPart)) handler = scripted;
    }
    if (!handler || flight.fault.unreachable) return std::nullopt;
    if (flight.fault.repeat) handler(flight.message);
    Answer answer = handler(flight.message);
    // This comes after the handler ran, so the server's state has changed although the client sees
    // a failure.
    if (flight.fault.loseAnswer) return std::nullopt;
    if (flight.fault.corrupt) answer.body = flight.fault.corrupt(answer.body);
    return answer;
}

void TestTransport::deliver(const Flight& flight) {
    const auto exchange = flight.exchange.lock();
    // The exchange is held weakly. If its owner has let go of it, the outcome is dropped.
    if (!exchange) return;
    if (flight.answer) {
        exchange->receiveStatus(flight.answer->status);
        // A body of 25 bytes with `breakAfter` 10 and `chunkSize` 4 arrives as 4, 4 and 2 bytes,
        // each reported with the full length of 25, and then fails.
        const std::string body = flight.answer->body.substr(0, flight.fault.breakAfter.value_or(std::string::npos));
        // For an empty body the step is 0, but then the loop below does not run.
        const size_t step = flight.fault.chunkSize > 0 ? flight.fault.chunkSize : body.size();
        for (size_t at = 0; at < body.size(); at += step) {
            exchange->receiveBytes(body.substr(at, step), std::ssize(flight.answer->body));
        }
    }
    // Any `breakAfter` ends in failure, even one beyond the end of the body. Without an answer,
    // the failure comes with no status before it.
    if (flight.answer && !flight.fault.breakAfter) {
        exchange->finish();
    } else {
        exchange->fail({.id = 7, .message = "The test network broke the transfer"});
    }
}

void TestTransport::script(const std::string& urlPart, Server handler) {
    scripts.emplace_back(urlPart, std::move(handler));
}

void TestTransport::script(const std::string& urlPart, const std::string& body) {
    script(urlPart, [body](const HttpMessage&) { return Answer{body}; });
}

void TestTransport::inject(const std::string& urlPart, Fault fault, int times) {
    injections.push_back({urlPart, std::move(fault), times});
}

// `server` and the recorded history stay, as do the faults of requests already sent.
void TestTransport::heal() {
    scripts.clear();
    injections.clear();
    weather = nullptr;
}

std::vector<HttpMessage> TestTransport::sent(const std::string& urlPart) const {
    std::vector<HttpMessage> matching;
    for (const HttpMessage& message : history) {
        if (text::contains(message.url, urlPart)) matching.push_back(message);
    }
    return matching;
}

std::optional<std::string> TestTransport::variable(const HttpMessage& message, const std::string& name) {
    const size_t query = message.url.find('?');
    // Joining body and query with "&" lets one decoding cover both.
    for (const auto& [key, value] :
         decodeForm(message.body + "&" + (query == std::string::npos ? "" : message.url.substr(query + 1)))) {
        if (key == name) return value;
    }
    return std::nullopt;
}

}  // namespace test
