/*
 * Checks the wrappers around the native extensions in both directions: which arguments they hand
 * on, and how status events come back as signals, callbacks or log lines. The platform is chosen
 * by device->facts.manufacturer, which tests change after the fixture has built its port, so the
 * wrappers have to look at it when called. Expected calls are written as JSON argument lists.
 */
#include <gmock/gmock.h>

#include "logic/managers/app/ane/MobileDeviceCapabilities.h"
#include "logic/managers/app/ane/MobileDeviceUtil.h"
#include "logic/managers/app/ane/NetworkInfo.h"
#include "nativeExtensions/PushNotification.h"
#include "support/Runtime.h"

namespace test {
namespace {

using namespace nativeExtensions;
using testing::ElementsAre;
using testing::IsEmpty;

class DeviceAdapters : public RuntimeTest {
protected:
    // Member initializers run before this body, so the recorder is already bound, and port exists
    // before these answers are set.
    DeviceAdapters() { capabilities.answers = {{"getDeviceModel", "Acme One"}, {"hasSMS", true}}; }

    RecordingExtension& capabilities = device->recorder(extensionId::CAPABILITIES);
    RecordingExtension& push = device->recorder(extensionId::PUSH_NOTIFICATION);
    const Ptr<logic::MobileDeviceCapabilities> port = make<logic::MobileDeviceCapabilities>();
};

TEST_F(DeviceAdapters, OnAndroidTheExtensionAnswersButOpensNoExternalApplication) {
    // The result has a space in front of the extension's answer; off a phone that space is all
    // that remains.
    EXPECT_EQ(logic::MobileDeviceUtil().getDeviceModel(), " Acme One");
    EXPECT_TRUE(port->hasSmsEnabled());
    port->sendMsgWithSms("Hi");
    port->openExternalApplication({"other://"});
    DeviceCapabilities::instance().nativeLogger().error("Net", "down", 3);

    // The argument that the caller left out is handed on as null, so the list keeps its length.
    EXPECT_THAT(capabilities.calls("sendWithSms"), ElementsAre(Json{"Hi", nullptr}));
    EXPECT_THAT(capabilities.calls("openExternalApplication"), IsEmpty());
    // The tag stays an argument of its own, while the remaining details are joined with " - ".
    EXPECT_THAT(capabilities.calls("traceLog"), ElementsAre(Json{6, "Net", "down - 3"}));
}

TEST_F(DeviceAdapters, OnIosAnExternalApplicationIsOpened) {
    device->facts.manufacturer = "Apple iOS";
    port->openExternalApplication({"one://", "two://"}, "https://store.example");
    EXPECT_THAT(capabilities.calls("openExternalApplication"),
                ElementsAre(Json::array({Json::array({"one://", "two://"}), "https://store.example"})));
}

TEST_F(DeviceAdapters, OffAPhoneNothingReachesTheExtensions) {
    device->facts.manufacturer = "Linux";
    EXPECT_EQ(logic::MobileDeviceUtil().getDeviceModel(), " ");
    EXPECT_FALSE(port->hasSmsEnabled());
    PushNotification::getInstance().setBadgeNumberValue(1);
    EXPECT_THAT(push.calls("setBadgeNb"), IsEmpty());

    // Off a phone the native logger writes to the device's log instead of calling traceLog. The
    // colon appears only when details follow the tag.
    DeviceCapabilities::instance().nativeLogger().info("Net", "up", "wifi");
    DeviceCapabilities::instance().nativeLogger().warn("Net");
    EXPECT_THAT(device->logLines, ElementsAre("[NativeLogger][Info][Net]: up - wifi", "[NativeLogger][Warn][Net]"));
}

TEST_F(DeviceAdapters, StatusEventsBecomeSignalsAndLogLines) {
    std::vector<std::string> heard;
    const auto networkInfo = make<logic::NetworkInfo>();
    networkInfo->networkChange.add(unowned, [&] { heard.push_back("network"); });
    auto& wrapper = DeviceCapabilities::instance();
    wrapper.openUrlSuccess.add(unowned, [&](const OpenURLEvent& event) { heard.push_back(event.openType); });

    device->recorder(extensionId::NETWORK_INFO).status.dispatch("networkChange", "");
    // The event's first text selects the signal and its second becomes openType. The unknown code
    // after it is dropped without a signal or a log line.
    capabilities.status.dispatch("OPEN_URL", "STORE");
    capabilities.status.dispatch("UNKNOWN", "APP");
    // Logging is off until setLogging(true), so this text leaves no trace and only "heard" is
    // logged.
    capabilities.status.dispatch("LOGGING", "unheard");
    wrapper.setLogging(true);
    capabilities.status.dispatch("LOGGING", "heard");

    EXPECT_THAT(heard, ElementsAre("network", "STORE"));
    EXPECT_THAT(device->logLines, ElementsAre("[DeviceCapabilities] heard"));
}

TEST_F(DeviceAdapters, ANotificationIsAnnouncedEvenWhenItsPayloadIsUnreadable) {
    std::vector<Json> payloads;
    PushNotification::getInstance().addListenerForStarterNotifications(
        {unowned, [&](const PushNotificationEvent& event) { payloads.push_back(event.parameters); }});
    // Adding the listener is what makes the wrapper call fetchStarterNotification.
    EXPECT_EQ(push.calls("fetchStarterNotification").size(), 1u);

    push.status.dispatch("APP_STARTING_FROM_NOTIFICATION", R"({"gift": 1})");
    push.status.dispatch("COMING_FROM_NOTIFICATION", "{}");
    push.status.dispatch("APP_STARTING_FROM_NOTIFICATION", "{oops");
    // Three events give two payloads. COMING_FROM_NOTIFICATION doesn't reach this listener, or its
    // "{}" would show up as an empty object, and the unreadable text is announced with a null
    // payload.
    EXPECT_THAT(payloads, ElementsAre(Json{{"gift", 1}}, Json()));
    EXPECT_TRUE(device->logged("[PushNotification Error] cannot parse the params string {oops"));
    // getInstance() has already made the one instance, so constructing another throws.
    EXPECT_THROW(make<PushNotification>(), std::logic_error);
}

TEST_F(DeviceAdapters, ANotificationIdOfZeroIsLeftOut) {
    auto& wrapper = PushNotification::getInstance();
    // Id 0 stands for no id: the send then has four arguments instead of five, and the cancel has
    // an empty list instead of [9].
    for (const int id : {0, 9}) {
        wrapper.sendLocalNotification("Hi", 100, "ZindyKiv", PushNotification::RECURRENCE_DAILY, id);
        wrapper.cancelLocalNotification(id);
    }
    EXPECT_THAT(push.calls("sendLocalNotification"),
                ElementsAre(Json{"Hi", 100, "ZindyKiv", 1}, Json{"Hi", 100, "ZindyKiv", 1, 9}));
    EXPECT_THAT(push.calls("cancelLocalNotification"), ElementsAre(Json::array(), Json::array({9})));
}

}  // namespace
}  // namespace test
