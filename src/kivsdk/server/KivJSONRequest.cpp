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
    : KivURLRequest(url, KivUtils::objectToURLVariables(data), method, timeout), loggedData(redaction::ofData(data)) {}

void KivJSONRequest::logSend() const {
    KivLogger::info(SEND_TITLE, loggedUrl(), loggedData);
}

void KivJSONRequest::onAnswer(const std::string& text) {
    settle(envelope::parse(text));
}

}  // namespace kivsdk
