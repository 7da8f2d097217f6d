#pragma once

#include "kivsdk/core/KivModel.h"

namespace kivsdk {

// An analytics event, kept in the store until a batch that carries it succeeds. The custom data is its record.
class KivTrackingEvent : public KivModel {
public:
    explicit KivTrackingEvent(std::string id);
    static const ModelType MODEL_TYPE;

    // False for one that the database restored.
    bool trackedInThisRun = false;
};

}  // namespace kivsdk
