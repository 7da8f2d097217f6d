#pragma once

#include "support/RecordingHost.h"

namespace test {

// Puts the desktop's real extensions behind the host's recorders. Facebook signs in the account of that name. The
// network counts as connected, whatever the machine's, until the test changes the recorder's "isConnected" answer.
void useDesktopExtensions(RecordingHost& device, const std::string& accountName);

// From now on Facebook's dialogs create no request, and stay open until `answerFacebookDialog`.
void holdFacebookDialogs(RecordingHost& device);
// Ends the dialog opened last with this answer.
void answerFacebookDialog(RecordingHost& device, const platform::Json& answer);

}  // namespace test
