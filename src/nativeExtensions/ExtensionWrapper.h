#pragma once

#include "nativeExtensions/Prelude.h"
#include "platform/core/Extension.h"

namespace platform {
struct Bitmap;
}

namespace nativeExtensions {

// The base of the typed wrappers: holds one extension of the host, makes its named calls and hears its status
// events. Without the extension every call does nothing and answers null.
class ExtensionWrapper : public Object {
public:
    void init() override;

protected:
    enum class Reach { EveryPlatform, PhonesOnly };

    explicit ExtensionWrapper(const std::string& id, Reach reach = Reach::EveryPlatform);

    static bool onIos();
    // On iOS or Android.
    static bool onPhone();
    // A picture in the form in which extensions take it.
    static Json pictureArgument(const Bitmap& bitmap);

    bool available() const { return extension != nullptr; }

    template <class... Args>
    Json call(const std::string& name, const Args&... args) const {
        return extension ? extension->call(name, Json::array({Json(args)...})) : Json();
    }

    virtual void onStatus(const std::string& /*code*/, const std::string& /*level*/) {}

private:
    Ptr<Extension> extension;
};

// The wrapper of that class, made on first use and kept for the life of the process.
template <class Wrapper>
Wrapper& singleWrapper() {
    static const auto wrapper = make<Wrapper>();
    return *wrapper;
}

}  // namespace nativeExtensions
