#pragma once

#include "kivsdk/services/messages/KivDataMessage.h"

namespace kivsdk {

// The kinds of chat message. Each is a set of readers over the content, and a factory that makes one for sending.

// The kind that a message record calls for; null, with an error logged, for an unknown type.
const ModelType* messageKindOf(const Json& record);

class KivTextMessage : public KivMessage {
public:
    explicit KivTextMessage(std::string id = {}) : KivMessage(std::move(id), MESSAGE_TYPE_TEXT) {}
    static const ModelType MODEL_TYPE;
    static Ptr<KivTextMessage> createForSending(const Ptr<KivChat>& chat, const std::string& text);

    std::string text() const { return toText(_data); }
    bool dataIsPlainText() const override { return true; }
};

class KivStickerMessage : public KivMessage {
public:
    explicit KivStickerMessage(std::string id = {}) : KivMessage(std::move(id), MESSAGE_TYPE_STICKER) {}
    static const ModelType MODEL_TYPE;
    static Ptr<KivStickerMessage> createForSending(const Ptr<KivChat>& chat, const std::string& stickerID,
                                                   double stickerWidth, double stickerHeight);

    std::string stickerID() const { return textOf("id"); }
    double stickerWidth() const { return numberOf("width"); }
    double stickerHeight() const { return numberOf("height"); }
};

class KivImageMessage : public KivDataMessage {
public:
    // The bounds of an uploaded picture; -1 is none.
    static inline int maxWidth = -1;
    static inline int maxHeight = -1;

    explicit KivImageMessage(std::string id = {}) : KivDataMessage(std::move(id), MESSAGE_TYPE_IMAGE) {}
    static const ModelType MODEL_TYPE;
    // Throws without the cloud-upload port, which tells the size that the picture will have.
    static Ptr<KivImageMessage> createForSending(const Ptr<KivChat>& chat, const std::string& localURL, int width,
                                                 int height, const std::string& provider = {});

    double width() const { return numberOf("width"); }
    double height() const { return numberOf("height"); }
    std::string provider() const { return textOf("provider"); }
};

class KivVideoMessage : public KivDataMessage {
public:
    // The longest video that is uploaded; -1 is no bound.
    static inline double maxDuration = -1;

    explicit KivVideoMessage(std::string id = {}) : KivDataMessage(std::move(id), MESSAGE_TYPE_VIDEO) {}
    static const ModelType MODEL_TYPE;
    static Ptr<KivVideoMessage> createForSending(const Ptr<KivChat>& chat, int previewWidth, int previewHeight,
                                                 const std::string& localURL, const std::string& previewLocalURL);

    const std::string& previewLocalURL() const { return _previewLocalURL; }
    std::string previewURL() const { return toText(member(getData("preview"), "url")); }
    int previewWidth() const { return toInt(member(getData("preview"), "width")); }
    int previewHeight() const { return toInt(member(getData("preview"), "height")); }
    bool isYoutube() const { return getData("isYoutube") == "true"; }
};

class KivAudioMessage : public KivDataMessage {
public:
    static constexpr auto CONTENT_TYPE = "audio/wav";

    explicit KivAudioMessage(std::string id = {}) : KivDataMessage(std::move(id), MESSAGE_TYPE_AUDIO) {}
    static const ModelType MODEL_TYPE;
    static Ptr<KivAudioMessage> createForSending(const Ptr<KivChat>& chat, const std::string& localURL, int lengthMS);

    int lengthMS() const { return toInt(getData("lengthMS")); }
};

class KivYoutubeMessage : public KivMessage {
public:
    explicit KivYoutubeMessage(std::string id = {}) : KivMessage(std::move(id), MESSAGE_TYPE_VIDEO) {}
    static const ModelType MODEL_TYPE;
    static Ptr<KivYoutubeMessage> createForSending(const Ptr<KivChat>& chat, const std::string& videoId,
                                                   const std::string& previewURL);

    std::string videoId() const;
    std::string thumbURL() const;
};

class KivMusicMessage : public KivMessage {
public:
    explicit KivMusicMessage(std::string id = {}) : KivMessage(std::move(id), MESSAGE_TYPE_SHARED_SONG) {}
    static const ModelType MODEL_TYPE;
    static Ptr<KivMusicMessage> createForSending(const Ptr<KivChat>& chat, const Json& song,
                                                 const std::string& messageText = {});

    std::string songUrl() const { return ofSong("songUrl"); }
    std::string thumbUrl() const { return ofSong("picture"); }
    std::string songTitle() const { return ofSong("title"); }
    std::string songArtist() const { return ofSong("artist"); }
    std::string iTunesUrl() const { return ofSong("itunes_url"); }
    std::string songTessivoId() const { return ofSong("tessivo_id"); }
    std::string messageTessivo() const { return textOf("message"); }

private:
    std::string ofSong(std::string_view key) const;
};

// Something that happened in the chat. One made for sending holds just its event type, until the backend's record
// brings the object.
class KivEventMessage : public KivMessage {
public:
    static constexpr auto EVENT_TYPE_LEAVE_GROUP = "LEAVE_GROUP";
    static constexpr auto EVENT_TYPE_JOIN_GROUP = "JOIN_GROUP";
    static constexpr auto EVENT_TYPE_UPDATE_GROUP_TOPIC = "UPDATE_GROUP_TOPIC";
    static constexpr auto EVENT_TYPE_ACCEPT_REQUEST = "ACCEPT_REQUEST";

    explicit KivEventMessage(std::string id = {}) : KivMessage(std::move(id), MESSAGE_TYPE_CHAT_EVENT) {}
    static const ModelType MODEL_TYPE;
    static Ptr<KivEventMessage> createForSending(const Ptr<KivChat>& chat, const std::string& eventType);

    std::string eventType() const { return _data.is_string() ? toText(_data) : textOf("type"); }
    std::string topic() const { return textOf("topic"); }
    // The other people concerned. A Facebook profile that is not cached is left out and fetched; `updated` tells when
    // to ask again.
    std::vector<std::string> usersNames();

private:
    std::optional<std::string> nameOfInvited(const std::string& identifier);
};

}  // namespace kivsdk
