/*
 * Forwards session, Graph and dialog requests to the Facebook extension. Simple questions are
 * answered by the call itself; the others go through ask(), which files the callback in `waiting`
 * under a fresh ticket. The extension later reports that ticket as a status code, and onStatus
 * takes the callback out and runs it with the parsed answer. Session requests add a step that
 * turns the JSON into a SessionAnswer.
 */
#include "nativeExtensions/Facebook.h"

#include "platform/core/EventLoop.h"

namespace nativeExtensions {

template <class... Args>
void Facebook::ask(const std::string& name, Callback<Json> callback, const Args&... args) {
    // The counter rises before use, so the first ticket is "ANSWER_1" and no two pending requests
    // share one.
    const auto ticket = "ANSWER_" + std::to_string(++ticketsIssued);
    // Filed before the call, because an answer that arrives while the call still runs must find
    // its callback.
    waiting.emplace(ticket, std::move(callback));
    call(name, ticket, args...);
    // Without an extension nobody would ever answer.
    if (!available()) loop().nextFrame({this, [this, ticket] { onStatus(ticket, ""); }});
}

void Facebook::askForSession(const std::string& name, const Permissions& permissions,
                             Callback<SessionAnswer> callback) {
    // Holds its own copy of the callback, since the answer comes after this method has returned.
    const auto translate = [callback](const Json& answer) {
        callback({.success = truthy(member(answer, "success")),
                  .cancelled = truthy(member(answer, "cancelled")),
                  .error = toText(member(answer, "error"))});
    };
    ask(name, {this, translate}, permissions);
}

void Facebook::onStatus(const std::string& code, const std::string& level) {
    // Taking the entry out first means that a ticket is answered once, and that the callback may
    // start new requests while it runs. A code that is not a waiting ticket is ignored, and text
    // that does not parse becomes null.
    if (const auto entry = waiting.extract(code)) entry.mapped()(parseJson(level).value_or(Json()));
}

bool Facebook::isSupported() const {
    return truthy(call("isSupported"));
}

void Facebook::setLogging(bool enabled) {
    call("setLogging", enabled);
}

void Facebook::initialize(const std::string& appId, bool legacyMode) {
    call("init", appId, legacyMode);
}

void Facebook::setUsingGpuDisplayList(bool value) {
    call("setUsingGpuDisplayList", value);
}

void Facebook::activateApp() {
    call("activateApp");
}

bool Facebook::isSessionOpen() const {
    return truthy(call("isSessionOpen"));
}

void Facebook::openSessionWithReadPermissions(const Permissions& permissions, Callback<SessionAnswer> callback) {
    askForSession("openSessionWithReadPermissions", permissions, std::move(callback));
}

void Facebook::openSessionWithPublishPermissions(const Permissions& permissions, Callback<SessionAnswer> callback) {
    askForSession("openSessionWithPublishPermissions", permissions, std::move(callback));
}

void Facebook::reauthorizeSessionWithReadPermissions(const Permissions& permissions, Callback<SessionAnswer> callback) {
    askForSession("reauthorizeSessionWithReadPermissions", permissions, std::move(callback));
}

void Facebook::closeSessionAndClearTokenInformation() {
    call("closeSessionAndClearTokenInformation");
}

// Read from the extension each time; no token is kept here that could go stale after a session
// closes.
std::string Facebook::accessToken() const {
    return toText(call("getAccessToken"));
}

double Facebook::expirationTimestamp() const {
    return toNumber(call("getExpirationTimestamp"));
}

void Facebook::requestWithGraphPath(const std::string& path, const Json& parameters, const std::string& method,
                                    Callback<Json> callback) {
    ask("requestWithGraphPath", std::move(callback), path, asObject(parameters), method);
}

void Facebook::dialog(const std::string& name, const Json& parameters, Callback<Json> callback) {
    ask("dialog", std::move(callback), name, asObject(parameters));
}

bool Facebook::canPresentMessageDialog() const {
    return truthy(call("canPresentMessageDialog"));
}

void Facebook::presentMessageDialog(const Link& link, Callback<Json> callback) {
    // The link is spread into five texts after the ticket. The extension gets them by position, so
    // their order matters, and an empty field still takes its place.
    ask("presentMessageDialog", std::move(callback), link.url, link.name, link.caption, link.description,
        link.pictureUrl);
}

}  // namespace nativeExtensions
