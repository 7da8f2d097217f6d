#pragma once

#include <map>

#include "kivsdk/services/SingleService.h"
#include "kivsdk/utils/func/Future.h"

namespace kivsdk {

class RealTimeClient;

// Keeps the client subscribed to the channels that the backend names, and routes each pushed message to the
// services that have registered for its keys.
class RealTimeService : public SingleService<RealTimeService> {
public:
    using Processor = Callback<Json, bool>;  // A record, and whether to announce its changes at once.
    using Deleter = Callback<std::string>;   // An id.
    using Deleters = std::map<std::string, Deleter>;

    RealTimeService() : SingleService("RealTimeService should only be accessed by the sdk") {}
    void init() override;

    bool enabled() const { return _enabled; }
    // Switching on subscribes again, asking the backend for channels if need be.
    void setEnabled(bool enabled);
    bool isRunning() const { return running; }

    void registerProcessor(const std::string& key, Processor processor) { processors[key] = std::move(processor); }
    void unregisterProcessor(const std::string& key) { processors.erase(key); }
    void registerDeleter(const std::string& key, Deleter deleter) { deleters[key] = std::move(deleter); }
    void unregisterDeleter(const std::string& key) { deleters.erase(key); }

    // Applies channel settings: "subscribeKey" and "channelNames". With neither, it unsubscribes.
    void init(const Json& channel);
    // Asks the backend for channel settings and applies them.
    Future<> getRealTimeToken();
    // `data[field]` maps types to lists of ids: calls the handler of each type with each of its ids.
    static void manageField(const Json& data, std::string_view field, const Deleters& handlers);

private:
    bool takeSubscribeKey(const Json& channel);
    bool takeChannelNames(const Json& channel);
    void disable();
    void route(const Json& message);

    bool _enabled = true;
    bool running = false;
    Json rawChannelData;
    std::string subscribeKey;
    std::vector<std::string> channelNames;
    Ptr<RealTimeClient> client;
    std::map<std::string, Processor> processors;
    Deleters deleters;
};

}  // namespace kivsdk
