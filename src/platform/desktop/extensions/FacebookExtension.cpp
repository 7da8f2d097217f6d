#include "platform/desktop/extensions/FacebookExtension.h"

#include "platform/core/Files.h"
#include "platform/core/Host.h"
#include "platform/core/KeyStore.h"
#include "platform/core/Settings.h"

namespace platform {
namespace {

Path sessionFile() {
    return host().folders().storage / "facebookSession";
}

// In the shape of the Graph's own errors.
Json failure(const std::string& type, const std::string& message) {
    return {{"error", {{"type", type}, {"message", message}}}};
}

Json notOnDesktop() {
    return failure("Unavailable", "The desktop has no such dialog.");
}

// What the dialog's page would leave in its final address.
std::string dialogParams(const Json& created) {
    FormVariables params{{"request", toText(member(created, "request"))}};
    for (const auto& recipient : asArray(member(created, "to"))) {
        params.emplace_back("to[" + std::to_string(params.size() - 1) + "]", toText(recipient));
    }
    return encodeForm(params);
}

}  // namespace

void FacebookExtension::init() {
    on("isSupported", [] { return true; });
    on("isSessionOpen", [this] { return !token().empty(); });
    on("getAccessToken", [this] { return token(); });
    on("getExpirationTimestamp", [] { return 0; });  // Local tokens do not expire.
    on("closeSessionAndClearTokenInformation", [this] { setToken(""); });
    for (const char* name : {"openSessionWithReadPermissions", "openSessionWithPublishPermissions"}) {
        on(name, [this](const Json& args) { openSession(textAt(args, 0)); });
    }
    on("reauthorizeSessionWithReadPermissions", [this](const Json& args) { reauthorizeSession(textAt(args, 0)); });
    on("requestWithGraphPath", [this](const Json& args) {
        const auto passOn = [this, ticket = textAt(args, 0)](const Json& result) { answer(ticket, result); };
        requestGraph(textAt(args, 3), textAt(args, 1), element(args, 2), {this, passOn});
    });
    on("dialog", [this](const Json& args) { showDialog(textAt(args, 0), textAt(args, 1), element(args, 2)); });
    on("canPresentMessageDialog", [] { return false; });
    on("presentMessageDialog", [this](const Json& args) { answer(textAt(args, 0), notOnDesktop()); });
}

const std::string& FacebookExtension::token() {
    if (!_token) {
        const auto sealed = files::read(sessionFile());
        _token = sealed ? host().keyStore().unseal(*sealed).value_or("") : "";
    }
    return *_token;
}

void FacebookExtension::setToken(const std::string& value) {
    _token = value;
    const auto error =
        value.empty() ? files::remove(sessionFile()) : files::write(sessionFile(), host().keyStore().seal(value));
    if (error) host().log("[Facebook] Cannot store the session: " + error.message());
}

void FacebookExtension::openSession(const std::string& ticket) {
    const auto keepSession = [this, ticket](const Json& result) {
        const auto issued = toText(member(result, "access_token"));
        if (issued.empty()) return answer(ticket, {{"error", member(member(result, "error"), "message")}});
        setToken(issued);
        answer(ticket, {{"success", true}});
    };
    requestGraph("POST", "local_sign_in", {{"account", accountName}}, {this, keepSession});
}

// A local account grants every permission.
void FacebookExtension::reauthorizeSession(const std::string& ticket) {
    answer(ticket, token().empty() ? Json{{"error", "No session is open."}} : Json{{"success", true}});
}

void FacebookExtension::showDialog(const std::string& ticket, const std::string& name, const Json& parameters) {
    if (name != "apprequests") return answer(ticket, notOnDesktop());
    // There is no list from which to pick the recipients.
    if (!truthy(member(parameters, "to"))) return answer(ticket, {{"cancel", true}});

    const auto conclude = [this, ticket](const Json& result) {
        if (truthy(member(result, "error"))) return answer(ticket, result);
        if (!truthy(member(result, "request"))) return answer(ticket, failure("BadAnswer", "No request was made."));
        answer(ticket, {{"params", dialogParams(result)}});
    };
    requestGraph("POST", "me/apprequests", parameters, {this, conclude});
}

void FacebookExtension::requestGraph(const std::string& method, const std::string& path, const Json& parameters,
                                     Callback<Json> callback) {
    HttpRequest request{settings().graphApi + "/v2.2/" + path, method};
    for (const auto& parameter : asObject(parameters).items()) {
        if (!parameter.value().is_null()) request.variables.emplace_back(parameter.key(), toText(parameter.value()));
    }
    if (!token().empty()) request.variables.emplace_back("access_token", token());

    auto* stream = transfers.emplace_back(make<HttpStream>()).get();
    const auto finish = [this, stream, callback](const Json& result) {
        std::erase(transfers, shared(stream));
        callback(result);
    };
    stream->complete.add(this, [stream, finish] {
        finish(parseJson(stream->body()).value_or(failure("BadAnswer", "The answer is not JSON.")));
    });
    stream->ioError.add(this, [finish](const IoError& error) { finish(failure("NetworkError", error.message)); });
    stream->load(request);
}

void FacebookExtension::answer(const std::string& ticket, const Json& value) {
    report(ticket, stringify(value));
}

}  // namespace platform
