#pragma once

#include "kivsdk/services/models/KivChat.h"

namespace kivsdk {

// The two sources of a chat's history. A page lists its messages newest first.
namespace messagePages {

struct StoredPage {
    KivChat::Messages messages;
    // Whether it reaches a full page or the chat's first message without a gap, so that the server need not be asked.
    bool complete = false;
};

// The messages up to and including the anchor. Never fails: what cannot be read is an empty, incomplete page.
Future<StoredPage> fromDatabase(const Ptr<KivChat>& chat, const Ptr<KivMessage>& anchor);
// Also applies the rest of the answer to the chat.
Future<KivChat::Messages> fromServer(const Ptr<KivChat>& chat, const Json& query);

}  // namespace messagePages

}  // namespace kivsdk
