/*
 * Calls the desktop versions of the native extensions by name and JSON arguments, and checks what
 * they return, store and pass on to the device. The extensions are built again for each call, so
 * whatever one call remembers from another must have gone through the data folder or the device.
 */
#include <gmock/gmock.h>

#include "platform/desktop/extensions/DesktopExtensions.h"
#include "support/Runtime.h"

namespace test {
namespace {

using namespace extensionId;

class DesktopExtensions : public RuntimeTest {
protected:
    // On extensions made anew, as after a restart.
    static Json call(const char* id, const std::string& name, const Json& args = Json::array()) {
        return makeDesktopExtensions("Ann").at(id)->call(name, args);
    }
};

TEST_F(DesktopExtensions, DeviceIdsAreStableForADataFolderAndDifferBetweenFolders) {
    const auto id = call(DEVICE_ID, "getID", {""});
    EXPECT_THAT(toText(id), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_EQ(call(DEVICE_ID, "getID", {""}), id);
    // The argument is mixed into the id, so different texts give different ids on one
    // installation.
    EXPECT_NE(call(DEVICE_ID, "getID", {"salt"}), id);
    EXPECT_NE(call(DEVICE_ID, "getIDFV"), "");

    device->paths.storage = testFolder() / "another";
    EXPECT_NE(call(DEVICE_ID, "getID", {""}), id);
}

TEST_F(DesktopExtensions, NotificationsKeepTheirScheduleAndBadge) {
    // The schedule takes seconds, while the clock gives milliseconds. The calls below are due in
    // one minute.
    const auto soon = clock->wallTime() / 1000 + 60;
    const auto scheduled = [] {
        std::vector<std::string> messages;
        for (const auto& entry : call(PUSH_NOTIFICATION, "getSchedule")) messages.push_back(entry.at("message"));
        return messages;
    };
    call(PUSH_NOTIFICATION, "setBadgeNb", {3});
    call(PUSH_NOTIFICATION, "sendLocalNotification", {"replaced", soon, "ZindyKiv", 0, 7});
    // The last argument is the id: a second notification with id 7 takes the place of the first.
    call(PUSH_NOTIFICATION, "sendLocalNotification", {"once", soon, "ZindyKiv", 0, 7});
    call(PUSH_NOTIFICATION, "sendLocalNotification", {"daily", soon, "ZindyKiv", 1, 8});
    call(PUSH_NOTIFICATION, "sendLocalNotification", {"without an id", soon, "ZindyKiv", 0});
    // Without an id, this removes the notification that was sent without one and leaves 7 and 8
    // alone.
    call(PUSH_NOTIFICATION, "cancelLocalNotification");
    EXPECT_THAT(scheduled(), testing::ElementsAre("once", "daily"));

    clock->advance(2min);
    // The time has passed for both. The entry with 1 as its fourth argument repeats and stays, the
    // other is dropped.
    EXPECT_THAT(scheduled(), testing::ElementsAre("daily"));
    call(PUSH_NOTIFICATION, "cancelLocalNotification", {8});
    EXPECT_THAT(scheduled(), testing::IsEmpty());
    EXPECT_EQ(call(PUSH_NOTIFICATION, "getBadgeNb"), 3);
}

TEST_F(DesktopExtensions, SharingSavesEachPictureWithItsTextAndSaysWhere) {
    const auto share = [&](const std::string& text, uint8_t byte) {
        call(SHARE, "showShare", Json::array({text, Json::binary({byte})}));
        // The extension reports its result in an alert, and this returns the arguments of the
        // latest: first the title, then the text, which is the path when saving worked.
        return device->recorder(ALERT).calls("showAlert").back();
    };
    Path first = toText(share("Look!", 'a')[1]);
    const Path second = toText(share("And this!", 'b')[1]);
    EXPECT_EQ(files::read(first), "a");
    EXPECT_EQ(files::read(second), "b");
    // This changes the path itself, so the picture has to be read before. The text lies beside the
    // picture under the same name.
    EXPECT_EQ(files::read(first.replace_extension(".txt")), "Look!\n");

    // The storage path now names an existing file, in which no folder can be made, so saving has
    // to fail.
    device->paths.storage = second;
    EXPECT_EQ(share("Into a file, not a folder", 'c')[0], "Picture not saved");
}

TEST_F(DesktopExtensions, OnlyWebAddressesAreOpened) {
    EXPECT_EQ(call(CAPABILITIES, "canOpenURL", {"fb://"}), false);
    call(CAPABILITIES, "openURL", {"file:///etc/passwd"});
    call(CAPABILITIES, "openURL", {"https://zindykiv.example"});
    // The file address is dropped without an error, and only the web address reaches the device.
    EXPECT_THAT(device->openedUrls, testing::ElementsAre("https://zindykiv.example"));
}

TEST_F(DesktopExtensions, ServersOnThisMachineNeedNoOtherNetwork) {
    // A host routed to the loopback address counts as connected, whatever the state of the
    // machine's network.
    device->configured.hostRoutes["game.zindykiv.localhost"] = "127.0.0.1:8443";
    EXPECT_EQ(call(NETWORK_INFO, "isConnected"), true);
}

TEST_F(DesktopExtensions, MissingServicesLogTheCallButNotItsSecrets) {
    for (const char* id : {APP_GROUP, ATTRIBUTION, BACKGROUND_FETCH}) call(id, "someCall", {"secret"});
    // Each line must end with the name of the call, so an argument logged after it would fail the
    // test.
    EXPECT_THAT(device->logLines, testing::AllOf(testing::SizeIs(3), testing::Each(testing::EndsWith("] someCall"))));
}

}  // namespace
}  // namespace test
