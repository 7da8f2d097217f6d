/*
 * Stands in for the Facebook, sign-on and upload interfaces with objects whose public fields the
 * test sets and reads. The Facebook and sign-on fakes call back before the method returns, so
 * their answers need no frame. The uploader only notes an upload and keeps its progress callback,
 * which the test then drives through `report`.
 */
#pragma once

#include <map>

#include "kivsdk/anes/interfaces/IFacebook.h"
#include "kivsdk/anes/interfaces/IGoogleCloudStorageUpload.h"
#include "kivsdk/anes/interfaces/ISingleSignOn.h"

namespace test {

using namespace kivsdk;

// A Facebook that answers at once, with whatever the test has put here.
struct FakeFacebook : IFacebook {
    // `cancels` wins over `refusal` when both are set, and an empty `refusal` means success.
    // `token` is left alone, so a test that needs one sets it itself.
    void loginWithFacebook(Callback<> success, Callback<> cancelled, Callback<std::string> error) override {
        if (cancels) return cancelled();
        refusal.empty() ? success() : error(refusal);
    }
    void pairWithFacebook(Callback<> success, Callback<> cancelled, Callback<std::string> error) override {
        loginWithFacebook(success, cancelled, error);
    }
    void logout() override { token.clear(); }
    std::string getAccessToken() override { return token; }
    void getMyUserInfo(Callback<Json> callback, const Texts&) override { callback(me); }
    void getUserInfo(Text id, Callback<Json> callback, const Texts&) override {
        ++lookups;
        // An unknown id adds a default `Json` to `users` and answers with that, so the callback
        // runs in either case.
        callback(users[id]);
    }
    void inviteFriends(Text, const Texts&, Callback<Json> callback, const Json& data) override {
        sentData = data;
        callback(dialogResult);
    }
    void postOGAction(Text, Text, const Json& params, Text) override { sentData = params; }

    bool cancels = false;
    std::string refusal;
    std::string token;
    Json me;
    std::map<std::string, Json> users;
    Json dialogResult;

    int lookups = 0;
    // Shared by `inviteFriends` and `postOGAction`: the later call overwrites what the earlier one
    // left.
    Json sentData;
};

// Keeps the credentials as the text it was given. Before any are set, and after removal, the
// callback gets an empty string.
struct FakeSingleSignOn : ISingleSignOn {
    void setLoginCredentials(const std::string& json) override { credentials = json; }
    void getLoginCredentials(Callback<std::string> callback) override { callback(credentials); }
    void removeLoginCredentials() override { credentials.clear(); }
    bool isSupported() override { return true; }

    std::string credentials;
};

// Notes each upload. It ends when the test reports so.
struct FakeUploader : IGoogleCloudStorageUpload {
    using Text = const std::string&;

    void uploadImageToServer(Text file, Text url, Text, int, int, Progress progress) override {
        start("image " + file + " " + url, progress);
    }
    void uploadVideoToServer(Text file, Text url, Text, double, Progress progress) override {
        start("video " + file + " " + url, progress);
    }
    void uploadBinaryFileToServer(Text file, Text url, Text, Progress progress) override {
        start("binary " + file + " " + url, progress);
    }
    // Dividing by 2.0 keeps the halves: 5 by 3 gives 2.5 by 1.5.
    Point getImageSize(int, int, int width, int height) override { return {width / 2.0, height / 2.0}; }

    // A video "a.mp4" for "/v" is noted as "video a.mp4 /v". Only the newest callback is kept, so
    // once a second upload starts, `report` no longer reaches the first.
    void start(Text description, const Progress& progress) {
        started.push_back(description);
        latest = progress;
    }
    // `latest` is const in this method, so the call goes through a temporary copy. It is not
    // cleared, and one upload can therefore get several reports.
    void report(Text code, const Json& value = {}) const { Progress(latest).operator()(code, value); }

    std::vector<std::string> started;
    Progress latest;
};

}  // namespace test
