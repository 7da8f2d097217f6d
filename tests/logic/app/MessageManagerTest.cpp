/*
 * Checks which app MessageManager chooses for a conversation or an invitation, and the address or
 * link it uses. The fixture starts a game, and the tests then switch on one ability of the
 * extensions after another, so each step shows a better choice replacing the previous one. Results
 * are read from the opened addresses, the recorded calls and the link sent for shortening.
 */
#include "logic/managers/app/MessageManager.h"

#include "platform/core/Extension.h"
#include "platform/core/Text.h"
#include "support/logic/Game.h"

namespace test {
namespace {

using logic::MessageManager;

class Messages : public GameTest {
protected:
    Messages() { start(); }

    void inviteAnyFriend() {
        MessageManager::sendMessageToAnyFriend();
        // The invitation waits for the backend to answer with the short link, so time must pass
        // before anything is sent.
        advance(1s);
    }

    // The link that the invitation asked the backend to shorten.
    std::string lastLongLink() const {
        return TestTransport::variable(network->sent("/tracking/link/encode").back(), "url").value_or("");
    }

    RecordingExtension& facebook = device->recorder(extensionId::FACEBOOK);
    RecordingExtension& phone = device->recorder(extensionId::CAPABILITIES);
};

TEST_F(Messages, AConversationOpensInTheBestAppAndNoIdCanChangeItsAddress) {
    MessageManager::sendMessageToAFacebookFriend("12/../3?x");
    phone.answers["canOpenURL"] = true;
    MessageManager::sendMessageToAFacebookFriend("12");
    facebook.answers["canPresentMessageDialog"] = true;
    MessageManager::sendMessageToAFacebookFriend("12");

    // The slash and the question mark of the id are escaped, which keeps it one path segment; dots
    // stay as they are.
    const std::vector<std::string> expected = {settings().facebookMessagePage + "/messages/12%2F..%2F3%3Fx",
                                               "fb://profile/12", "fb-messenger://user-thread/12"};
    EXPECT_EQ(device->openedUrls, expected);
}

TEST_F(Messages, AnInvitationGoesByMessengerElseBySmsAndNeedsItsLink) {
    inviteAnyFriend();
    EXPECT_TRUE(phone.calls("sendWithSms").empty());

    phone.answers["hasSMS"] = true;
    inviteAnyFriend();
    ASSERT_EQ(phone.calls("sendWithSms").size(), 1U);
    EXPECT_TRUE(text::contains(stringify(phone.calls("sendWithSms")[0]), "for you! http"));
    EXPECT_TRUE(lastLongLink().starts_with(settings().landingPage + "/play?&source_userId="));
    EXPECT_TRUE(lastLongLink().ends_with("&source_ref=sms"));

    facebook.answers["canPresentMessageDialog"] = true;
    inviteAnyFriend();
    EXPECT_TRUE(lastLongLink().starts_with(settings().landingPage + "/play?&source_userId="));
    EXPECT_TRUE(lastLongLink().ends_with("&source_ref=fb_messenger"));
    setOnline(false);
    inviteAnyFriend();
    // hasSMS is still true, yet the SMS count stayed at 1 when Messenger became available. Offline
    // there is no link, so neither count grows.
    EXPECT_EQ(facebook.calls("presentMessageDialog").size(), 1U);
    EXPECT_EQ(phone.calls("sendWithSms").size(), 1U);
}

}  // namespace
}  // namespace test
