#pragma once

#include "platform/core/Http.h"
#include "platform/desktop/extensions/DesktopExtension.h"

namespace platform {

// Facebook on the desktop: signs in a local account of the stand-in by its name, and shows no dialog. The session
// lasts until it is closed, across restarts, with its token sealed.
class FacebookExtension : public DesktopExtension {
public:
    explicit FacebookExtension(std::string accountName) : accountName(std::move(accountName)) {}

    void init() override;

private:
    const std::string& token();
    void setToken(const std::string& value);

    void openSession(const std::string& ticket);
    void reauthorizeSession(const std::string& ticket);
    void showDialog(const std::string& ticket, const std::string& name, const Json& parameters);
    // The callback gets the parsed answer, or an object with an "error".
    void requestGraph(const std::string& method, const std::string& path, const Json& parameters,
                      Callback<Json> callback);
    void answer(const std::string& ticket, const Json& value);

    std::string accountName;
    std::optional<std::string> _token;  // None until the stored session has been looked for.
    std::vector<Ptr<HttpStream>> transfers;
};

}  // namespace platform
