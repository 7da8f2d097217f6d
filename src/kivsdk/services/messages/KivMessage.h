#pragma once

#include "kivsdk/core/KivModel.h"

namespace kivsdk {

class KivApp;
class KivChat;
class KivProfile;

// The base of the chat messages; MessageKinds.h has the kinds. The custom data is the content. The id is the sent
// time, ":" and the sender's id; a message made for sending has none until the backend has taken it.
class KivMessage : public KivModel {
public:
    static constexpr auto TABLE = "table_Message";

    static constexpr auto MESSAGE_TYPE_TEXT = "text";
    static constexpr auto MESSAGE_TYPE_STICKER = "json/sticker";
    static constexpr auto MESSAGE_TYPE_IMAGE = "json/image";
    static constexpr auto MESSAGE_TYPE_VIDEO = "json/video";
    static constexpr auto MESSAGE_TYPE_AUDIO = "json/audio";
    static constexpr auto MESSAGE_TYPE_CHAT_EVENT = "json/chatEvent";
    static constexpr auto MESSAGE_TYPE_SHARED_SONG = "json/sharedSong";

    static constexpr auto MESSAGE_STATUS_CREATED = "created";
    static constexpr auto MESSAGE_STATUS_PENDING = "pending";
    static constexpr auto MESSAGE_STATUS_FAILED = "failed";
    static constexpr auto MESSAGE_STATUS_SUCCESS = "success";
    static constexpr auto MESSAGE_ERROR_TOO_LARGE = "MESSAGE_DATA_TOO_LARGE";

    // Where the next older message is: only on the server, so that a gap may lie between; held here; nowhere.
    static constexpr auto PREV_STATE_ON_SERVER = "PREV_STATE_ON_SERVER";
    static constexpr auto PREV_STATE_IN_DB = "PREV_STATE_IN_DB";
    static constexpr auto PREV_STATE_NULL = "PREV_STATE_NULL";

    explicit KivMessage(std::string id = {}, std::string type = {}) : KivModel(std::move(id)), _type(std::move(type)) {}
    static const ModelType MODEL_TYPE;

    const std::string& type() const { return _type; }
    const Json& appData() const { return _appData; }
    // In seconds since 1970, with a fraction.
    double sentAt() const { return _sentAt; }
    Ptr<KivProfile> sender() const { return _sender; }
    Ptr<KivApp> app() const { return _app; }
    // Empty for a received message whose record had none.
    const std::string& status() const { return _status; }
    Ptr<KivChat> chat() const { return _chat.lock(); }
    // Whether the next older message may be missing here.
    bool mayFollowGap() const { return prevMsgState == PREV_STATE_ON_SERVER; }

    // The sent time exactly as it was received or stamped.
    const std::string& sentAtString() const { return _sentAtStr; }
    void setSentAtString(const std::string& time);
    // Makes it the player's, from this app, created now. Throws when nobody is logged in.
    void setDefaultsForSending();
    // Gives it its chat and content, then `setDefaultsForSending`.
    void prepareForSending(const Ptr<KivChat>& chat, Json content);

    std::string _type;
    Json _appData;
    double _sentAt = -1;
    std::string _sentAtStr;
    Ptr<KivProfile> _sender;
    Ptr<KivApp> _app;
    Weak<KivChat> _chat;
    std::string _status;
    std::string prevMsgState = PREV_STATE_ON_SERVER;
    bool _forwarding = false;

protected:
    // A key of the content: empty, or NaN, when it is missing.
    std::string textOf(std::string_view key) const { return toText(member(_data, key)); }
    double numberOf(std::string_view key) const { return toNumber(member(_data, key)); }
};

}  // namespace kivsdk
