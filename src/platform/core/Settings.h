#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Json.h"

namespace platform {

// Addresses, ids and secrets that differ between installations; docs/SETTINGS.md describes each. Addresses are
// held without a final "/". No secret has a default.
struct Settings {
    // Reads a settings document, or answers one line that says what is wrong with it.
    static std::variant<Settings, std::string> parse(std::string_view document);
    // The document that `parse` reads, without the values that are empty.
    Json toJson() const;

    // Servers.
    std::string sdkBackendTest;
    std::string sdkBackendStage;
    std::string sdkBackendProd;
    std::string graphApi;
    std::string assetHost;
    std::string realtime;
    std::string trustedCertificate;                 // A PEM file, trusted besides the system's authorities.
    std::map<std::string, std::string> hostRoutes;  // Host name to the "address:port" that serves it.

    // Pages.
    std::string landingPage;
    std::string helpDesk;
    std::string website;
    std::string facebookMessagePage;
    std::string messengerIcon;

    // Ids with outside services.
    std::string facebookAppIdTest;
    std::string facebookAppId;
    std::string pushSenderId;
    std::string appStoreId;
    std::string androidPackageId;
    std::string appGroupProd;
    std::string appGroupInhouse;

    // Secrets.
    std::string attributionKey;
    std::string passwordSalt;
    std::string testAccountEmail;
    std::string testAccountPassword;
    std::string testAccountFacebookToken;

    // The device.
    std::string manufacturer = "Android";
    std::vector<std::string> debugAccounts;  // The Facebook ids that may open the debug view.
};

// The host's settings.
const Settings& settings();

}  // namespace platform
