#pragma once

#include "kivsdk/services/tracking/Exchange.h"

namespace kivsdk {

class TrackingService;

// The events that all apps of the family track alike.
class KivStandardEvents {
public:
    explicit KivStandardEvents(TrackingService& tracking) : tracking(tracking) {}

    void pageView(const std::string& pageName, const std::string& pageSource) const;
    // The keys of `data` travel too.
    void exchangeTransaction(const ExchangeTransaction& transaction, const std::vector<ExchangeFlow>& ins,
                             const std::vector<ExchangeFlow>& outs, const Json& data = {}) const;

    void loginAttempt(const std::string& loginMethod) const;
    void loginSuccess(const std::string& loginMethod, const std::string& userId) const;
    void loginError(const std::string& loginMethod, const std::string& loginErrorMessage) const;

private:
    void trackLogin(const char* name, const std::string& loginMethod, const Json& details) const;

    TrackingService& tracking;
};

}  // namespace kivsdk
