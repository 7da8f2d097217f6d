/*
 * Uploads the file of a message in two stages: the backend names the targets, then the
 * cloud-upload port sends the file there and reports back with codes. A FileUpload joins a file to
 * its target and to a future, and its listener turns the port's codes into progress, success or
 * failure. Pictures and audio take one upload. A video takes two in a row, and the result is that
 * of the video, not of its preview.
 */
#include "kivsdk/services/messages/MessageUpload.h"

#include "kivsdk/Kiv.h"
#include "kivsdk/anes/KivANEManager.h"
#include "kivsdk/anes/interfaces/IGoogleCloudStorageUpload.h"
#include "kivsdk/constants/KivSdkErrors.h"
#include "kivsdk/server/KivSDKRequest.h"
#include "kivsdk/services/messages/MessageKinds.h"
#include "kivsdk/services/models/KivChat.h"
#include "kivsdk/utils/KivLogger.h"

namespace kivsdk {

namespace {

using Uploader = IGoogleCloudStorageUpload;

// One file on its way to the place that the backend has named for it.
struct FileUpload {
    std::string url() const { return toText(member(target, "uploadUrl")); }
    std::string fields() const { return toText(member(target, "uploadFields")); }
    Uploader::Progress listener() const {
        // The listener holds a copy of the upload, because the port can report after the starting
        // function has returned. This relies on copies of `done` sharing one outcome, as the
        // caller waits on another copy.
        return {unowned, [upload = *this](const std::string& code, const Json& value) { upload.hear(code, value); }};
    }
    void hear(const std::string& code, const Json& value) const;
    void finish(const Json& doneText) const;

    const char* role;
    std::string localURL;
    Json target;
    Callback<double> onProgress;
    TriggerFuture<Json> done;
};

// Progress leaves the future open, while the other codes handled here settle it. Any further code
// is ignored.
void FileUpload::hear(const std::string& code, const Json& value) const {
    if (code == Uploader::FILE_UPLOAD_PROGRESS) {
        onProgress(toNumber(value));
    } else if (code == Uploader::FILE_UPLOAD_DONE) {
        finish(value);
    } else if (code == Uploader::FILE_UPLOAD_ERROR) {
        KivLogger::warn("Upload failed", role);
        done.fail();
    } else if (code == Uploader::NOT_SUPPORTED) {
        KivLogger::error("Upload not supported - " + localURL);
        done.fail();
    } else if (code == Uploader::FILE_TOO_BIG) {
        KivLogger::warn("File too big");
        // The code is passed on as the error, so that the caller can tell this case from a plain
        // failure.
        done.fail(Uploader::FILE_TOO_BIG);
    }
}

void FileUpload::finish(const Json& doneText) const {
    // Text that cannot be parsed becomes a null value, which has no "success" and so ends as a
    // failure without a specific error. An outcome with "success" false and an "error" text fails
    // with that text.
    const Json outcome = parseJson(toText(doneText)).value_or(Json());
    if (member(outcome, "success") == true) return done.complete(outcome);
    const auto error = toOptionalText(member(outcome, "error"));
    done.fail(error ? Error(*error) : Error());
}

Future<Json> uploadVideo(const Ptr<Uploader>& uploader, const FileUpload& preview, const FileUpload& video) {
    uploader->uploadImageToServer(preview.localURL, preview.url(), preview.fields(), -1, -1, preview.listener());
    // The video starts only once the preview is done. It is captured by value because this step
    // runs after uploadFiles has returned.
    return preview.done.chain(uploader, [uploader, video]() -> Future<Json> {
        uploader->uploadVideoToServer(video.localURL, video.url(), video.fields(), KivVideoMessage::maxDuration,
                                      video.listener());
        return video.done;
    });
}

Future<Json> uploadFiles(const Ptr<Uploader>& uploader, const KivDataMessage& message, const Json& targets,
                         const Callback<double>& onProgress) {
    const FileUpload file{"Content", message.localURL(), member(targets, "content"), onProgress};
    // Without a target for the content there is nowhere to send the file, so this fails before the
    // port is used.
    if (!file.target.is_object()) return Future<Json>::failed(KivSdkErrors::SERVER_ERROR);

    // The backend's answer decides the route, not the class of the message: a preview target means
    // a video. The preview gets no progress callback, so the fraction reported is that of the
    // video alone.
    if (truthy(member(targets, "preview"))) {
        return uploadVideo(uploader, {"Preview", message._previewLocalURL, targets["preview"]}, file);
    }
    // Audio is known by the content type among the upload fields. Whatever is not audio/wav goes
    // out as a picture, within the bounds set on KivImageMessage.
    if (member(member(file.target, "uploadFields"), "Content-Type") == KivAudioMessage::CONTENT_TYPE) {
        uploader->uploadBinaryFileToServer(file.localURL, file.url(), file.fields(), file.listener());
    } else {
        uploader->uploadImageToServer(file.localURL, file.url(), file.fields(), KivImageMessage::maxWidth,
                                      KivImageMessage::maxHeight, file.listener());
    }
    return file.done;
}

}  // namespace

Future<Json> uploadMessage(const KivChat& chat, const Ptr<KivDataMessage>& message, Callback<double> progressDelegate) {
    const auto uploader = Kiv::anes().googleCloudStorageUploadManager();
    // Checked before the backend is asked, so that no upload is opened that the device cannot
    // carry out.
    if (!uploader) return Future<Json>::failed(Uploader::NOT_SUPPORTED);

    const Callback<double> onProgress(unowned, [message, progressDelegate](double fraction) {
        progressDelegate(fraction);
        message->updateUploadProgress(fraction);
    });
    // The lambda's copy of the message pointer keeps the message alive until the targets arrive
    // and its file paths are read.
    return KivSDKRequest::call(chat.pathOf("message/initUpload"), message->sendData())
        .chain(uploader, [=](const Json& targets) { return uploadFiles(uploader, *message, targets, onProgress); });
}

}  // namespace kivsdk
