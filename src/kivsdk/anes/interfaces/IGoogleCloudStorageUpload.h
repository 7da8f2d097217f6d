#pragma once

#include "kivsdk/Prelude.h"
#include "platform/core/Callback.h"
#include "platform/core/Geometry.h"
#include "platform/core/Json.h"

namespace kivsdk {

// The port that uploads the files of chat messages. `uploadFields` is the JSON text of the form that the SDK
// backend handed out.
class IGoogleCloudStorageUpload : public Object {
public:
    // One of the codes below and its value.
    using Progress = Callback<std::string, Json>;

    static constexpr auto FILE_UPLOAD_PROGRESS = "FILE_UPLOAD_PROGRESS";  // With the uploaded fraction.
    static constexpr auto FILE_UPLOAD_DONE = "FILE_UPLOAD_DONE";          // With a JSON text: "success" or "error".
    static constexpr auto FILE_UPLOAD_ERROR = "FILE_UPLOAD_ERROR";
    static constexpr auto NOT_SUPPORTED = "NOT_SUPPORTED";
    static constexpr auto FILE_TOO_BIG = "FILE_TOO_BIG";

    // Scaled to fit the bounds; bounds of -1 keep the picture's own size.
    virtual void uploadImageToServer(const std::string& localURL, const std::string& uploadUrl,
                                     const std::string& uploadFields, int maxWidth, int maxHeight,
                                     Progress progress) = 0;
    virtual void uploadVideoToServer(const std::string& localURL, const std::string& uploadUrl,
                                     const std::string& uploadFields, double maxDuration, Progress progress) = 0;
    virtual void uploadBinaryFileToServer(const std::string& localURL, const std::string& uploadUrl,
                                          const std::string& uploadFields, Progress progress) = 0;
    // The size of a picture that is scaled to fit the bounds.
    virtual Point getImageSize(int maxWidth, int maxHeight, int width, int height) = 0;
};

}  // namespace kivsdk
