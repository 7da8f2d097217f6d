#include "kivsdk/services/messages/KivMessage.h"

#include "kivsdk/Kiv.h"
#include "kivsdk/services/models/KivApp.h"
#include "kivsdk/services/models/KivChat.h"
#include "kivsdk/services/models/KivMe.h"
#include "platform/core/EventLoop.h"

namespace kivsdk {

const ModelType KivMessage::MODEL_TYPE = ModelType::of<KivMessage>("KivMessage",
                                                                   {
                                                                       {"_type", &KivMessage::_type},
                                                                       {"_appData", &KivMessage::_appData},
                                                                       {"_sentAt", &KivMessage::_sentAt},
                                                                       {"_sentAtStr", &KivMessage::_sentAtStr},
                                                                       {"_sender", &KivMessage::_sender},
                                                                       {"_app", &KivMessage::_app},
                                                                       {"_chat", &KivMessage::_chat},
                                                                       {"_status", &KivMessage::_status},
                                                                       {"prevMsgState", &KivMessage::prevMsgState},
                                                                   },
                                                                   TABLE);

void KivMessage::setSentAtString(const std::string& time) {
    changeProperty(&KivMessage::_sentAtStr, time);
    changeProperty(&KivMessage::_sentAt, textToNumber(time));
}

void KivMessage::setDefaultsForSending() {
    const auto me = Kiv::me();
    if (!me) throw std::logic_error("must be logged in to make a message for sending");
    changeProperty(&KivMessage::_app, Kiv::app());
    changeProperty(&KivMessage::_sender, me->profile());
    changeProperty(&KivMessage::_status, MESSAGE_STATUS_CREATED);
    setSentAtString(numberToText(static_cast<double>(loop().clock().wallTime()) / 1000));
}

void KivMessage::prepareForSending(const Ptr<KivChat>& chat, Json content) {
    changeProperty(&KivMessage::_chat, chat);
    changeProperty(&KivModel::_data, std::move(content));
    setDefaultsForSending();
}

}  // namespace kivsdk
