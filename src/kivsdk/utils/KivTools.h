#pragma once

#include "kivsdk/Prelude.h"
#include "platform/core/Geometry.h"
#include "platform/core/Json.h"

namespace kivsdk {

// What the SDK knows about the device. Whatever asks a port needs the configured facade.
class KivTools {
public:
    static bool isAndroid();
    static bool isiOS();
    static bool isiOS7();
    static bool isiOS6();
    static bool isAmazon();
    static bool isNewIPad();
    static bool isLandscape(double stageWidth, double stageHeight) { return stageWidth > stageHeight; }
    static std::string getManufacturer();

    // The manufacturer, followed at once by the model.
    static std::string deviceType();
    // For reports: "iOS 7.0.4" and "iPhone5,2".
    static std::string os();
    static std::string deviceModel();
    // The area of the on-screen keyboard. Throws for a screen that no known iOS device has.
    static Rect getiOSKeyboardRect(double stageWidth, double stageHeight);
    // Logs the memory that the process uses.
    static void memLog();

    const std::string& getDeviceLocale();
    // The platform's id; where that is of no use, one that the SDK makes and keeps in a file.
    const std::string& getDeviceID();
    // Puts the "deviceIds" block into the data of a request.
    void applyDeviceIDs(Json& sendData);

private:
    std::optional<std::string> deviceID;
    std::optional<std::string> deviceLocale;
};

}  // namespace kivsdk
