#pragma once

#include <string>
#include <vector>

#include "platform/core/Signal.h"

namespace platform {

using FormVariables = std::vector<std::pair<std::string, std::string>>;

std::string encodeForm(const FormVariables& variables);
FormVariables decodeForm(std::string_view encoded);

// What a caller asks for. The variables travel in the body of a POST and in the query of a GET.
struct HttpRequest {
    std::string url;
    std::string method = "GET";
    FormVariables variables;
};

// A request as it goes over the wire. A body is always form-encoded.
struct HttpMessage {
    std::string method;
    std::string url;
    std::string body;
};

struct IoError {
    int id = 0;
    std::string message;  // Never holds the address, which may carry a token.
};

// One request under way, as a transport sees it: it reports here, and ends with `finish` or `fail`.
class HttpExchange {
public:
    virtual ~HttpExchange() = default;

    virtual void receiveStatus(int status) = 0;
    // `total` is the length of the whole body, or 0 when it is unknown.
    virtual void receiveBytes(std::string_view bytes, int64_t total) = 0;
    virtual void finish() = 0;
    virtual void fail(const IoError& error) = 0;
};

// Carries requests to servers without blocking the loop.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    // Reports from `poll` only. The request is abandoned when its exchange expires.
    virtual void send(const HttpMessage& message, Weak<HttpExchange> exchange) = 0;
    virtual void poll() = 0;
};

// The HTTP client: loads one http or https address at a time and reports from the loop, never inside `load`.
// Any HTTP status ends in `complete`; only a transfer that breaks ends in `ioError`. Whoever wants the answer
// keeps the stream: destroying it abandons the request.
class HttpStream : public Object {
public:
    // Abandons the request under way, if any, and forgets its answer.
    void load(const HttpRequest& request);
    void close();

    // The bytes received so far.
    const std::string& body() const { return _body; }

    Signal<int> status;
    Signal<int64_t, int64_t> progress;  // Bytes loaded and bytes in all (0 when unknown).
    Signal<> complete;
    Signal<IoError> ioError;

private:
    class Exchange;

    Ptr<HttpExchange> exchange;
    std::string _body;
};

}  // namespace platform
