#pragma once

#include "kivsdk/core/KivModel.h"

namespace kivsdk {

// One app of the family. The record of the configured app tells where the game server is.
class KivApp : public KivModel {
public:
    static constexpr auto TESSIVO = "Tessivo";
    static constexpr auto BRANWICK = "Branwick";
    static constexpr auto SALVENOR = "Ostrelle";  // The backend that all apps share.
    static constexpr auto MIRROWAN = "Veldrin";
    static constexpr auto ZINDYKIV = "ZindyKiv";

    explicit KivApp(std::string appId);
    static const ModelType MODEL_TYPE;

    const std::string& displayName() const { return _displayName; }
    const std::string& iconURL() const { return _iconURL; }
    const std::string& installURL() const { return _installURL; }
    int64_t numPendingEvents() const { return _numEvents; }
    bool availableToUser() const { return _availableToUser; }
    bool availableToDevice() const { return _availableToUser && !_openURLs.empty(); }
    // The host name of the app's own server; empty until an answer gives it.
    const std::string& host() const { return _host; }
    const std::string& authToken() const { return _authToken; }
    std::vector<std::string> openURLs() const { return _openURLs; }
    // The first of them that an installed app can open; else empty.
    std::string openURL() const;

    std::string _displayName;
    std::string _iconURL;
    std::string _installURL;
    int64_t _numEvents = 0;
    bool _availableToUser = false;
    std::string _host;
    std::string _authToken;
    std::vector<std::string> _openURLs;
};

}  // namespace kivsdk
