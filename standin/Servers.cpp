/*
 * Takes a message past the size limit, the test of its path and the assets, and then, under one
 * lock, to the servers in turn inside a transaction. An answer worth holding makes the thread wait
 * on `news`, which frees the lock for others, and the request is served afresh at each wake-up
 * until it has something to say or patience runs out. Both `administer` and `stopHolding` take the
 * same lock and wake those that wait.
 */
#include "standin/Servers.h"

#include "platform/core/Text.h"
#include "standin/Addresses.h"
#include "standin/GameServer.h"
#include "standin/GraphApi.h"
#include "standin/SdkBackend.h"

namespace standin {
namespace {

// The included file must be a string literal, so the samples are part of the program and need no
// file when it runs.
constexpr std::string_view SAMPLES =
#include "samples.inc"
    ;

void addSamples(Records& records) {
    const auto samples = parseJson(SAMPLES).value();
    const std::pair<const char*, Circle> groups[] = {
        {"friends", Circle::Friend}, {"invitable", Circle::Invitable}, {"strangers", Circle::Stranger}};
    for (const auto& [group, circle] : groups) {
        for (const auto& sample : asArray(member(samples, group))) {
            const auto person = records.people.ensure(toText(member(sample, "name")), circle, true);
            // Whoever has a user ID already was set up on an earlier start, and keeps the save as
            // it has become since. Invitable people get no account.
            if (circle == Circle::Invitable || !person.userId.empty()) continue;
            records.saves.overwrite(
                records.people.withUser(person).userId,
                {{"levelInt", toInt(member(sample, "levelInt"))}, {"prestige", toInt(member(sample, "prestige"))}});
        }
    }
}

// Counts one more for as long as it lives, however the scope ends.
class Counted {
public:
    explicit Counted(size_t& count) : count(count) { ++count; }
    ~Counted() { --count; }
    // A copy would lower the count a second time for a single rise.
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;

private:
    size_t& count;
};

// A file name is cut at a zero byte, which would get around the test of its ending.
bool isSafePath(const std::string& path) {
    return !text::contains(path, "..") && path.find('\0') == path.npos;
}

std::optional<Response> route(Records& records, const Request& request) {
    // The first answer ends the search, so the order counts for a request to "localhost", which
    // names none of the servers.
    for (const auto server : {serveSdkBackend, serveGameServer, serveGraphApi}) {
        if (auto response = server(records, request)) return response;
    }
    return records.realtime.serve(request);
}

}  // namespace

Servers::Servers(const Options& options, const Clock& clock)
    : contentFolder(options.contentFolder), records(options.dataFolder / "standin.db", clock) {
    const bool opened = records.database.failure().empty();
    // Samples are tried only on a database that opened. If adding them fails, the problem is
    // reported in the same way.
    if (opened && (!options.samples || administer(addSamples))) return;
    _problem = "cannot keep its state in " + options.dataFolder.string() + ": " + records.database.failure();
}

Response Servers::serve(const HttpMessage& message, Millis patience, size_t heldAtMost) {
    if (message.body.size() > MAX_BODY_SIZE) return Response::refusal(TOO_LARGE, "REQUEST_TOO_LARGE");
    const Request request(message);
    if (!isSafePath(request.path)) return Response::invalidInput();
    // Assets come from the content folder alone, so they are served before the lock and do not
    // wait for the handlers.
    if (auto asset = serveAsset(request)) return *asset;

    Response response;
    const auto answered = [&] {
        response = serveFromRecords(request);
        return !response.worthHolding || !holding || patience == 0ms;
    };
    std::unique_lock lock(mutex);
    // Only a request that waits lets go of the lock, so `held` counts the held ones and no other. One whose handler
    // throws gives its place back all the same.
    if (held >= heldAtMost) patience = 0ms;
    // Declared after the lock and so destroyed before it, which means that `held` is lowered while
    // the mutex is still owned.
    const Counted counted(held);
    // The test runs before any waiting, so a request without patience is still served once. After
    // a timeout it runs a last time, and that answer is returned.
    news.wait_for(lock, patience, answered);
    return response;
}

void Servers::stopHolding() {
    const std::lock_guard lock(mutex);
    // Changed under the lock, so that no request can read the old value and then sleep through the
    // notification.
    holding = false;
    news.notify_all();
}

bool Servers::administer(const std::function<void(Records&)>& work) {
    const std::lock_guard lock(mutex);
    // The woken requests need the lock, so they look at the records only once the work below is
    // over.
    news.notify_all();
    return records.database.transaction([&] {
        work(records);
        return true;
    });
}

Response Servers::serveFromRecords(const Request& request) {
    Response response;
    const bool sound = records.database.transaction([&] {
        response = route(records, request).value_or(Response::notFound());
        // Any status but OK rolls back. The answer is given after the transaction, so a failed
        // commit becomes an error and not a false success.
        return response.status == OK;
    });
    return sound ? response : Response::refusal(INTERNAL_ERROR, "SERVER_ERROR");
}

std::optional<Response> Servers::serveAsset(const Request& request) const {
    if (!request.reaches(ASSET_HOST) || request.method != "GET") return {};
    const bool isPicture = request.path.starts_with("/images/") && request.path.ends_with(".png");
    if (!isPicture && request.path != "/v13/config.json") return {};
    // The leading slash has to go, because joining an absolute path would discard the content
    // folder: "/images/a.png" becomes "images/a.png".
    auto bytes = files::read(contentFolder / (isPicture ? request.path.substr(1) : "data/config.json"));
    if (!bytes) return Response::notFound();
    return isPicture ? Response::png(std::move(*bytes)) : Response{.body = std::move(*bytes)};
}

}  // namespace standin
