#pragma once

#include "kivsdk/services/SingleService.h"
#include "kivsdk/utils/func/Future.h"
#include "platform/core/Timer.h"

namespace kivsdk {

// Tells the client about its world once the player is known: users, contacts, groups, the family's apps and the
// realtime channels. It can refresh all that at an interval.
class ClientService : public SingleService<ClientService> {
public:
    static constexpr Millis DEFAULT_REFRESH_RATE = 15s;

    ClientService();
    void init() override;

    // Succeeds with the answer, or with null when nobody is logged in by then. An empty push token is none.
    Future<Json> clientInit(std::vector<std::string> fields, const std::string& pushToken = {});
    // The server's time, in seconds since 1970.
    Future<double> serverTime() const;

    // Enabling does not start the timer: the next answer does.
    void setClientRefresh(bool enabled, Millis delay = DEFAULT_REFRESH_RATE);
    void setClientRefreshRate(Millis delay = DEFAULT_REFRESH_RATE);
    // Takes the "refreshRate" of an answer, if it has one.
    void processRefreshRate(const Json& answer);
    // The moment from which the next refresh asks for changes.
    void setUpdateTime(std::string time) { updateTime = std::move(time); }
    // Refreshes now, and counts the interval from the answer.
    void refresh();

private:
    Future<> sendRefresh();
    void resumeRefreshing();
    // With `wipeOut`, each list that the answer has is complete, and the models that it lacks are removed.
    Json processAnswer(const Json& answer, bool wipeOut);

    std::string updateTime;
    bool refreshEnabled = false;
    Timer refreshTimer{DEFAULT_REFRESH_RATE};
    const int timezoneOffset;  // UTC minus local time, in minutes.
};

}  // namespace kivsdk
