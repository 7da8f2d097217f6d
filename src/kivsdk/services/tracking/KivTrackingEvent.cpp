/*
 * Registers the model type without mapped fields, so `trackedInThisRun` is not part of it.
 */
#include "kivsdk/services/tracking/KivTrackingEvent.h"

namespace kivsdk {

const ModelType KivTrackingEvent::MODEL_TYPE = ModelType::of<KivTrackingEvent>("KivTrackingEvent");

KivTrackingEvent::KivTrackingEvent(std::string id) : KivModel(std::move(id)) {}

}  // namespace kivsdk
