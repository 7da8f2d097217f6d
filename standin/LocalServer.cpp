#include "standin/LocalServer.h"

#include <httplib.h>

#include "standin/Addresses.h"
#include "standin/Certificate.h"

namespace standin {
namespace {

constexpr auto LOOPBACK = "127.0.0.1";
constexpr Millis HOLD_LIMIT = 20s;
// A client that connects and falls silent delays the end of the server by this much.
constexpr std::chrono::seconds SILENCE_LIMIT = 2s;

// The library's default would let a second server share the port unnoticed.
void allowPromptRestart(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

// Reads one byte more than a body may have, and drops the rest.
std::optional<std::string> readBody(const httplib::Request& request, const httplib::ContentReader& reader) {
    std::string body;
    // The library would wait for such a request's connection to close.
    if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding")) return body;
    const auto keep = [&](const char* bytes, size_t size) {
        body.append(bytes, std::min(size, Servers::MAX_BODY_SIZE + 1 - body.size()));
        return true;
    };
    if (request.is_multipart_form_data() || !reader(keep)) return {};
    return body;
}

void write(const Response& answer, httplib::Response& response) {
    response.status = answer.status;
    response.set_content(answer.body, answer.contentType);
}

}  // namespace

// Carries requests between the sockets and the handlers.
class LocalServer::Listener : public httplib::SSLServer {
public:
    Listener(const Path& certificateFile, const Path& keyFile, Servers& servers)
        : SSLServer(certificateFile.c_str(), keyFile.c_str()), servers(servers) {
        new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(THREAD_COUNT).release(); };
        set_socket_options(allowPromptRestart);
        set_tcp_nodelay(true);
        // A connection that is kept open would hold on to a thread, and delay the end.
        set_keep_alive_max_count(1);
        set_keep_alive_timeout(SILENCE_LIMIT.count());
        set_read_timeout(SILENCE_LIMIT);
        set_write_timeout(SILENCE_LIMIT);
        addHandlers();
    }

    // Answers the port, or none.
    std::optional<int> open(int port) {
        if (port == 0) {
            port = bind_to_any_port(LOOPBACK);
        } else if (!bind_to_port(LOOPBACK, port)) {
            return {};
        }
        // The library queues five connections, and a game's start opens more than that at once.
        return port > 0 && ::listen(svr_sock_, SOMAXCONN) == 0 ? std::optional(port) : std::nullopt;
    }

private:
    void addHandlers() {
        const auto withoutBody = [this](const httplib::Request& request, httplib::Response& response) {
            write(serve(request, {}), response);
        };
        // Left to the library, a form could have no more than 8 KiB.
        const auto withBody = [this](const httplib::Request& request, httplib::Response& response,
                                     const httplib::ContentReader& reader) {
            auto body = readBody(request, reader);
            write(body ? serve(request, std::move(*body)) : Response::invalidInput(), response);
        };
        Get(".*", withoutBody);
        Post(".*", withBody);
        Put(".*", withBody);
        Patch(".*", withBody);
        Delete(".*", withBody);
    }

    Response serve(const httplib::Request& request, std::string body) {
        const auto url = "https://" + request.get_header_value("Host") + request.target;
        return servers.serve({request.method, url, std::move(body)}, HOLD_LIMIT, HELD_SUBSCRIPTIONS_AT_MOST);
    }

    Servers& servers;
};

LocalServer::LocalServer(const Servers::Options& options)
    : certificateFile(std::filesystem::absolute(options.dataFolder / "cert.pem")),
      keyFile(options.dataFolder / "key.pem"),
      _servers(options, clock) {}

LocalServer::~LocalServer() {
    if (!thread.joinable()) return;
    _servers.stopHolding();
    listener->stop();
    thread.join();
}

std::optional<std::string> LocalServer::start(int port) {
    if (!_servers.problem().empty()) return "the stand-in " + _servers.problem();
    if (!ensureCertificate(certificateFile, keyFile)) return "the stand-in cannot write " + certificateFile.string();
    listener = std::make_unique<Listener>(certificateFile, keyFile, _servers);
    const auto bound = listener->open(port);
    if (!bound) return "the stand-in cannot listen on port " + std::to_string(port);
    _port = *bound;

    const auto ended = std::make_shared<std::atomic_bool>();
    thread = std::thread([this, ended] {
        listener->listen_after_bind();
        *ended = true;
    });
    // Until it runs, the listener would miss a `stop`.
    while (!listener->is_running() && !*ended) std::this_thread::yield();
    return {};
}

Settings LocalServer::settings(Settings base) const {
    return routed(std::move(base), _port, certificateFile.string());
}

}  // namespace standin
