#pragma once

#include "kivsdk/Prelude.h"
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"

namespace kivsdk {

// Names an economic event. A field that is not set travels as null.
struct ExchangeTransaction {
    Json toJson() const;

    std::optional<std::string> name;
    std::optional<std::string> type;
    std::optional<std::string> location;  // Where in the app it took place.
    std::optional<std::string> source;    // What led to it.
    std::optional<std::string> bundleId;
    std::optional<std::string> bundleName;
};

// One thing that goes in or out in an economic event.
struct ExchangeFlow {
    Json toJson() const;

    std::optional<std::string> skuId;
    std::optional<std::string> skuName;
    std::optional<std::string> skuStore;
    double amount = NOT_A_NUMBER;
    std::optional<std::string> resource;
    Json extraFields;  // An app's own, which travel beside the others.
};

}  // namespace kivsdk
