/*
 * Tells what device and system the app runs on, and gathers the ids that are sent along with its
 * data. The facts come from the host's device record and from the services of Kiv::anes(); on iOS,
 * the version and the hardware model are both cut out of one system text. The locale and the
 * device id are worked out at the first request and then kept.
 */
#include "kivsdk/utils/KivTools.h"

#include <algorithm>
#include <regex>

#include "kivsdk/Kiv.h"
#include "kivsdk/anes/KivANEManager.h"
#include "kivsdk/anes/interfaces/IDeviceCapabilities.h"
#include "kivsdk/anes/interfaces/IDeviceIdProvider.h"
#include "kivsdk/anes/interfaces/IDeviceUtil.h"
#include "kivsdk/anes/interfaces/IStorageManager.h"
#include "kivsdk/constants/KivSdkStorageConstants.h"
#include "kivsdk/utils/GUID.h"
#include "kivsdk/utils/KivLogger.h"
#include "platform/core/Host.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

namespace kivsdk {
namespace {

// A keyboard's place on a screen, found by the screen's portrait size. In each area the second and
// fourth numbers add up to the screen's height in that orientation: 158 + 162 = 320 and 264 + 216
// = 480 in the first row.
struct KeyboardArea {
    int screenWidth;
    std::optional<int> screenHeight;  // None matches any.
    Rect landscape;
    Rect portrait;
};

constexpr KeyboardArea IOS_KEYBOARDS[] = {
    {320, 480, {0, 158, 480, 162}, {0, 264, 320, 216}},
    {640, 960, {0, 316, 960, 324}, {0, 528, 640, 432}},
    {640, 1136, {0, 316, 1136, 324}, {0, 704, 640, 432}},
    {1536, std::nullopt, {0, 832, 2048, 704}, {0, 1520, 1536, 528}},
    {768, std::nullopt, {0, 416, 1024, 352}, {0, 760, 768, 264}},
};

const DeviceFacts& device() {
    return host().device();
}

std::string portModel() {
    return Kiv::anes().deviceUtil()->getDeviceModel();
}

// An iOS text such as "iPhone OS 7.0.4 iPhone5,2", with the part that the pattern matches replaced by its first
// group. An OS text of another form is answered whole; none when the pattern cannot be matched at all.
std::optional<std::string> iosTextPart(const std::regex& pattern) {
    try {
        return std::regex_replace(device().os, pattern, "$1");
    } catch (const std::regex_error& error) {
        KivLogger::error("KivTools", "Couldn't parse OS \"" + device().os + "\". Error: " + error.what());
        return std::nullopt;
    }
}

std::string findDeviceID() {
    constexpr auto KEY = KivSdkStorageConstants::DEVICE_ID_LOCAL_STORAGE_KEY;
    // A stored id wins, so once an id has been made it remains the answer, even if the platform
    // could later supply one.
    if (const auto stored = Kiv::storage().loadText(KEY)) return *stored;
    const std::string platformId = Kiv::anes().deviceIDProvider()->getID();
    if (platformId != "00000000-0000-0000-0000-000000000000" && platformId != "simulator") return platformId;
    const std::string made = GUID::create();
    // Only a made id is stored, for the next run to find. One from the platform is asked for again
    // in each run.
    Kiv::storage().storeText(KEY, made);
    return made;
}

}  // namespace

bool KivTools::isAndroid() {
    return text::contains(device().manufacturer, "Android");
}

bool KivTools::isiOS() {
    return text::contains(device().manufacturer, "iOS");
}

bool KivTools::isiOS7() {
    return isiOS() && text::contains(device().os, "OS 7.");
}

bool KivTools::isiOS6() {
    return text::contains(device().os, "iPhone OS 6");
}

bool KivTools::isAmazon() {
    return text::contains(portModel(), "Amazon");
}

bool KivTools::isNewIPad() {
    // Sorts the two sides, so 2048 x 1536 matches as well as 1536 x 2048.
    const auto [shortSide, longSide] = std::minmax(device().screenWidth, device().screenHeight);
    return isiOS() && shortSide == 1536 && longSide == 2048;
}

std::string KivTools::getManufacturer() {
    return device().manufacturer;
}

std::string KivTools::deviceType() {
    return getManufacturer() + portModel();
}

std::string KivTools::os() {
    // The hardware id may be missing here, but not in the model.
    static const std::regex version(R"(iPhone OS (\d+\.\d+\.\d+) .*)");
    // "iPhone OS 7.0.4 iPhone5,2" gives "iOS 7.0.4". A text that the pattern does not match
    // follows "iOS " whole.
    if (isiOS()) return "iOS " + iosTextPart(version).value_or(device().os);
    if (isAndroid()) return "Android API " + Kiv::anes().deviceCapabilities()->getOSVersion();
    return device().os;
}

std::string KivTools::deviceModel() {
    static const std::regex hardware(R"(iPhone OS \d+\.\d+\.\d+ (.+))");
    const auto model = isiOS() ? iosTextPart(hardware) : std::nullopt;
    // The same text gives "iPhone5,2" here. The model from Kiv::anes() serves other systems, and
    // iOS when the matching itself fails.
    return model ? *model : portModel();
}

Rect KivTools::getiOSKeyboardRect(double stageWidth, double stageHeight) {
    const int width = device().screenWidth;
    const int height = device().screenHeight;
    const bool landscape = isLandscape(stageWidth, stageHeight);
    for (const KeyboardArea& known : IOS_KEYBOARDS) {
        if (known.screenWidth != width || known.screenHeight.value_or(height) != height) continue;
        Rect area = landscape ? known.landscape : known.portrait;
        // Shifts the area from the screen to the stage by the difference of their heights. In
        // portrait on 640 x 960 with a stage 920 high, y becomes 528 - 40 = 488.
        area.y -= truncateToInt((landscape ? width : height) - stageHeight);
        return area;
    }
    // Only the screen size is compared, not the platform. A size that is not in the table ends
    // here, so callers must be ready for the exception.
    throw std::logic_error("Unknown iOS device");
}

void KivTools::memLog() {
    KivLogger::info("Memory Usage", numberToText(host().memoryUse().process / 1024.0 / 1024.0) + " MB");
}

const std::string& KivTools::getDeviceLocale() {
    // "en_US-POSIX" gives "en_US"; without the suffix the search finds nothing and the whole text
    // is kept. It begins at 1, so the result is not empty when the text itself starts with
    // "-POSIX".
    if (!deviceLocale) deviceLocale = device().locale.substr(0, device().locale.find("-POSIX", 1));
    return *deviceLocale;
}

const std::string& KivTools::getDeviceID() {
    if (!deviceID) deviceID = findDeviceID();
    return *deviceID;
}

void KivTools::applyDeviceIDs(Json& sendData) {
    const auto provider = Kiv::anes().deviceIDProvider();
    Json ids;
    if (const auto advertisingId = provider->getIDFA(); !advertisingId.empty()) ids["IDFA"] = advertisingId;
    // getDeviceID(), which may make and store an id, is called only when there is no vendor id. So
    // one of `IDFV` and `ID` is present, but not both.
    if (const auto vendorId = provider->getIDFV(); !vendorId.empty()) {
        ids["IDFV"] = vendorId;
    } else {
        ids["ID"] = getDeviceID();
    }
    // Replaces whatever `deviceIds` held before.
    sendData["deviceIds"] = std::move(ids);
}

}  // namespace kivsdk
