#include "standin/Addresses.h"

namespace standin {
namespace {

std::string secure(const std::string& host) {
    return "https://" + host;
}

void fillIn(std::string& setting, const std::string& value) {
    if (setting.empty()) setting = value;
}

}  // namespace

Settings addressed(Settings settings) {
    settings.sdkBackendTest = settings.sdkBackendStage = settings.sdkBackendProd = secure(SDK_HOST);
    settings.graphApi = secure(GRAPH_HOST);
    settings.assetHost = secure(ASSET_HOST);
    settings.realtime = secure(REALTIME_HOST);
    settings.facebookAppIdTest = settings.facebookAppId = FACEBOOK_APP_ID;
    fillIn(settings.landingPage, "https://zindykiv.example");
    fillIn(settings.helpDesk, "https://help.zindykiv.example");
    fillIn(settings.website, "https://www.zindykiv.example");
    fillIn(settings.facebookMessagePage, "https://friends.zindykiv.example");
    return settings;
}

Settings routed(Settings settings, int port, const std::string& certificateFile) {
    for (const char* host : {SDK_HOST, GAME_HOST, GRAPH_HOST, ASSET_HOST, REALTIME_HOST}) {
        settings.hostRoutes[host] = "127.0.0.1:" + std::to_string(port);
    }
    settings.trustedCertificate = certificateFile;
    return addressed(std::move(settings));
}

}  // namespace standin
