// Logins and the account's settings, against scripted answers.
#include <gmock/gmock.h>

#include "kivsdk/services/AccountService.h"
#include "kivsdk/services/LoginService.h"
#include "kivsdk/services/models/KivEditableProfile.h"
#include "kivsdk/utils/KivPasswordUtil.h"
#include "support/kivsdk/TestSdk.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct LoginTest : testing::Test, TestSdk {
    void SetUp() override {
        anes->setSingleSignOn(singleSignOn);
        // Unscripted requests are answered with an empty object, so they succeed as transfers but
        // bring no data. Tests below use this to play a server that answers without a user.
        network->server = [](const HttpMessage&) { return Answer{"{}"}; };
        configure();
    }
    LoginService& login() const { return Kiv::loginService(); }

    const Ptr<FakeSingleSignOn> singleSignOn = make<FakeSingleSignOn>();
};

TEST_F(LoginTest, AFacebookStepThatFailsIsTrackedAndSendsNothing) {
    // The rows follow the steps of the login: the dialog is cancelled, the dialog is refused, and
    // then the user it names is compared with the expected "42". User "43" is the wrong account,
    // while a null user counts as a Facebook error.
    const struct {
        bool cancels;
        std::string refusal;
        Json user;
        std::string code;
    } cases[] = {
        {true, "", {}, "CANCELLED_BY_USER"},
        {false, "APPLICATION_TURNED_OFF", {}, "CANCELLED_BY_SYSTEM"},
        {false, "anything else", {}, "FACEBOOK_ERROR"},
        {false, "", {{"id", "43"}}, "NOT_EXPECTED_ACCOUNT"},
        {false, "", nullptr, "FACEBOOK_ERROR"},
    };
    for (const auto& each : cases) {
        facebook->cancels = each.cancels;
        facebook->refusal = each.refusal;
        facebook->me = each.user;
        EXPECT_EQ(await(login().loginWithFacebook("", "42")).code(), each.code);
        // The code must be in the tracking event too, not just in the outcome that the caller
        // sees.
        EXPECT_THAT(lastSent("/tracking/event/batch", "eventData"), HasSubstr(each.code));
    }
    EXPECT_EQ(await(login().createUserWithFacebook()).code(), "INVALID_FB_TOKEN");
    EXPECT_EQ(await(login().logInWithEmail("nobody", "secret")).code(), "INVALID_EMAIL");
    EXPECT_EQ(countSent("/user/account"), 0u);
}

TEST_F(LoginTest, AnAnswerWithoutUserSetsNoPlayer) {
    EXPECT_EQ(await(login().logInWithEmail("ann@mail.test", "secret")).code(), "SERVER_ERROR");
    EXPECT_EQ(lastSent("/authenticate", "passwordHash"), KivPasswordUtil::hash("secret"));
    EXPECT_TRUE(Outcome(login().isUserLoggedIn()).failed());

    network->script("/account/create", R"({"id": 7, "authToken": "t"})");
    Ptr<KivMe> announced;
    // The listener takes `Kiv::me()` at the moment of the signal. Comparing it with the result
    // later proves that the player is set before the login is announced.
    login().loggedIn.add(unowned, [&announced] { announced = Kiv::me(); });
    const auto me = await(login().createUserAsAnonymous()).value();
    EXPECT_EQ(me->id(), "7");
    EXPECT_TRUE(me->isAnonymous());
    EXPECT_EQ(announced, me);
    EXPECT_TRUE(Outcome(login().isUserLoggedIn()).succeeded());
}

// A Facebook that answers who is logged in only when asked to.
struct SlowFacebook : FakeFacebook {
    // The callback is held back until `answer()`, which lets a test log out while a login is
    // waiting for Facebook.
    void getMyUserInfo(Callback<Json> callback, const Texts&) override { waiting.push_back(callback); }
    void answer() {
        // The list is emptied before the callbacks run, so one that asks again is queued for the
        // next `answer()` and does not change the vector being walked.
        for (const auto& callback : std::exchange(waiting, {})) callback(me);
    }
    std::vector<Callback<Json>> waiting;
};

TEST_F(LoginTest, ALogoutEndsTheLoginsUnderWayWhateverStepTheyHaveReached) {
    const auto slowFacebook = make<SlowFacebook>();
    slowFacebook->me = {{"id", "42"}};
    anes->setFacebook(slowFacebook);
    network->script("/authenticate", R"({"id": 7, "authToken": "t"})");
    int announced = 0;
    login().loggedIn.add(unowned, [&announced] { ++announced; });

    // An expected id makes this login ask Facebook who is logged in, and there it stays. The
    // second login names no id, so it goes straight to the server, where the delay holds it.
    const auto beforeTheServer = login().loginWithFacebook("", "42");
    network->inject("/authenticate", {.delay = 1s}, 1);
    const auto atTheServer = login().loginWithFacebook();
    runFrames(2);
    // Exactly one request proves the setup: one login has reached the server and the other has
    // not. Without this, the logout might catch both at the same step.
    ASSERT_EQ(countSent("/authenticate"), 1u);
    login().logOut();
    // Facebook's answer comes after the logout. The first login must not go on from here to the
    // server, nor may the delayed answer of the second set a player.
    slowFacebook->answer();
    EXPECT_EQ(await(beforeTheServer).code(), "REQUEST_PURGED");
    EXPECT_EQ(await(atTheServer).code(), "REQUEST_PURGED");
    EXPECT_EQ(Kiv::me(), nullptr);
    EXPECT_EQ(announced, 0);

    // A login begun after the logout must work, so the purge covers what was under way and does
    // not last. The single announcement shows that neither earlier login was revived.
    const auto afterwards = login().loginWithFacebook("", "42");
    slowFacebook->answer();
    EXPECT_EQ(await(afterwards).value()->id(), "7");
    EXPECT_EQ(announced, 1);
}

TEST_F(LoginTest, SingleSignOnCredentialsBecomeAnAccountAndFollowThePlayer) {
    network->script("/device/init", R"({"accounts": {"x": {"userId": "old", "lastConnectionTime": 5,
        "firstName": "Bob", "facebookId": "42", "appIds": ["Tessivo"], "loginMethods": ["Password"]}}})");
    // Unreadable credentials must neither hide the accounts that the server knows nor reach the
    // log, since the text may hold a token.
    singleSignOn->credentials = "{broken secret";
    const auto old = await(login().getPotentialAccounts()).value().at(0);
    EXPECT_FALSE(device->logged("broken secret"));
    EXPECT_EQ(old->pictureURL(), "https://graph.test/42/picture/");
    EXPECT_EQ(old->apps().size(), 1u);
    // This account came from the device's list with "Password" as its method. It has no shared
    // credentials behind it, so single sign-on is refused.
    EXPECT_EQ(await(login().loginWithSSO(old)).code(), "INVALID_INPUT");

    singleSignOn->credentials =
        R"({"userId": "u", "authToken": "sso", "authAppId": "Tessivo", "lastConnectionTime": 9})";
    const auto accounts = await(login().getPotentialAccounts()).value();
    // `old` is compared by pointer: asking again must give back the same account object, now
    // listed behind the one made from the credentials.
    ASSERT_THAT(accounts, ElementsAre(testing::_, old));
    EXPECT_THAT(accounts[0]->loginMethods(), ElementsAre("SSO"));
    EXPECT_EQ(lastSent("/device/init", "authToken"), "sso");

    network->script("/authenticate", R"({"userId": "u", "authToken": "fresh"})");
    ASSERT_TRUE(await(login().loginWithSSO(accounts[0])).succeeded());
    EXPECT_EQ(lastSent("/authenticate", "authToken"), "sso");
    // The login used the token "sso" and the server replied with "fresh". The new token is written
    // back to the shared credentials, or they would go on offering the one that was replaced.
    EXPECT_EQ(json(singleSignOn->credentials)["authToken"], "fresh");
    // Logging out reports the id of the player who left and clears the shared credentials, so they
    // no longer offer that account.
    EXPECT_EQ(await(login().logOut()).value(), "u");
    EXPECT_EQ(singleSignOn->credentials, "");
}

struct AccountSettingsTest : ScriptedPlayerTest {
    AccountService& service() const { return Kiv::accountService(); }
    KivAccount& account() const { return *Kiv::me()->account(); }
    // The text is spliced in behind a comma, so `fields` must hold at least one member, without
    // braces; an empty text would make invalid JSON.
    void receive(const std::string& fields) { service().processMeData(json(R"({"id": "me", )" + fields + "}"), true); }
};

TEST_F(AccountSettingsTest, UserNames) {
    // Names have 2 to 25 letters: "ab" and 25 times "a" pass, "a" and 26 times "a" do not. The
    // prefix "kiv_" is reserved except when the player's own id follows, which is "me" here. An
    // empty name gets no verdict, so an untouched field shows no error.
    const std::pair<std::string, std::string> cases[] = {
        {"", "noFeedback"},
        {"ab", "success"},
        {"a", "usernameTooShort"},
        {"1ab", "usernameFirstCharacterError"},
        {"Ab", "usernameFirstCharacterError"},
        {"ab-cd", "usernameDefaultFormatError"},
        {std::string(25, 'a'), "success"},
        {std::string(26, 'a'), "usernameTooLong"},
        {std::string(24, 'a') + "-", "usernameTooLong"},
        {"kiv_other", "usernameKiv_ReservedError"},
        {"kiv_me", "success"},
    };
    for (const auto& [name, feedback] : cases) EXPECT_EQ(service().validateUsername(name), feedback) << name;
    // The second argument turns off the check of the reserved prefix.
    EXPECT_EQ(service().validateUsername("kiv_other", false), "success");

    network->script("/username/check", R"({"error": "ALREADY_TAKEN"})");
    // The script says ALREADY_TAKEN, but "ann" is the name that the player already has, so it is
    // still a success. "bob" gets the server's error.
    EXPECT_EQ(await(service().validateUsernameAndCheckAvailability("ann")).value(), "success");
    EXPECT_EQ(await(service().validateUsernameAndCheckAvailability("bob")).code(), "ALREADY_TAKEN");
}

TEST_F(AccountSettingsTest, AProfileEditSendsOnlyWhatChanged) {
    receive(R"("firstName": "Ann", "canEditUsername": false)");
    KivEditableProfile edit(Kiv::me());
    edit.setFirstName("Ann");
    edit.setBio("Hi");
    // The name may not be edited, yet setting the current one is accepted because it changes
    // nothing. Like the unchanged first name, it stays out of the update map, where the bio goes
    // by the name "description".
    EXPECT_TRUE(edit.setUserName("ann"));
    EXPECT_FALSE(edit.setUserName("anna"));
    EXPECT_EQ(edit.updateMap(), json(R"({"description": "Hi"})"));

    // The answer carries both names of the field with different texts; "description" must win over
    // the older "bio".
    network->script("/user/me/update", R"({"user": {"userId": "me", "bio": "old", "description": "Hi"}})");
    EXPECT_EQ(await(service().updateMeProfile(edit)).value()->profile()->bio(), "Hi");
    await(service().updatePrivacySettings(true, false, false, false, true));
    EXPECT_TRUE(account().showLocation() && account().appearInSearch() && !account().showGender());
}

TEST_F(AccountSettingsTest, RemindersLastUntilTheirAddressIsVerified) {
    network->script("/pairing/add", R"({"pendingReminders": {"1": {"content": "a@x.fr", "type": "email"},
        "2": {"content": "555", "type": "phoneNumber"}, "3": {"content": "b@x.fr", "type": "email"}}})");
    await(service().pairEmail("a@x.fr"));
    EXPECT_EQ(service().getCachedRemindersOfType("email").size(), 2u);

    receive(R"("emails": ["a@x.fr"], "phoneNumbers": ["111"])");
    network->script("/pairing/confirm", R"({"verified": {"content": "555", "type": "phoneNumber"}})");
    await(service().confirmPairingPhone("555", "9876"));
    EXPECT_THAT(account().phoneNumbers(), ElementsAre("555"));
    ASSERT_EQ(service().getCachedReminders().size(), 1u);
    EXPECT_EQ(service().getCachedReminders()[0]->content(), "b@x.fr");

    await(service().unpairPhone("555"));
    EXPECT_TRUE(service().getCachedReminders().empty());
}

TEST_F(AccountSettingsTest, TheMainEmailChangesOnlyWhenTheBackendAgrees) {
    EXPECT_EQ(await(service().checkPassword("secret")).code(), "REQUIRE_VERIFIED_EMAIL");
    receive(R"("emails": ["a@x.fr", "b@x.fr"])");
    // The unscripted answer is an empty object, without "success". That counts as a refusal, so
    // the order of the addresses must stay.
    EXPECT_TRUE(await(service().selectMainEmail("b@x.fr")).failed());
    EXPECT_THAT(account().emails(), ElementsAre("a@x.fr", "b@x.fr"));

    network->script("/account/update", R"({"success": true})");
    EXPECT_TRUE(await(service().selectMainEmail("b@x.fr")).succeeded());
    // The main address is the first of the list, so the change is a move to the front that keeps
    // the other address.
    EXPECT_THAT(account().emails(), ElementsAre("b@x.fr", "a@x.fr"));
    EXPECT_EQ(account().state(), KivModel::State::Written);

    network->script("/authenticate", R"({"error": "TOO_FREQUENT_ATTEMPTS"})");
    // The caller is told INVALID_PASSWORD whatever code the backend gave here. The request checks
    // the password against the main address, the one just chosen.
    EXPECT_EQ(await(service().checkPassword("wrong")).code(), "INVALID_PASSWORD");
    EXPECT_EQ(lastSent("/authenticate", "email"), "b@x.fr");
}

TEST_F(AccountSettingsTest, FacebookIsPairedAndUnpaired) {
    const auto profile = Kiv::me()->profile();
    EXPECT_EQ(await(service().unpairFacebook()).code(), "NOT_CONNECTED_TO_FACEBOOK");
    facebook->token = "fb";
    facebook->me = {{"id", "42"}};
    await(service().pairFacebook());
    EXPECT_EQ(profile->facebookID(), "42");
    EXPECT_EQ(profile->state(), KivModel::State::Written);

    // Facebook no longer says who the user is, but pairing again still succeeds and keeps the id:
    // unpairing sends the known "42". Unpairing also drops the token, so no Facebook session is
    // left behind.
    facebook->me = nullptr;
    EXPECT_TRUE(await(service().pairFacebook()).succeeded());
    await(service().unpairFacebook());
    EXPECT_EQ(lastSent("/pairing/delete", "facebookId"), "42");
    EXPECT_EQ(profile->facebookID(), "");
    EXPECT_EQ(facebook->token, "");
}

TEST_F(AccountSettingsTest, EmailVerificationStatus) {
    // Without "isVerified" the address was confirmed earlier, even if the password can be updated.
    // With it, "canUpdatePassword" separates an account that has no password yet from one that is
    // simply confirmed.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"isVerified": true, "canUpdatePassword": true})", EmailVerificationToken::STATUS_NO_PASSWORD},
        {R"({"isVerified": true})", EmailVerificationToken::STATUS_CONFIRMED},
        {R"({"canUpdatePassword": true})", EmailVerificationToken::STATUS_ALREADY_CONFIRMED},
    };
    for (const auto& [answer, status] : cases) {
        network->script("/email/open", answer);
        EXPECT_EQ(await(service().getEmailValidationStatus("t")).value().status, status);
    }
}

}  // namespace
}  // namespace test
