/*
 * Tests the static surface of Kiv: what it offers before configuration, when the SDK counts as
 * initialized, what a restart finds on disk, and how device ids and ports are handled. The fixture
 * tests work on one BareSdk. The restart tests first log in and quit through inOwnProcess, then
 * build a Launch on the folder left behind, so their results depend on the files that the first
 * run wrote.
 */
#include <gmock/gmock.h>

#include "BareSdk.h"
#include "kivsdk/utils/KivTools.h"
#include "kivsdk/utils/StorageManager.h"

namespace test {
namespace {

using Facade = BareSdk;

// One start of the app, on the folder that the earlier ones left.
struct Launch : BareSdk {
    void TestBody() override {}
};

// The frames run while the launch still exists, because the restart tests can use no more than
// what is on disk when it ends.
void logInAndQuit() {
    Launch launch;
    launch.configure();
    launch.logIn();
    launch.runFrames(2);
}

TEST_F(Facade, OffersLittleBeforeItsOneConfiguration) {
    EXPECT_THROW(Kiv::me(), std::logic_error);
    EXPECT_TRUE(Outcome(Kiv::configured()).failed());
    EXPECT_EQ(&Kiv::storage(), &StorageManager::instance());
    // Joining the three texts checks them at once: the sum is empty just when each of them is.
    EXPECT_EQ(Kiv::authToken() + Kiv::environment() + Kiv::clientVersion(), "");

    // Configuring succeeds with a null player when no earlier start has left one.
    EXPECT_EQ(configure().value(), nullptr);
    // A second configuration throws at the call itself instead of returning a failed future.
    EXPECT_THROW(startConfiguring(), std::logic_error);
}

TEST_F(Facade, IsInitializedByTheFirstClientInitThatSucceedsAndAgainAfterAReset) {
    configure();
    logIn();
    // Nothing is scripted for this address yet, so the call fails and must leave initialize()
    // pending for a later success.
    EXPECT_TRUE(await(Kiv::clientInit({})).failed());
    EXPECT_FALSE(Kiv::initialize().isComplete());
    network->script("/client/init", "{}");
    await(Kiv::clientInit({}));
    EXPECT_TRUE(Kiv::initialize().isComplete());

    Kiv::reset();
    EXPECT_FALSE(Kiv::initialize().isComplete());
    EXPECT_EQ(Kiv::me(), nullptr);
    EXPECT_FALSE(Kiv::storage().exists("data.db") || Kiv::storage().exists("kivMyUserData.amf"));
}

TEST(FacadeRestart, APlayerFromTheDatabaseIsAnnouncedAndReadyAtOnce) {
    inOwnProcess(logInAndQuit);
    Launch launch;
    std::string order;
    // The callbacks are attached before the configuration is awaited, so the text records the
    // order in which they really run.
    Kiv::store().added<KivMe>().add(unowned, [&] { order += "added "; });
    const auto configured = launch.startConfiguring().onSuccess(unowned, [&] { order += "configured "; });
    Kiv::initialize().onSuccess(unowned, [&] { order += "initialized"; });

    const auto player = launch.await(configured).value();

    EXPECT_EQ(player, Kiv::me());
    EXPECT_EQ(Kiv::authToken(), "mine");
    EXPECT_EQ(order, "added configured initialized");
}

TEST(FacadeRestart, ACorruptDatabaseFallsBackOnThePlayerFile) {
    inOwnProcess(logInAndQuit);
    Launch launch;
    // The write returns something that is true on failure, hence ASSERT_FALSE. It replaces the
    // database by 4096 bytes that are not one.
    ASSERT_FALSE(files::write(Kiv::storage().resolvePath("data.db"), std::string(4096, 'x')));

    ASSERT_TRUE(launch.configure().value());

    EXPECT_EQ(Kiv::authToken(), "mine");
    // The player file brings back the token but does not count as initialization, unlike a player
    // read from the database.
    EXPECT_FALSE(Kiv::initialize().isComplete());
}

TEST_F(Facade, MakesADeviceIdOnlyWhereThePlatformsIsOfNoUse) {
    configure();
    EXPECT_EQ(KivTools().getDeviceID(), "device");
    EXPECT_FALSE(Kiv::storage().exists("kivDeviceId.txt"));

    ports->id = "simulator";
    // The stored file holds a single unusable byte, so the 36 characters below cannot have been
    // read from it.
    ASSERT_FALSE(files::write(Kiv::storage().resolvePath("kivDeviceId.txt"), "\xff"));
    const std::string made = KivTools().getDeviceID();
    EXPECT_EQ(made.size(), 36);

    // An id once made wins over a platform id that becomes usable later, so the device keeps one
    // identity.
    ports->id = "usable again";
    EXPECT_EQ(KivTools().getDeviceID(), made);
}

TEST_F(Facade, SendsTheDeviceIdOnlyWithoutAVendorId) {
    configure();
    // The object under deviceIds is replaced as a whole: "old" is gone after the first call, and
    // "ID" after the second.
    Json data = {{"deviceIds", {{"old", 1}}}};
    Kiv::tools().applyDeviceIDs(data);
    EXPECT_EQ(stringify(data), R"({"deviceIds":{"ID":"device"}})");

    ports->vendorId = "V";
    ports->advertisingId = "A";
    Kiv::tools().applyDeviceIDs(data);
    EXPECT_EQ(stringify(data), R"({"deviceIds":{"IDFA":"A","IDFV":"V"}})");
}

TEST_F(Facade, WarnsWhenAPortIsReplacedByAnother) {
    configure();
    // Setting the same port again is no replacement and logs nothing; a null pointer differs from
    // it and does.
    Kiv::anes().setNetworkInfo(Kiv::anes().networkInfo());
    EXPECT_FALSE(device->logged("Overwriting"));
    Kiv::anes().setNetworkInfo(nullptr);
    EXPECT_TRUE(device->logged("INetworkInfo has already been set! Overwriting..."));
}

}  // namespace
}  // namespace test
