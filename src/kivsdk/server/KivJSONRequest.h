#pragma once

#include "kivsdk/server/KivURLRequest.h"

namespace kivsdk {

// A request to a full address that sends an object as form variables and succeeds with the parsed JSON answer.
class KivJSONRequest : public KivURLRequest {
public:
    static Progressor<Json> call(const std::string& url, const Json& data = {}, const std::string& method = "POST",
                                 Millis timeout = 0ms);

    KivJSONRequest(const std::string& url, const Json& data, const std::string& method, Millis timeout);

protected:
    void logSend() const override;
    void onAnswer(const std::string& text) override;

private:
    struct Form {
        FormVariables variables;
        std::string logged;
    };
    static Form formOf(const Json& data);
    KivJSONRequest(const std::string& url, Form form, const std::string& method, Millis timeout);

    std::string loggedData;
};

}  // namespace kivsdk
