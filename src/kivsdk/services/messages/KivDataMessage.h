#pragma once

#include "kivsdk/services/messages/KivMessage.h"

namespace kivsdk {

// The base of the messages whose content is a file in cloud storage. None of its own fields is stored.
class KivDataMessage : public KivMessage {
public:
    using KivMessage::KivMessage;
    static const ModelType MODEL_TYPE;

    // From 0 to 1; a received file counts as uploaded.
    double progress() const { return _progress; }
    const std::string& localURL() const { return _localURL; }
    // Where the uploaded file is.
    std::string url() const { return textOf("url"); }
    // The form of the upload request; null unless the message was made for sending.
    const Json& sendData() const { return _sendData; }

    void setMessageData(const Json& data);
    void updateUploadProgress(double progress);

    Signal<double> uploadProgress;

    std::string _localURL;
    std::string _previewLocalURL;

protected:
    void prepareUpload(std::string localURL, Json sendData);

private:
    Json _sendData;
    double _progress = 1;
};

}  // namespace kivsdk
