/*
 * Decides for each request whether and how the network spoils it. `turn` draws a spell, which sets
 * the share of faults and the connection until the next one. The network then asks `faultFor`
 * about each message through the hook that the constructor installs. Choosing faults and damaging
 * bodies draw on the same dice, so the order of requests and answers shapes what follows.
 */
#include "journeys/restless/Weather.h"

#include <fmt/format.h>

#include "platform/core/Text.h"
#include "platform/desktop/CurlTransport.h"

namespace test {

namespace {

struct Spell {
    double weight;
    double faultShare;
    bool connected;
};

// Out of 13 parts, 3 are clear, 5 spoil a tenth of the requests, and 1 has no connection. The
// share of that last spell does not matter, as `faultFor` checks the connection first.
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

// A well-formed lie about the player's own save or tokens cannot be told from the truth. One about others can be met.
bool mayBeMisshapen(const HttpMessage& message) {
    constexpr const char* PATHS[] = {"/v2.2/me", "/matching/", "/search", "/api/user/get", "config.json", "/time/"};
    return std::ranges::any_of(PATHS, [&](const char* path) { return text::contains(message.url, path); });
}

}  // namespace

Weather::Weather(Runtime& runtime, uint64_t seed) : runtime(runtime), dice(seed) {
    runtime.network->weather = [this](const HttpMessage& message) { return faultFor(message); };
}

// The hook holds `this`, so it must go before the network can call it again.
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
    // The device gives the game the same answer about its connection as the requests will meet.
    runtime.device->recorder(extensionId::NETWORK_INFO).answers["isConnected"] = connected;
    runtime.device->log(fmt::format("[Weather] faults {}, connected {}", faultShare, connected));
}

Fault Weather::faultFor(const HttpMessage& message) {
    if (!connected) return {.unreachable = true};
    if (!dice.chance(faultShare)) return {};

    const Millis delay(dice.below(8000));
    // Keeps a part that is shorter than the whole: 0 to 99 bytes of 100.
    const auto cut = [this](const std::string& body) { return body.substr(0, dice.below(body.size())); };
    using Named = std::pair<const char*, Fault>;
    const Named misshapen{"misshapen", {.corrupt = [this](const std::string& body) { return misshape(body); }}};
    const Named faults[] = {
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
    // On the listed paths three faults in ten are misshapen answers, and the ten ordinary kinds
    // share the rest at 7% each.
    const auto& [name, fault] = mayBeMisshapen(message) && dice.chance(0.3) ? misshapen : dice.oneOf(faults);
    // Logs the address without its query. Where there is no question mark, `find` returns `npos`
    // and the whole address is kept.
    runtime.device->log(fmt::format("[Weather] {}: {}", name, message.url.substr(0, message.url.find('?'))));
    return fault;
}

// Gives one value, at any depth, another type.
std::string Weather::misshape(const std::string& body) {
    const Json others[] = {nullptr, true, -1, 1e300, "", "text", Json::array({nullptr}), Json::object()};
    auto answer = parseJson(body);
    // A body that is not JSON has no value to replace and passes unchanged.
    if (!answer) return body;
    Json* value = &*answer;
    // Goes one level deeper with a chance of 85%, so the whole answer is replaced in 15% of cases,
    // and a value two levels down or deeper is reached in at most 72%.
    while (value->is_structured() && !value->empty() && dice.chance(0.85)) {
        value = &*std::next(value->begin(), dice.below(value->size()));
    }
    *value = dice.oneOf(others);
    return stringify(*answer);
}

// With control characters, which no JSON may hold.
std::string Weather::garble(std::string body) {
    for (int hits = 0; hits < 5 && !body.empty(); ++hits) {
        // Writes bytes 1 to 8, stopping short of the tab, 9, which JSON allows between tokens.
        // Hits may fall on the same place, so one to five bytes change.
        body[dice.below(body.size())] = static_cast<char>(1 + dice.below(8));
    }
    return body;
}

}  // namespace test
