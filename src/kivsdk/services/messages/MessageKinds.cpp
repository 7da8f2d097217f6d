#include "kivsdk/services/messages/MessageKinds.h"

#include "kivsdk/Kiv.h"
#include "kivsdk/anes/KivANEManager.h"
#include "kivsdk/anes/interfaces/IGoogleCloudStorageUpload.h"
#include "kivsdk/services/FacebookService.h"
#include "kivsdk/services/Identifiers.h"
#include "kivsdk/services/Records.h"
#include "kivsdk/services/UserService.h"
#include "kivsdk/utils/KivLogger.h"
#include "platform/core/Text.h"

namespace kivsdk {

namespace {

constexpr auto PICTURE_CONTENT_TYPE = "image/jpg";

template <class Kind>
Ptr<Kind> makeForSending(const Ptr<KivChat>& chat, Json content) {
    const auto message = make<Kind>();
    message->prepareForSending(chat, std::move(content));
    return message;
}

bool isYoutubeRecord(const Json& record) {
    const Json video = parseJson(toText(member(record, "data"))).value_or(Json());
    return truthy(member(video, "yt")) || truthy(member(video, "isYoutube")) || member(video, "provider") == "youtube";
}

}  // namespace

const ModelType KivTextMessage::MODEL_TYPE = ModelType::of<KivTextMessage, KivMessage>("KivTextMessage");
const ModelType KivStickerMessage::MODEL_TYPE = ModelType::of<KivStickerMessage, KivMessage>("KivStickerMessage");
const ModelType KivImageMessage::MODEL_TYPE = ModelType::of<KivImageMessage, KivDataMessage>("KivImageMessage");
const ModelType KivVideoMessage::MODEL_TYPE = ModelType::of<KivVideoMessage, KivDataMessage>("KivVideoMessage");
const ModelType KivAudioMessage::MODEL_TYPE = ModelType::of<KivAudioMessage, KivDataMessage>("KivAudioMessage");
const ModelType KivYoutubeMessage::MODEL_TYPE = ModelType::of<KivYoutubeMessage, KivMessage>("KivYoutubeMessage");
const ModelType KivMusicMessage::MODEL_TYPE = ModelType::of<KivMusicMessage, KivMessage>("KivMusicMessage");
const ModelType KivEventMessage::MODEL_TYPE = ModelType::of<KivEventMessage, KivMessage>("KivEventMessage");

const ModelType* messageKindOf(const Json& record) {
    static const std::map<std::string, const ModelType*> kinds = {
        {KivMessage::MESSAGE_TYPE_TEXT, &KivTextMessage::MODEL_TYPE},
        {KivMessage::MESSAGE_TYPE_STICKER, &KivStickerMessage::MODEL_TYPE},
        {"sticker", &KivStickerMessage::MODEL_TYPE},
        {KivMessage::MESSAGE_TYPE_IMAGE, &KivImageMessage::MODEL_TYPE},
        {KivMessage::MESSAGE_TYPE_VIDEO, &KivVideoMessage::MODEL_TYPE},
        {KivMessage::MESSAGE_TYPE_AUDIO, &KivAudioMessage::MODEL_TYPE},
        {KivMessage::MESSAGE_TYPE_CHAT_EVENT, &KivEventMessage::MODEL_TYPE},
        {KivMessage::MESSAGE_TYPE_SHARED_SONG, &KivMusicMessage::MODEL_TYPE},
    };
    const std::string type = toText(member(record, "type"));
    if (type == KivMessage::MESSAGE_TYPE_VIDEO && isYoutubeRecord(record)) return &KivYoutubeMessage::MODEL_TYPE;
    if (kinds.contains(type)) return kinds.at(type);
    KivLogger::error("Message is not of a recognized type.", type);
    return nullptr;
}

Ptr<KivTextMessage> KivTextMessage::createForSending(const Ptr<KivChat>& chat, const std::string& text) {
    return makeForSending<KivTextMessage>(chat, text);
}

Ptr<KivStickerMessage> KivStickerMessage::createForSending(const Ptr<KivChat>& chat, const std::string& stickerID,
                                                           double stickerWidth, double stickerHeight) {
    return makeForSending<KivStickerMessage>(chat,
                                             {{"id", stickerID}, {"width", stickerWidth}, {"height", stickerHeight}});
}

Ptr<KivImageMessage> KivImageMessage::createForSending(const Ptr<KivChat>& chat, const std::string& localURL, int width,
                                                       int height, const std::string& provider) {
    const auto uploader = Kiv::anes().googleCloudStorageUploadManager();
    if (!uploader) throw std::logic_error("an image message needs the cloud-upload port");
    const Point size = uploader->getImageSize(maxWidth, maxHeight, width, height);
    Json content = {{"width", size.x}, {"height", size.y}};
    if (!provider.empty()) content["provider"] = provider;

    const auto message = makeForSending<KivImageMessage>(chat, content);
    message->prepareUpload(localURL, {{"contentType", PICTURE_CONTENT_TYPE}, {"contentMeta", stringify(content)}});
    return message;
}

Ptr<KivVideoMessage> KivVideoMessage::createForSending(const Ptr<KivChat>& chat, int previewWidth, int previewHeight,
                                                       const std::string& localURL,
                                                       const std::string& previewLocalURL) {
    const Json preview = {{"width", previewWidth}, {"height", previewHeight}};
    const auto message = makeForSending<KivVideoMessage>(chat, {{"preview", preview}});
    message->_previewLocalURL = previewLocalURL;
    message->prepareUpload(
        localURL, {{"contentType", "video/mp4"}, {"previewType", PICTURE_CONTENT_TYPE}, {"previewMeta", preview}});
    return message;
}

Ptr<KivAudioMessage> KivAudioMessage::createForSending(const Ptr<KivChat>& chat, const std::string& localURL,
                                                       int lengthMS) {
    const Json content = {{"lengthMS", lengthMS}};
    const auto message = makeForSending<KivAudioMessage>(chat, content);
    message->prepareUpload(localURL, {{"contentType", CONTENT_TYPE}, {"contentMeta", content}});
    return message;
}

Ptr<KivYoutubeMessage> KivYoutubeMessage::createForSending(const Ptr<KivChat>& chat, const std::string& videoId,
                                                           const std::string& previewURL) {
    return makeForSending<KivYoutubeMessage>(
        chat, {{"pid", videoId}, {"preview", {{"url", previewURL}}}, {"provider", "youtube"}});
}

std::string KivYoutubeMessage::videoId() const {
    for (const auto key : {"id", "url"}) {
        if (truthy(getData(key))) return textOf(key);
    }
    return textOf("pid");
}

std::string KivYoutubeMessage::thumbURL() const {
    return truthy(getData("thumbUrl")) ? textOf("thumbUrl") : toText(member(getData("preview"), "url"));
}

Ptr<KivMusicMessage> KivMusicMessage::createForSending(const Ptr<KivChat>& chat, const Json& song,
                                                       const std::string& messageText) {
    Json content = {{"song", song}};
    if (!messageText.empty()) content["message"] = messageText;
    return makeForSending<KivMusicMessage>(chat, content);
}

std::string KivMusicMessage::ofSong(std::string_view key) const {
    return toText(member(hasMember(_data, "song") ? getData("song") : _data, key));
}

Ptr<KivEventMessage> KivEventMessage::createForSending(const Ptr<KivChat>& chat, const std::string& eventType) {
    return makeForSending<KivEventMessage>(chat, eventType);
}

std::vector<std::string> KivEventMessage::usersNames() {
    std::vector<std::string> names;
    const auto userIds = records::textsOf(getData("userIds"));
    for (const auto& user : Kiv::userService().getCachedUsers()) {
        if (user->profile() && records::contains(userIds, user->id())) names.push_back(user->profile()->displayName());
    }
    for (const auto& identifier : records::textsOf(getData("pendingIdentifiers"))) {
        if (auto name = nameOfInvited(identifier)) names.push_back(std::move(*name));
    }
    return names;
}

std::optional<std::string> KivEventMessage::nameOfInvited(const std::string& identifier) {
    const auto facebookId = identifiers::valueOf(identifier, identifiers::FACEBOOK_ID);
    if (!facebookId) {
        return text::replaceFirst(text::replaceFirst(identifier, identifiers::PHONE_NUMBER, ""), identifiers::EMAIL,
                                  "");
    }
    FacebookService& facebook = Kiv::facebookService();
    if (const auto profile = facebook.getCachedFacebookProfile(*facebookId)) return profile->displayName();

    // Readers ask again when they hear `updated`, so a lookup that brought nothing must stay silent.
    facebook.getFacebookProfile(*facebookId).onSuccess(this, [this, id = *facebookId] {
        if (Kiv::facebookService().getCachedFacebookProfile(id)) dispatchUpdated();
    });
    return std::nullopt;
}

}  // namespace kivsdk
