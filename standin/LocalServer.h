#pragma once

#include <thread>

#include "platform/core/Settings.h"
#include "standin/Servers.h"

namespace standin {

// The stand-in at work: serves HTTPS on the loopback address from threads of its own, until it is destroyed.
//
//     LocalServer server({.dataFolder = data / "standin", .contentFolder = content});
//     if (const auto problem = server.start()) return fail(*problem);
//     settings = server.settings(settings);
class LocalServer {
public:
    // Each running game keeps one of them busy with its realtime subscription, within the limit below.
    static constexpr size_t THREAD_COUNT = 24;
    // Past this many held at once, a subscription is answered at once, as at the end of its hold, so that every other
    // request still finds a thread. The game asks again a second later.
    static constexpr size_t HELD_SUBSCRIPTIONS_AT_MOST = THREAD_COUNT - 4;

    explicit LocalServer(const Servers::Options& options);
    // Finishes the requests under way, without waiting for news for the held ones.
    ~LocalServer();

    // Listens on that port, or on any free one for 0. Answers one line that says why it cannot, if it cannot.
    [[nodiscard]] std::optional<std::string> start(int port = 0);

    int port() const { return _port; }
    // The settings with which a game reaches this server. Those that do not concern servers stay as in `base`.
    Settings settings(Settings base = {}) const;
    Servers& servers() { return _servers; }

private:
    class Listener;

    Path certificateFile;
    Path keyFile;
    SystemClock clock;
    Servers _servers;
    std::unique_ptr<Listener> listener;
    std::thread thread;
    int _port = 0;
};

}  // namespace standin
