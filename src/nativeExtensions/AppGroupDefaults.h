#pragma once

#include <optional>

#include "nativeExtensions/ExtensionWrapper.h"

namespace nativeExtensions {

// The values that the app shares with the other members of an app group, such as its home-screen widget.
class AppGroupDefaults : public ExtensionWrapper {
public:
    explicit AppGroupDefaults(std::string groupId)
        : ExtensionWrapper(extensionId::APP_GROUP), groupId(std::move(groupId)) {}

    // None removes the key.
    void setText(const std::string& key, const std::optional<std::string>& value) {
        call("setText", groupId, key, orNull(value));
    }

private:
    std::string groupId;
};

}  // namespace nativeExtensions
