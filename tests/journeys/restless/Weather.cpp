#include "journeys/restless/Weather.h"

#include <fmt/format.h>

#include "platform/desktop/CurlTransport.h"

namespace test {

namespace {

struct Spell {
    double weight;
    double faultShare;
    bool connected;
};

constexpr Spell SPELLS[] = {{3, 0, true}, {5, 0.1, true}, {3, 0.4, true}, {1, 0.9, true}, {1, 0, false}};

// What a proxy, a captive portal or a server in trouble says in place of the answer.
constexpr const char* NONSENSE[] = {"",
                                    "null",
                                    "[]",
                                    "{}",
                                    "true",
                                    "-1",
                                    "\"ok\"",
                                    "<html>Sign in to the Wi-Fi</html>",
                                    R"({"error":"BUSY"})",
                                    R"({"error":{}})"};

}  // namespace

Weather::Weather(Runtime& runtime, uint64_t seed) : runtime(runtime), dice(seed) {
    runtime.network->weather = [this](const HttpMessage& message) { return faultFor(message); };
}

Weather::~Weather() {
    runtime.network->weather = nullptr;
}

void Weather::turn() {
    const Spell& spell = dice.weighted(SPELLS);
    set(spell.faultShare, spell.connected);
}

void Weather::clearUp() {
    set(0, true);
}

void Weather::set(double share, bool isConnected) {
    faultShare = share;
    connected = isConnected;
    runtime.device->recorder(extensionId::NETWORK_INFO).answers["isConnected"] = connected;
    runtime.device->log(fmt::format("[Weather] faults {}, connected {}", faultShare, connected));
}

Fault Weather::faultFor(const HttpMessage& message) {
    if (!connected) return {.unreachable = true};
    if (!dice.chance(faultShare)) return {};

    const Millis delay(dice.below(8000));
    const auto cut = [this](const std::string& body) { return body.substr(0, dice.below(body.size())); };
    const std::pair<const char*, Fault> faults[] = {
        {"unreachable", {.unreachable = true}},
        {"lost", {.loseAnswer = true}},
        {"timed out", {.delay = CurlTransport::STALL_LIMIT, .loseAnswer = true}},
        {"late", {.delay = delay}},
        {"late and in pieces", {.delay = delay, .chunkSize = 997}},
        {"repeated", {.repeat = true}},
        {"broken off", {.breakAfter = dice.below(200)}},
        {"cut short", {.corrupt = cut}},
        {"garbled", {.corrupt = [this](const std::string& body) { return garble(body); }}},
        {"nonsense", {.corrupt = [this](const std::string&) { return dice.oneOf(NONSENSE); }}},
    };
    const auto& [name, fault] = dice.oneOf(faults);
    runtime.device->log(fmt::format("[Weather] {}: {}", name, message.url.substr(0, message.url.find('?'))));
    return fault;
}

// With control characters, which no JSON may hold: an answer that is changed but well formed cannot be told from a
// true one, and TLS lets none through.
std::string Weather::garble(std::string body) {
    for (int hits = 0; hits < 5 && !body.empty(); ++hits) {
        body[dice.below(body.size())] = static_cast<char>(1 + dice.below(8));
    }
    return body;
}

}  // namespace test
