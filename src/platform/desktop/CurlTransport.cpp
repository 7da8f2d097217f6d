/*
 * Carries HTTP exchanges over one libcurl multi handle without blocking. `send` adds a `Transfer`
 * and gets it going; each `poll` then drops abandoned transfers, lets libcurl work, notes which
 * have ended, and has every transfer report its news to its exchange. Since libcurl's callbacks
 * only store data, listeners are free to send new requests. Progress depends on `poll` being
 * called regularly.
 */
#include "platform/desktop/CurlTransport.h"

#include <curl/curl.h>

#include "platform/core/EventLoop.h"

namespace platform {

// One request. libcurl only fills its buffer; listeners run afterwards, from `report`.
class CurlTransport::Transfer {
public:
    Transfer(CURLM* multi, const Settings& settings, const HttpMessage& message, Weak<HttpExchange> exchange)
        : multi(multi), exchange(std::move(exchange)) {
        describe(message);
        route(settings);
        // A failure here is kept as a result, so the exchange hears of it from the next `poll`
        // like any other.
        if (curl_multi_add_handle(multi, handle.get()) != CURLM_OK) result = CURLE_FAILED_INIT;
    }

    // libcurl wants a handle out of the multi handle before its cleanup, which follows when the
    // members are destroyed. This also cancels a transfer still under way.
    ~Transfer() { curl_multi_remove_handle(multi, handle.get()); }

    bool is(const CURL* other) const { return handle.get() == other; }
    bool abandoned() const { return exchange.expired(); }

    // Tells the exchange what has happened since the last time. True when the transfer is over.
    bool report() {
        const auto listener = exchange.lock();
        if (!listener) return true;
        // Headers and body bytes both restart the stall clock, so a slow download may last as long
        // as it likes while something keeps arriving.
        if (std::exchange(heard, false)) lastHeard = loop().clock().elapsed();
        if (!result && loop().clock().elapsed() - lastHeard >= STALL_LIMIT) result = CURLE_OPERATION_TIMEDOUT;
        if (!result && received.empty()) return false;

        // The status goes first, so that a listener knows it before the first bytes.
        reportStatus(*listener);
        if (!received.empty()) listener->receiveBytes(std::exchange(received, {}), totalSize());
        if (!result) return false;
        if (*result == CURLE_OK) {
            listener->finish();
        } else {
            listener->fail({*result, curl_easy_strerror(*result)});
        }
        return true;
    }

    // Empty while the transfer runs.
    std::optional<CURLcode> result;

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        // A variadic C function that converts nothing: numeric options must be passed as `long`,
        // hence `1L`.
        curl_easy_setopt(handle.get(), option, value);
    }

    // libcurl copies these strings, so the message need not outlive the call. A request that began
    // with https may only be redirected to https.
    void describe(const HttpMessage& message) {
        set(CURLOPT_URL, message.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, 5L);
        set(CURLOPT_REDIR_PROTOCOLS_STR, message.url.starts_with("https:") ? "https" : "http,https");
        set(CURLOPT_NOSIGNAL, 1L);
        // Without this, abandoning a request would wait for its name look-up to end, and freeze the game meanwhile.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_WRITEFUNCTION, &Transfer::onBody);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
        set(CURLOPT_HEADERDATA, this);
        if (message.method == "GET") return;
        set(CURLOPT_COPYPOSTFIELDS, message.body.c_str());
        // Post fields turn the request into a POST; for other methods only the name is replaced,
        // and the body is still sent.
        if (message.method != "POST") set(CURLOPT_CUSTOMREQUEST, message.method.c_str());
    }

    void route(const Settings& settings) {
        std::string direct = "localhost,127.0.0.1";
        for (const auto& [name, address] : settings.hostRoutes) {
            // The empty port between the colons matches every port. Only the connection is
            // rerouted: the request and the certificate check keep the URL's host name. Appending
            // may answer a new head, so ownership passes through the call.
            routes.reset(curl_slist_append(routes.release(), (name + "::" + address).c_str()));
            // Routed names also bypass a proxy, which would otherwise be contacted in place of the
            // given address.
            direct += "," + name;
        }
        set(CURLOPT_CONNECT_TO, routes.get());
        set(CURLOPT_NOPROXY, direct.c_str());
        if (settings.trustedCertificate.empty()) return;
        // Setting the file of authorities replaces the system's bundle, but leaves its folder of them in use.
        set(CURLOPT_CAINFO, settings.trustedCertificate.c_str());
    }

    void reportStatus(HttpExchange& listener) {
        long status = 0;
        curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
        // The status is 0 while no response has come, as after a failed connection; then none is
        // reported.
        if (status != 0 && !std::exchange(statusReported, true)) listener.receiveStatus(static_cast<int>(status));
    }

    int64_t totalSize() const {
        curl_off_t size = 0;
        curl_easy_getinfo(handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
        // libcurl answers -1 for an unknown length, which becomes 0 here.
        return std::max<int64_t>(size, 0);
    }

    static size_t onHeader(char*, size_t, size_t count, void* transfer) noexcept {
        static_cast<Transfer*>(transfer)->heard = true;
        // Any number but the one received would make libcurl abort the transfer. The element size
        // is always 1, so `count` is the number of bytes.
        return count;
    }

    static size_t onBody(char* bytes, size_t size, size_t count, void* transfer) noexcept {
        static_cast<Transfer*>(transfer)->received.append(bytes, count);
        return onHeader(bytes, size, count, transfer);
    }

    CURLM* multi;
    Weak<HttpExchange> exchange;
    // libcurl does not copy this list. Declared before `handle`, it is freed after it.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> routes{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
    std::string received;
    // Counts from creation, so a connection that never answers runs into the stall limit too.
    Millis lastHeard = loop().clock().elapsed();
    bool heard = false;
    bool statusReported = false;
};

CurlTransport::CurlTransport(Settings settings) : settings(std::move(settings)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = {curl_multi_init(), curl_multi_cleanup};
}

CurlTransport::~CurlTransport() {
    // The order matters: transfers take themselves out of the multi handle, so it must still
    // exist, and the global cleanup comes after all other use of libcurl.
    transfers.clear();
    multi.reset();
    curl_global_cleanup();
}

void CurlTransport::send(const HttpMessage& message, Weak<HttpExchange> exchange) {
    // Built in place, since libcurl holds the transfer's address for its callbacks and it must not
    // move.
    transfers.emplace_back(multi.get(), settings, message, std::move(exchange));
    // Connecting now saves the request a frame. Whatever comes of it is reported by `poll`.
    int running = 0;
    curl_multi_perform(multi.get(), &running);
}

void CurlTransport::poll() {
    // Dropping a transfer cancels it, so no more work goes into a request nobody awaits.
    transfers.remove_if([](const Transfer& transfer) { return transfer.abandoned(); });
    if (transfers.empty()) return;
    collectResults();
    // A listener may send a new request, which only appends to the list.
    for (auto transfer = transfers.begin(); transfer != transfers.end();) {
        transfer = transfer->report() ? transfers.erase(transfer) : std::next(transfer);
    }
}

// Only stores the results. Transfers are removed later, in `poll`, once they have passed on their
// last bytes.
void CurlTransport::collectResults() {
    int count = 0;
    curl_multi_perform(multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
        for (Transfer& transfer : transfers) {
            if (message->msg == CURLMSG_DONE && transfer.is(message->easy_handle))
                transfer.result = message->data.result;
        }
    }
}

}  // namespace platform
