#pragma once

#include <filesystem>
#include <string>

#include "platform/core/Object.h"

namespace platform {

class AudioOut;
class Extension;
class KeyStore;
struct Settings;

struct DeviceFacts {
    std::string manufacturer;    // Contains "iOS" or "Android" on those systems.
    std::string os;              // On iOS: "iPhone OS 7.0.4 iPhone5,2".
    std::string locale;          // "fr-FR"
    std::string summary;         // The device's capabilities as a URL-encoded list.
    std::string runtimeVersion;  // The name and version of this platform layer.
    std::string appVersion;
    int screenWidth = 0;  // In pixels, portrait.
    int screenHeight = 0;
    double dpi = 0;
    bool debugBuild = false;
};

struct Folders {
    std::filesystem::path application;  // Read-only: the baked content.
    std::filesystem::path storage;
    std::filesystem::path cache;
    std::filesystem::path temporary;
};

// In bytes.
struct MemoryUse {
    int64_t process = 0;
    int64_t heap = 0;
};

// The device and operating system that the app runs on. A port to another platform implements this.
class Host {
public:
    virtual ~Host() = default;

    virtual const DeviceFacts& device() const = 0;
    virtual const Folders& folders() const = 0;
    virtual const Settings& settings() const = 0;
    virtual MemoryUse memoryUse() const = 0;

    virtual KeyStore& keyStore() = 0;
    virtual AudioOut& audio() = 0;
    // Null when the host has no such extension.
    virtual Ptr<Extension> extension(const std::string& id) = 0;

    // Opens an address in the device's browser, or in the app that handles it.
    virtual void openUrl(const std::string& url) = 0;
    // Writes one line to the debug output.
    virtual void log(const std::string& line) = 0;
};

// The event loop's host.
Host& host();

}  // namespace platform
