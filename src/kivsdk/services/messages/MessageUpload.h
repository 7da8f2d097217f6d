#pragma once

#include "kivsdk/services/messages/KivDataMessage.h"
#include "kivsdk/utils/func/Future.h"

namespace kivsdk {

// Asks the backend where to put the file of a message, and uploads it there through the cloud-upload port: a video's
// preview first. Succeeds with the port's done object, which holds the stored "message" record. Whatever goes wrong
// ends in a failure, since later sends wait for this one.
Future<Json> uploadMessage(const KivChat& chat, const Ptr<KivDataMessage>& message, Callback<double> progressDelegate);

}  // namespace kivsdk
