/*
 * Builds the shared events as JSON objects and hands each to the tracking service under a fixed
 * name. The login events go through one helper, which adds the install id and the login method. An
 * exchange is put together from its transaction and two lists of flows.
 */
#include "kivsdk/services/tracking/KivStandardEvents.h"

#include "kivsdk/services/TrackingService.h"

namespace kivsdk {

namespace {

Json listOf(const std::vector<ExchangeFlow>& flows) {
    // Starts as an array, so that no flows give an empty list and not null.
    Json list = Json::array();
    for (const auto& flow : flows) list.push_back(flow.toJson());
    return list;
}

}  // namespace

void KivStandardEvents::pageView(const std::string& pageName, const std::string& pageSource) const {
    tracking.trackEvent("pageView", {{"pageName", pageName}, {"pageSource", pageSource}});
}

void KivStandardEvents::exchangeTransaction(const ExchangeTransaction& transaction,
                                            const std::vector<ExchangeFlow>& ins, const std::vector<ExchangeFlow>& outs,
                                            const Json& data) const {
    // The app's data goes in first, so a key of its own named `transaction`, `ins` or `outs` is
    // overwritten below.
    Json event = asObject(data);
    event["transaction"] = transaction.toJson();
    event["ins"] = listOf(ins);
    event["outs"] = listOf(outs);
    tracking.trackEvent("economicTransaction", event);
}

void KivStandardEvents::loginAttempt(const std::string& loginMethod) const {
    trackLogin("loginAttempt", loginMethod, Json::object());
}

void KivStandardEvents::loginSuccess(const std::string& loginMethod, const std::string& userId) const {
    trackLogin("loginSuccess", loginMethod, {{"userId", userId}});
}

void KivStandardEvents::loginError(const std::string& loginMethod, const std::string& loginErrorMessage) const {
    trackLogin("loginError", loginMethod, {{"loginErrorMessage", loginErrorMessage}});
}

void KivStandardEvents::trackLogin(const char* name, const std::string& loginMethod, const Json& details) const {
    Json event = {{"installId", tracking.installId()}, {"loginMethod", loginMethod}};
    event.update(details);
    tracking.trackEvent(name, event);
}

}  // namespace kivsdk
