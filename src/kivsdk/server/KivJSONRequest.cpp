/*
 * Turns an object into form variables, sends them through the base class, and settles with the
 * answer parsed as JSON. The public constructor converts the data once, and the private one splits
 * the result between the base class and the log text, so `logSend` can print it later without
 * needing the data again.
 */
#include "kivsdk/server/KivJSONRequest.h"

#include "kivsdk/server/Envelope.h"
#include "kivsdk/utils/KivLogger.h"
#include "kivsdk/utils/KivUtils.h"
#include "kivsdk/utils/Redaction.h"

namespace kivsdk {

Progressor<Json> KivJSONRequest::call(const std::string& url, const Json& data, const std::string& method,
                                      Millis timeout) {
    const auto request = make<KivJSONRequest>(url, data, method, timeout);
    request->send();
    return Progressor<Json>(request);
}

KivJSONRequest::KivJSONRequest(const std::string& url, const Json& data, const std::string& method, Millis timeout)
    : KivJSONRequest(url, formOf(data), method, timeout) {}

KivJSONRequest::KivJSONRequest(const std::string& url, Form form, const std::string& method, Millis timeout)
    : KivURLRequest(url, std::move(form.variables), method, timeout), loggedData(std::move(form.logged)) {}

// The log shows the texts that the form carries, a saved game among them, without writing them again.
KivJSONRequest::Form KivJSONRequest::formOf(const Json& data) {
    // The variables must still be whole when `ofData` reads them, so they are moved out only in
    // the return.
    FormVariables variables = KivUtils::objectToURLVariables(data);
    std::string logged = redaction::ofData(data, variables);
    return {std::move(variables), std::move(logged)};
}

void KivJSONRequest::logSend() const {
    KivLogger::info(SEND_TITLE, loggedUrl(), loggedData);
}

void KivJSONRequest::onAnswer(const std::string& text) {
    settle(envelope::parse(text));
}

}  // namespace kivsdk
