/*
 * Follows the game from launch through login and client initialization to the home screen, and
 * through failures on the way. Tests on the Startup fixture play a single session; those named
 * StartupAgain first run an earlier session in its own process and then launch a new Game on what
 * it stored. Server answers are set with script(), faults with inject() and removed with heal(),
 * each before the step that sends the request. An Outcome tells whether an asynchronous result is
 * pending, failed or succeeded.
 */
#include <gmock/gmock.h>

#include "kivsdk/Kiv.h"
#include "kivsdk/services/LoginService.h"
#include "logic/assets/Embeds.h"
#include "logic/managers/app/ConfigManager.h"
#include "logic/managers/app/FacebookManager.h"
#include "logic/managers/app/LocalizationManager.h"
#include "logic/managers/app/LoginManager.h"
#include "logic/managers/app/PushNotificationManager.h"
#include "logic/managers/app/StartupManager.h"
#include "logic/managers/app/StorageManager.h"
#include "logic/managers/game/GameManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "platform/core/Text.h"
#include "support/display/Extensions.h"
#include "support/kivsdk/Outcome.h"
#include "support/logic/Game.h"

namespace test {
namespace {

using namespace logic;

using Startup = GameTest;

TEST_F(Startup, AFirstLaunchWaitsTwoSecondsThenWelcomesAndMakesAnAccount) {
    // The name given here is the one the profile shows after the login.
    useDesktopExtensions(*device, "New Comer");
    launch();
    EXPECT_EQ(shell.screen, "welcomeScreen");
    EXPECT_GE(clock->elapsed(), 2s);
    EXPECT_FALSE(shell.loading);

    logIn();
    EXPECT_EQ(shell.screen, "homeScreen");
    EXPECT_EQ(ProfileManager::displayName(), "New Comer");
    EXPECT_FALSE(shell.loading);
}

TEST(StartupAgain, ARestoredPlayerGoesStraightHomeAndOneWhoLoggedOutToTheLogin) {
    // The managers hold static state, so an earlier session gets a process of its own. What the
    // next Game knows can then only come from storage or the servers.
    inOwnProcess([] { Game().startWith({{"luck", 77}}); });
    inOwnProcess([] {
        Game game;
        game.launch();
        EXPECT_EQ(game.shell.screen, "homeScreen");
        EXPECT_GE(ProfileManager::luck(), 77);
        GameManager::logout();
        // Gives the logout some frames to take effect before its process ends.
        game.runFrames(10);
    });
    Game game;
    game.launch();
    EXPECT_EQ(game.shell.screen, "loginScreen");
}

TEST(StartupAgain, AnExpiredFacebookSessionLeadsToTheLogin) {
    inOwnProcess([] { Game().startWith({{"luck", 77}}); });
    Game game;
    // Has to come before launch(), which is where the stored session is tried again.
    game.servers.expireFacebookTokens(game.me);
    game.launch();
    EXPECT_EQ(game.shell.dismissAlert().message, L("alert_session_expired"));
    EXPECT_EQ(game.shell.screen, "loginScreen");
    game.logIn();
    // The expired session cost only the login: the luck of the first session is back afterwards.
    EXPECT_GE(ProfileManager::luck(), 77);
}

TEST_F(Startup, WithTheServersDownTheGameStillOpensAndTheLoginFails) {
    setOnline(false);
    launch();
    EXPECT_EQ(shell.screen, "welcomeScreen");
    const Outcome attempt(LoginManager::loginWithFacebook());
    advance(1s);
    EXPECT_FALSE(attempt.pending());
    EXPECT_TRUE(device->logged("facebook_login_error"));

    setOnline(true);
    logIn();
    EXPECT_EQ(shell.screen, "homeScreen");
}

TEST_F(Startup, AFailedClientInitializationOffersARetry) {
    launch();
    // This fault lasts until heal(), so the retry after the first alert fails as well and brings
    // up the second.
    network->inject("/client/init", {.unreachable = true});
    logIn();
    EXPECT_EQ(shell.dismissAlert().title, "Error");
    waitUntil("the second alert", [this] { return !shell.alerts.empty(); });

    // The servers must be healthy before the alert is dismissed, because dismissing it sends the
    // request again.
    network->heal();
    EXPECT_EQ(shell.dismissAlert().leftLabel, "Ok");
    waitUntil("the home screen", [] { return GameManager::initiated; });
    EXPECT_THAT(shell.alerts, testing::IsEmpty());
}

TEST_F(Startup, AClientInitializationThatNamesNoGameServerIsSentAgainByTheRetry) {
    // The answer arrives but is replaced by an empty object. The 1 limits this to a single answer,
    // so the retry gets the real one without heal().
    network->inject("/client/init", {.corrupt = [](const std::string&) { return "{}"; }}, 1);
    launch();
    logIn();
    EXPECT_EQ(shell.dismissAlert().message, L("alert_error_loading_save"));
    waitUntil("the home screen", [this] { return shell.screen == "homeScreen"; });
}

TEST(StartupAgain, ALoginDuringASessionRepeatsNothing) {
    inOwnProcess([] { Game().start(); });
    Game game;
    game.start();
    // Counting starts after start(), so only a session announced by the second login would show.
    // That login does succeed, as the log line proves, yet must not begin another session.
    int sessions = 0;
    StartupManager::gameSessionReady.add(unowned, [&] { ++sessions; });
    Kiv::loginService().loginWithFacebook();
    game.advance(2s);
    EXPECT_TRUE(game.device->logged("Login Success"));
    EXPECT_EQ(sessions, 0);
    EXPECT_FALSE(game.shell.loading);
}

TEST_F(Startup, ALogoutForgetsTheTokenAndLeadsAnotherAccountHome) {
    device->facts.manufacturer = "iOS";
    start();
    // A copy is needed, as the logout empties FacebookManager::TOKEN and the old value is looked
    // for in the log at the end.
    const std::string token = FacebookManager::TOKEN;
    const auto& widget = device->recorder(extensionId::APP_GROUP);
    EXPECT_EQ(widget.calls("setText").back()[2], token);

    GameManager::logout();
    EXPECT_EQ(shell.screen, "loginScreen");
    EXPECT_EQ(FacebookManager::TOKEN, "");
    // The widget is told of the logout by a null in the place of the token.
    EXPECT_TRUE(widget.calls("setText").back()[2].is_null());

    useAccount("Bob Ray");
    logIn();
    goAwayFor(1min);
    EXPECT_EQ(ProfileManager::displayName(), "Bob Ray");
    // The configuration is requested once in all, although two accounts logged in.
    EXPECT_EQ(network->sent("config.json").size(), 1);
    EXPECT_FALSE(device->logged(token));
    EXPECT_FALSE(device->logged(FacebookManager::TOKEN));
}

TEST_F(Startup, AnAccountConflictIsTriedOnceMoreWithTheEmail) {
    launch();
    network->script("/account/authenticate", R"({"error": "ACCOUNT_CONFLICT"})");
    network->script("/me?", R"({"id": "1", "email": "ann@example.com"})");
    const Outcome attempt(LoginManager::loginWithFacebook());
    advance(2s);
    const auto logins = network->sent("/account/authenticate");
    // The first attempt meets the conflict, and the second carries the email fetched from "/me?".
    // After that the attempt ends without an account instead of trying a third time.
    ASSERT_EQ(logins.size(), 2);
    EXPECT_THAT(text::percentDecode(logins[1].body), testing::HasSubstr("ann@example.com"));
    EXPECT_FALSE(attempt.pending());
    EXPECT_FALSE(Kiv::me());
}

TEST_F(Startup, ARefusedFacebookLoginFailsOnlyItsOwnAttempt) {
    launch();
    auto& facebook = device->recorder(extensionId::FACEBOOK);
    // With a null answer the login stays open until refuse() dispatches the reply itself.
    facebook.answers["openSessionWithReadPermissions"] = nullptr;
    // Starts a login, answers it through its ticket and returns its outcome. The outcomes are kept
    // so that the end of the test can show that a later success didn't change them.
    const auto refuse = [&](const Json& answer) {
        const Outcome attempt(LoginManager::loginWithFacebook());
        facebook.status.dispatch(toText(facebook.calls("openSessionWithReadPermissions").back()[0]), stringify(answer));
        advance(1s);
        return attempt;
    };

    const auto cancelled = refuse({{"cancelled", true}});
    EXPECT_TRUE(cancelled.failed());
    EXPECT_TRUE(device->logged(R"("code":"facebook_login_error","ref":"","message":"CANCELLED_BY_USER")"));
    // A player who cancels sees no alert, whereas the refusal by the system below raises one.
    EXPECT_THAT(shell.alerts, testing::IsEmpty());

    const auto turnedOff = refuse({{"error", "APPLICATION_TURNED_OFF"}});
    EXPECT_TRUE(turnedOff.failed());
    EXPECT_TRUE(device->logged(R"("code":"facebook_login_error","ref":"","message":"CANCELLED_BY_SYSTEM")"));
    EXPECT_EQ(shell.dismissAlert().title, L("facebook_perm_denied1"));

    // Brings back the recorder's usual answers, so the next login can succeed.
    facebook.answers.clear();
    const Outcome accepted(LoginManager::loginWithFacebook());
    waitUntil("the home screen", [] { return GameManager::initiated; });
    EXPECT_TRUE(accepted.succeeded());
    EXPECT_TRUE(cancelled.failed() && turnedOff.failed());
    EXPECT_THAT(shell.alerts, testing::IsEmpty());
}

TEST_F(Startup, OffAPhoneTheLoginNeedsATestAccountInTheSettings) {
    device->facts.manufacturer = "Linux";
    launch();
    const Outcome unset(LoginManager::loginWithFacebook());
    // The attempt has failed before any time passes, and nothing was sent to the servers.
    EXPECT_TRUE(unset.failed());
    EXPECT_TRUE(device->logged("facebook_login_error"));
    EXPECT_THAT(network->sent("/account/authenticate"), testing::IsEmpty());

    device->configured.testAccountEmail = "tester@example.com";
    device->configured.testAccountPassword = "qwzkjv";
    LoginManager::loginWithFacebook();
    advance(1s);
    ASSERT_EQ(network->sent("/account/authenticate").size(), 1);
    EXPECT_THAT(text::percentDecode(network->sent("/account/authenticate")[0].body),
                testing::HasSubstr("tester@example.com"));
    // The email goes out in the request, but the password must not show up in the log.
    EXPECT_FALSE(device->logged("qwzkjv"));
}

TEST_F(Startup, TheLatestPushTokenGoesWithTheClientInitialization) {
    device->configured.pushSenderId = "4242";
    auto& push = device->recorder(extensionId::PUSH_NOTIFICATION);
    // Holds back the automatic reply, so that the test decides when tokens arrive.
    push.answers["registerPush"] = nullptr;
    launch();
    EXPECT_EQ(push.calls("registerPush").back(), Json{"4242"});

    push.status.dispatch("TOKEN_SUCCESS", "first-token");
    push.status.dispatch("TOKEN_FAIL", "refused later");
    push.status.dispatch("TOKEN_SUCCESS", "later-token");
    // The promise keeps the first token it was given, while the client initialization below sends
    // the latest one. The failure in between discards neither.
    EXPECT_EQ(Outcome(PushNotificationManager::onPushNotificationToken()).value(), "first-token");
    logIn();
    EXPECT_THAT(text::percentDecode(network->sent("/client/init").back().body), testing::HasSubstr("later-token"));
}

TEST_F(Startup, AnUnusableConfigurationNeverReplacesAGoodOne) {
    launch();
    // Starts from the embedded configuration, so the marked copy is a usable one. The mark tells
    // later which configuration was loaded.
    Json marked = files::readEmbeddedJson(Embeds::Config);
    marked["mark"] = "remote";
    // Loads the configuration again with the given answer and fault, and returns the mark of the
    // result. Earlier faults are cleared first, so the rounds don't affect each other.
    const auto markOfLoaded = [this](const std::string& answer, Fault fault = {}) {
        network->heal();
        network->script("config.json", answer);
        network->inject("config.json", fault);
        const Outcome loaded(ConfigManager::init());
        // The limit bounds how long a stalled server may hold up the loading: a result has to be
        // there within 5100 ms.
        waitUntil(
            "the configuration", [&] { return !loaded.pending(); }, 5100ms);
        EXPECT_TRUE(loaded.value().contains("gifts"));
        return toText(member(loaded.value(), "mark"));
    };

    EXPECT_EQ(markOfLoaded(stringify(marked)), "remote");
    // Readable JSON isn't enough: this answer has no gifts, so the configuration accepted before
    // stays in use.
    EXPECT_EQ(markOfLoaded(R"({"mark": "a captive portal's"})"), "remote");
    EXPECT_EQ(markOfLoaded("<html>"), "remote");
    EXPECT_EQ(markOfLoaded("", {.stall = true}), "remote");
    // Now the stored copy is unusable as well. The result still has gifts but no mark, which fits
    // the embedded configuration, and the absent mark reads as an empty text.
    logic::StorageManager::storeObject("config", {{"mark", "damaged"}});
    EXPECT_EQ(markOfLoaded("{}"), "");
}

TEST_F(Startup, AFileThatCannotBeWrittenIsLoggedAndTheChainGoesOn) {
    // A folder that isn't empty takes the place of the config file, so writing the file must fail.
    files::makeFolder(device->paths.storage / "config" / "in the way");
    start();
    EXPECT_TRUE(device->logged("[Error] - [StorageManager] Couldn't store config"));
}

TEST_F(Startup, OnlyFrenchOfFranceIsFrench) {
    // The first entry is spelled out as a std::pair so that the type of the list can be deduced
    // for the bare braces after it.
    for (const auto& [locale, language] : {std::pair("fr-CA", "en_US"), {"zh-Hans-CN", "en_US"}, {"fr-FR", "fr_FR"}}) {
        device->facts.locale = locale;
        LocalizationManager::init();
        EXPECT_EQ(LocalizationManager::localeID(), language);
    }
    // The last round left French in force, so this text is the French one. An unknown id gives an
    // empty text and an error in the log.
    EXPECT_EQ(L("facebook_perm_denied1"), "Autorisation requise");
    EXPECT_EQ(L("nonsense"), "");
    EXPECT_TRUE(device->logged("[Error] - [LocalizationManager] Couldn't get locale string for id: nonsense"));
}

}  // namespace
}  // namespace test
