#pragma once

#include <condition_variable>
#include <mutex>

#include "standin/Records.h"

namespace standin {

// The handlers of all the outside servers, with no socket. Any thread may call them: requests are served one at a
// time, each in a transaction that is committed before the answer and undone by a refusal.
class Servers {
public:
    static constexpr size_t MAX_BODY_SIZE = 4 << 20;

    struct Options {
        Path dataFolder;
        Path contentFolder;  // The baked content, for the asset host.
        bool samples = true;
    };

    Servers(const Options& options, const Clock& clock);

    // Why the state cannot be kept, if it cannot. Every request that needs it is then answered with an error.
    const std::string& problem() const { return _problem; }

    // A realtime subscription with nothing to hear is held for up to `patience`, while fewer than `heldAtMost` are.
    Response serve(const HttpMessage& message, Millis patience = 0ms, size_t heldAtMost = SIZE_MAX);
    // Answers the held requests now, and holds none from now on.
    void stopHolding();

    // Reads or changes the state in one transaction, as an operator would. False when the storage failed.
    [[nodiscard]] bool administer(const std::function<void(Records&)>& work);

private:
    Response serveFromRecords(const Request& request);
    std::optional<Response> serveAsset(const Request& request) const;

    Path contentFolder;
    Records records;
    std::string _problem;
    std::mutex mutex;
    std::condition_variable news;
    bool holding = true;
    size_t held = 0;
};

}  // namespace standin
