#pragma once

#include "platform/core/Files.h"
#include "standin/Prelude.h"

namespace standin {

// Makes a key and a self-signed certificate for this machine's own names, unless the files hold a matching pair.
// The certificate is no authority: trusting it vouches for no other. False when the files cannot be written.
[[nodiscard]] bool ensureCertificate(const Path& certificateFile, const Path& keyFile);

}  // namespace standin
