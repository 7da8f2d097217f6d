#include "kivsdk/services/RealTimeService.h"

#include "kivsdk/Kiv.h"
#include "kivsdk/server/KivSDKRequest.h"
#include "kivsdk/services/ClientService.h"
#include "kivsdk/services/LoginService.h"
#include "kivsdk/services/Records.h"
#include "kivsdk/services/realtime/LongPollClient.h"
#include "kivsdk/utils/KivLogger.h"
#include "kivsdk/utils/Redaction.h"
#include "kivsdk/utils/signals/KivSignalQueue.h"

namespace kivsdk {

void RealTimeService::init() {
    LoginService::instance().loggingOut.add(this, [this] {
        disable();
        rawChannelData = nullptr;
    });
}

void RealTimeService::setEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled) {
        disable();
    } else if (rawChannelData.is_null()) {
        getRealTimeToken();
    } else {
        init(rawChannelData);
    }
}

void RealTimeService::init(const Json& channel) {
    if (!hasMember(channel, "subscribeKey") && !hasMember(channel, "channelNames")) return disable();
    const bool keyChanged = takeSubscribeKey(channel);
    const bool namesChanged = takeChannelNames(channel);
    if (running && !keyChanged && !namesChanged) return;

    rawChannelData = channel;
    if (!_enabled) return;
    if (!client) client = make<LongPollClient>(subscribeKey, Callback<Json>(this, &RealTimeService::route));
    client->subscribe(channelNames);
    running = true;
}

// A client serves one key, so a new key ends it.
bool RealTimeService::takeSubscribeKey(const Json& channel) {
    if (!hasMember(channel, "subscribeKey") || toText(channel["subscribeKey"]) == subscribeKey) return false;
    subscribeKey = toText(channel["subscribeKey"]);
    disable();
    client = nullptr;
    return true;
}

bool RealTimeService::takeChannelNames(const Json& channel) {
    if (!hasMember(channel, "channelNames")) return false;
    return records::reconcile(channelNames, records::textsOf(channel["channelNames"]));
}

void RealTimeService::disable() {
    if (client) client->unsubscribe(channelNames);
    running = false;
}

Future<> RealTimeService::getRealTimeToken() {
    return KivSDKRequest::call("/realtime/subscribe").map(this, [this](const Json& answer) {
        if (hasMember(answer, "updateTime")) Kiv::client().setUpdateTime(toText(answer["updateTime"]));
        Kiv::client().processRefreshRate(answer);
        if (hasMember(answer, "channel")) init(answer["channel"]);
    });
}

void RealTimeService::manageField(const Json& data, std::string_view field, const Deleters& handlers) {
    for (const auto& list : asObject(member(data, field)).items()) {
        const auto handler = handlers.find(list.key());
        if (handler == handlers.end()) continue;
        for (const auto& id : records::textsOf(list.value())) handler->second(id);
    }
}

void RealTimeService::route(const Json& message) {
    // With nobody logged in, a push would refill the store that the logout emptied.
    if (!_enabled || !Kiv::me()) return;
    KivLogger::info("RealTime Data", redaction::ofData(message));

    manageField(message, "delete", Deleters(deleters));
    for (const auto& [key, processor] : std::map(processors)) {
        if (hasMember(message, key) && Kiv::me()) processor(message[key], true);
    }
    Kiv::signalQueue().releaseSignalDispatchQueue();
}

}  // namespace kivsdk
