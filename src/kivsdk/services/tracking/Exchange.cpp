/*
 * Turns the parts of an economic event into JSON objects.
 */
#include "kivsdk/services/tracking/Exchange.h"

namespace kivsdk {

Json ExchangeTransaction::toJson() const {
    return {{"name", orNull(name)},     {"type", orNull(type)},         {"location", orNull(location)},
            {"source", orNull(source)}, {"bundleId", orNull(bundleId)}, {"bundleName", orNull(bundleName)}};
}

Json ExchangeFlow::toJson() const {
    Json flow = {{"skuId", orNull(skuId)},
                 {"skuName", orNull(skuName)},
                 {"skuStore", orNull(skuStore)},
                 {"amount", amount},
                 {"resource", orNull(resource)}};
    // Comes after the standard fields, so an extra field with the same key, such as `amount`,
    // replaces the standard value.
    flow.update(asObject(extraFields));
    return flow;
}

}  // namespace kivsdk
