/*
 * Breaks the game's storage or its session and checks that progress survives. The file tests let
 * one process play and save, damage what it left on the device, and let another process start from
 * the rest. The disk test makes writes fail while the game runs, first for the game alone and then
 * for the server too. The last test lets a second device take over the session. They share one
 * saved game, against whose values the results are compared.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "logic/managers/app/SaveManager.h"
#include "logic/managers/game/GiftsManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "platform/core/Random.h"
#include "platform/desktop/AlertDialog.h"
#include "support/ui/Journey.h"
#include "ui/controls/FacebookLoginButton.h"
#include "ui/screens/HomeScreen.h"
#include "ui/screens/LoginScreen.h"

namespace test {
namespace {

namespace fs = std::filesystem;

const SavedGame VETERAN = {.luck = 5000, .level = 7, .phoenix = 1, .received = {{"1001", 12}}, .tipsClosed = true};

void dismissAlert(Player& player) {
    player.tap(player.waitFor<AlertDialog>()->texts().buttons.front());
}

// Runs in its own process and ends with a save, so that the files and the server agree on the
// state that the next process starts from.
void playAndLeaveFiles() {
    Player player;
    const auto bob = player.servers.account("Bob Ray");
    player.signInWith(VETERAN);
    GiftsManager::sendGift(GiftsManager::items.front(), player.friendOf(bob), "home", "test");
    player.wait(1s);
    player.saveNow();
}

void expectTheGameBack() {
    Player player({.later = 1h});
    // Read before the launch, because the saves of the new run change what the server holds.
    const Json saved = player.servers.saveOf(player.me);
    player.servers.sendGifts(player.servers.account("Bob Ray"), player.me, "1001");
    player.launch();
    player.advance(3s, 100ms);
    // Which file was damaged decides whether an alert comes up and whether the sign-in is lost, so
    // both steps are optional.
    if (player.find<AlertDialog>()) dismissAlert(player);
    if (player.find<FacebookLoginButton>()) player.signIn();
    player.waitFor<HomeScreen>();
    player.waitUntil(
        "Bob's gift",
        [] {
            // Bundles from bots may be pending too; only one from a real sender shows that Bob's
            // gift came through.
            return std::ranges::any_of(GiftsManager::pendingGiftsBundles, std::not_fn(&PendingGiftsBundle::isFromBot));
        },
        20s);

    const Json again = player.saveNow();
    EXPECT_GT(again["meta"]["revision"], saved["meta"]["revision"]);
    EXPECT_GE(again["luck"], saved["luck"]);
    for (const char* key : {"levelInt", "prestige", "totalGiftsSent"}) EXPECT_EQ(again[key], saved[key]);
    // Bob's new gift is still pending and must not be counted, so the number stays at 12.
    EXPECT_EQ(GiftsManager::getGiftById("1001")->receivedEver(), VETERAN.received.at("1001"));
}

// Damages each file of the device in turn, starting from the same state every time.
void expectToSurvive(const std::function<void(std::string&)>& damage) {
    inOwnProcess(playAndLeaveFiles);
    const Path intact = testFolder() / "intact";
    // Both folders are emptied before copying, so nothing that an earlier round wrote is left
    // over. The server's folder goes along with the device's, or the rounds would start from
    // different saves.
    const auto copyWorld = [](const Path& from, const Path& to) {
        for (const char* folder : {"device", "standin"}) {
            files::remove(to / folder);
            files::makeFolder(to / folder);
            fs::copy(from / folder, to / folder, fs::copy_options::recursive);
        }
    };
    copyWorld(testFolder(), intact);

    int damaged = 0;
    // Walks the untouched copy, since the live folder is replaced in every round.
    for (const auto& file : fs::recursive_directory_iterator(intact / "device")) {
        if (!file.is_regular_file()) continue;
        const Path name = fs::relative(file, intact);
        SCOPED_TRACE(name);
        copyWorld(intact, testFolder());
        std::string content = files::read(file).value();
        damage(content);
        // The write reports an error by a result that converts to true, hence the check for false.
        ASSERT_FALSE(files::write(testFolder() / name, content));
        inOwnProcess(expectTheGameBack);
        ++damaged;
    }
    // Guards against a loop that finds hardly any files and so proves nothing.
    EXPECT_GE(damaged, 10);
}

TEST(Mishaps, NoTruncatedFileCostsTheSavedGame) {
    expectToSurvive([](std::string& content) { content.resize(content.size() / 2); });
}

TEST(Mishaps, NoFileOfGarbageCostsTheSavedGame) {
    // The fixed seed makes each run repeatable. The generator lives outside the lambda, so its
    // sequence runs on from file to file. The length of a file stays the same.
    Random random(1);
    expectToSurvive([&](std::string& content) {
        for (char& byte : content) byte = static_cast<char>(static_cast<int>(random.next() * 256));
    });
}

// While it is full, no file of this process can be written.
void setDiskFull(bool full) {
    // By default this signal ends the process when a write passes the size limit. Ignored, it lets
    // the write fail with an error that the game can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit moves. The hard limit stays as it is, so the soft one can be raised
    // again later.
    limit.rlim_cur = full ? 0 : limit.rlim_max;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

void playOnAFullDisk() {
    Player player;
    player.plantSave(VETERAN.toJson());
    player.launchToLogin();
    bool serverHasRoom = true;
    // The server runs in this process and so shares its file size limit. The limit is lifted while
    // it answers, as long as it is to have room, and set again before the game goes on.
    player.network->server = [&](const HttpMessage& message) {
        setDiskFull(!serverHasRoom);
        const Answer answer = player.servers.serve(message);
        setDiskFull(true);
        return answer;
    };
    setDiskFull(true);
    player.signIn();
    ProfileManager::setLuck(1e6);
    SaveManager::save();
    player.wait(1s);

    serverHasRoom = false;
    ProfileManager::setLuck(2e6);
    player.advance(40s, 250ms);
    setDiskFull(false);
    EXPECT_TRUE(player.device->logged("File too large"));
    EXPECT_TRUE(player.device->logged("Save failed"));
    // The server could not store the second amount, so its save still holds about 1e6, give or
    // take 1e5.
    EXPECT_NEAR(toNumber(player.servers.saveOf(player.me)["luck"]), 1e6, 1e5);

    // The earlier handler would fill the disk again after each answer. With a plain one, the 40
    // seconds give the game time to save the 2e6 that the next process expects.
    player.network->server = [&](const HttpMessage& message) { return player.servers.serve(message); };
    player.advance(40s, 250ms);
}

TEST(Mishaps, AFullDiskIsLoggedAndThePlayGoesOn) {
    inOwnProcess(playOnAFullDisk);

    Player player({.later = 1h});
    player.launch();
    player.advance(3s, 100ms);
    if (player.find<FacebookLoginButton>()) player.signIn();
    player.waitFor<HomeScreen>();
    EXPECT_GE(ProfileManager::luck(), 2e6);
    EXPECT_EQ(ProfileManager::levelInt(), VETERAN.level);
}

TEST_F(Journey, ASecondDeviceTakesTheSessionAndItsProgressStays) {
    player.signInWith(VETERAN);
    player.holdWonders();
    player.serverSave();
    // From here the server holds the progress of the other device: level 9 instead of 7, and 40
    // gifts instead of 12.
    player.servers.takeSession(player.me);
    player.plantSave(SavedGame{.level = 9, .phoenix = 1, .received = {{"1001", 40}}}.toJson());
    const Json newer = player.servers.saveOf(player.me);

    player.waitForText(L("alert_multi_devices"), 40s);
    dismissAlert(player);
    player.waitFor<LoginScreen>();
    // Two minutes at the login screen leave time for a late save, which would overwrite the newer
    // progress.
    player.advance(2min, 1s);
    EXPECT_EQ(player.servers.saveOf(player.me), newer);

    player.signIn();
    EXPECT_EQ(ProfileManager::levelInt(), 9);
    EXPECT_EQ(GiftsManager::getGiftById("1001")->receivedEver(), 40);
    EXPECT_EQ(player.saveNow()["levelInt"], 9);
}

}  // namespace
}  // namespace test
