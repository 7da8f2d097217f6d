#include "kivsdk/services/messages/KivDataMessage.h"

namespace kivsdk {

const ModelType KivDataMessage::MODEL_TYPE = ModelType::of<KivDataMessage, KivMessage>("KivDataMessage");

void KivDataMessage::setMessageData(const Json& data) {
    changeProperty(&KivModel::_data, data);
}

void KivDataMessage::updateUploadProgress(double progress) {
    _progress = progress;
    uploadProgress.dispatch(progress);
}

void KivDataMessage::prepareUpload(std::string localURL, Json sendData) {
    _localURL = std::move(localURL);
    _sendData = std::move(sendData);
    _progress = 0;
}

}  // namespace kivsdk
