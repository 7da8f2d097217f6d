#pragma once

#include "logic/Prelude.h"
#include "platform/core/Json.h"

namespace logic {

// A named analytics event and its properties.
struct TrackingEvent {
    void addProperty(const std::string& key, Json value) { properties[key] = std::move(value); }

    std::string name;
    Json properties = Json::object();
};

// An exchange transaction in the form in which the test environment logs it.
struct ExchangeEvent : TrackingEvent {
    ExchangeEvent(Json transaction, Json inFlows, Json outFlows, Json data) : TrackingEvent{"exchange_event"} {
        addProperty("transaction", std::move(transaction));
        addProperty("inFlows", std::move(inFlows));
        addProperty("outFlows", std::move(outFlows));
        addProperty("data", std::move(data));
    }
};

}  // namespace logic
