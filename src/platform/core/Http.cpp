/*
 * Encodes form variables, shapes requests for the transport and turns its reports into an
 * `HttpStream`'s signals. Each `load` creates an `Exchange` that the stream owns and that refers
 * back weakly. Reports pass only while that exchange is the stream's current one, so a replaced or
 * closed request falls silent.
 */
#include "platform/core/Http.h"

#include "platform/core/EventLoop.h"
#include "platform/core/Text.h"

namespace platform {

namespace {

HttpMessage toMessage(const HttpRequest& request) {
    std::string form = encodeForm(request.variables);
    if (request.method != "GET") return {request.method, request.url, std::move(form)};
    if (form.empty()) return {request.method, request.url, {}};
    // Extends a query that is already there: "/a?x=1" with y=2 becomes "/a?x=1&y=2".
    return {request.method, request.url + (text::contains(request.url, "?") ? "&" : "?") + form, {}};
}

std::string decodeFormText(std::string_view encoded) {
    // Plus signs go first, so that an encoded one survives: "a+b%2Bc" becomes "a b+c".
    return text::percentDecode(text::replaceAll(encoded, "+", " "));
}

}  // namespace

std::string encodeForm(const FormVariables& variables) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : variables)
        pairs.push_back(text::percentEncode(name) + "=" + text::percentEncode(value));
    return text::join(pairs, "&");
}

FormVariables decodeForm(std::string_view encoded) {
    FormVariables variables;
    for (const std::string& pair : text::split(encoded, "&")) {
        if (pair.empty()) continue;
        const size_t equals = pair.find('=');
        // Splits at the first equals sign, so "a=b=c" gives "a" and "b=c". A pair without one
        // becomes a name with an empty value.
        variables.emplace_back(decodeFormText(pair.substr(0, equals)),
                               equals == pair.npos ? "" : decodeFormText(pair.substr(equals + 1)));
    }
    return variables;
}

// Passes a transport's reports to the stream, for as long as it is the stream's current request.
class HttpStream::Exchange : public HttpExchange {
public:
    explicit Exchange(Weak<HttpStream> stream) : owner(std::move(stream)) {}

    void receiveStatus(int status) override {
        if (const auto stream = listener()) stream->status.dispatch(status);
    }

    void receiveBytes(std::string_view bytes, int64_t total) override {
        // Appended before the dispatch, so `body()` already holds these bytes when listeners run.
        if (const auto stream = listener()) stream->progress.dispatch(std::ssize(stream->_body.append(bytes)), total);
    }

    void finish() override {
        if (const auto stream = end()) stream->complete.dispatch();
    }

    void fail(const IoError& error) override {
        if (const auto stream = end()) stream->ioError.dispatch(error);
    }

private:
    Ptr<HttpStream> listener() const {
        const auto stream = owner.lock();
        // The strong pointer keeps the stream alive while its listeners run, even if one of them
        // drops the last other reference.
        return stream && stream->exchange.get() == this ? stream : nullptr;
    }

    Ptr<HttpStream> end() const {
        const auto stream = listener();
        // Closed before the final signal, so that a listener can start a new `load` without having
        // it closed afterwards.
        if (stream) stream->close();
        return stream;
    }

    Weak<HttpStream> owner;
};

void HttpStream::load(const HttpRequest& request) {
    _body.clear();
    // Replacing the old exchange is what abandons the request before.
    exchange = std::make_shared<Exchange>(shared(this));
    if (request.url.starts_with("http://") || request.url.starts_with("https://")) {
        loop().transport().send(toMessage(request), exchange);
        return;
    }
    // If `load` or `close` is called before the next frame, this exchange is no longer current and
    // the error is not reported.
    loop().nextFrame({this, [refused = exchange] { refused->fail({.message = "Not an http or https address"}); }});
}

void HttpStream::close() {
    exchange.reset();
}

}  // namespace platform
