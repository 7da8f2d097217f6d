/*
 * Sets what stands behind the recorders of a `RecordingHost`: the desktop extensions, with fixed
 * answers laid over some calls. A Facebook dialog can be held open this way and ended later by a
 * status event built from its recorded call.
 */
#include "support/display/Extensions.h"

#include <gtest/gtest.h>

#include "platform/desktop/extensions/DesktopExtensions.h"

namespace test {

using namespace platform;

void useDesktopExtensions(RecordingHost& device, const std::string& accountName) {
    for (const auto& [id, extension] : makeDesktopExtensions(accountName)) device.recorder(id).backWith(extension);
    device.recorder(extensionId::NETWORK_INFO).answers["isConnected"] = true;
}

void holdFacebookDialogs(RecordingHost& device) {
    device.recorder(extensionId::FACEBOOK).answers["dialog"] = nullptr;
}

void answerFacebookDialog(RecordingHost& device, const Json& answer) {
    auto& facebook = device.recorder(extensionId::FACEBOOK);
    const auto dialogs = facebook.calls("dialog");
    ASSERT_FALSE(dialogs.empty()) << "No Facebook dialog was opened";
    // The first argument of the dialog call goes back as the first part of the event, which ties
    // the answer to that dialog.
    facebook.status.dispatch(toText(element(dialogs.back(), 0)), stringify(answer));
}

}  // namespace test
