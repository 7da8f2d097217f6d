#pragma once

#include <map>
#include <vector>

#include "nativeExtensions/ExtensionWrapper.h"

namespace nativeExtensions {

// The Facebook extension: the session, Graph requests with the session's token, and Facebook's dialogs.
// A call that answers later passes a ticket first; the extension reports that ticket as a status code, with the
// answer as JSON text.
class Facebook : public ExtensionWrapper {
public:
    struct SessionAnswer {
        bool success = false;
        bool cancelled = false;
        std::string error;
    };
    struct Link {
        std::string url;
        std::string name;
        std::string caption;
        std::string description;
        std::string pictureUrl;
    };
    using Permissions = std::vector<std::string>;

    Facebook() : ExtensionWrapper(extensionId::FACEBOOK) {}
    static Facebook& instance() { return singleWrapper<Facebook>(); }

    bool isSupported() const;
    void setLogging(bool enabled);
    void initialize(const std::string& appId, bool legacyMode);
    void setUsingGpuDisplayList(bool value);
    void activateApp();

    bool isSessionOpen() const;
    void openSessionWithReadPermissions(const Permissions& permissions, Callback<SessionAnswer> callback);
    void openSessionWithPublishPermissions(const Permissions& permissions, Callback<SessionAnswer> callback);
    void reauthorizeSessionWithReadPermissions(const Permissions& permissions, Callback<SessionAnswer> callback);
    void closeSessionAndClearTokenInformation();
    // Empty without a session.
    std::string accessToken() const;
    double expirationTimestamp() const;

    // The callbacks get the parsed answer, or null when there is none.
    void requestWithGraphPath(const std::string& path, const Json& parameters = {}, const std::string& method = "GET",
                              Callback<Json> callback = {});
    void dialog(const std::string& name, const Json& parameters, Callback<Json> callback = {});
    bool canPresentMessageDialog() const;
    void presentMessageDialog(const Link& link, Callback<Json> callback);

private:
    template <class... Args>
    void ask(const std::string& name, Callback<Json> callback, const Args&... args);
    void askForSession(const std::string& name, const Permissions& permissions, Callback<SessionAnswer> callback);
    void onStatus(const std::string& code, const std::string& level) override;

    std::map<std::string, Callback<Json>> waiting;
    int ticketsIssued = 0;
};

}  // namespace nativeExtensions
