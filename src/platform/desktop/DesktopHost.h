#pragma once

#include <map>

#include "platform/core/Host.h"
#include "platform/core/KeyStore.h"
#include "platform/desktop/AlertDialog.h"
#include "platform/desktop/DataFolder.h"
#include "platform/desktop/LaunchOptions.h"
#include "platform/desktop/SdlAudio.h"

namespace platform {

// The Linux desktop, presenting itself as a phone whose screen is the window.
class DesktopHost : public Host {
public:
    // The options carry the window's real size.
    DesktopHost(const LaunchOptions& options, const DataFolder& data, const std::string& appVersion,
                const AlertFonts& alertFonts = {}, AlertScale alertScale = designPixels);

    const DeviceFacts& device() const override { return facts; }
    const Folders& folders() const override { return paths; }
    const Settings& settings() const override { return configured; }
    MemoryUse memoryUse() const override;
    KeyStore& keyStore() override { return keys; }
    AudioOut& audio() override { return sound; }
    Ptr<Extension> extension(const std::string& id) override;
    // Web addresses only; the desktop has no other app to hand anything to.
    void openUrl(const std::string& url) override;
    // To standard error.
    void log(const std::string& line) override;

private:
    DeviceFacts facts;
    Folders paths;
    Settings configured;
    FileKeyStore keys;
    SdlAudio sound;
    std::map<std::string, Ptr<Extension>> extensions;
};

}  // namespace platform
