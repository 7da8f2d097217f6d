#include "platform/desktop/extensions/DeviceIdExtension.h"

#include "platform/core/Digest.h"
#include "platform/core/Files.h"
#include "platform/core/Host.h"

namespace platform {
namespace {

constexpr size_t SECRET_BYTES = 16;

std::string loadOrMakeSecret() {
    const auto file = host().folders().storage / "deviceId";
    auto secret = files::read(file).value_or("");
    if (!secret.empty()) return secret;
    secret = toHex(secureRandomBytes(SECRET_BYTES));
    if (const auto error = files::write(file, secret)) host().log("[DeviceId] Cannot store the id: " + error.message());
    return secret;
}

}  // namespace

void DeviceIdExtension::init() {
    on("getID", [this](const Json& args) { return identifier("device:" + textAt(args, 0)); });
    on("getIDFV", [this] { return identifier("vendor"); });
    on("getIDFA", [] { return ""; });
}

// In the groups of a UUID.
std::string DeviceIdExtension::identifier(const std::string& salt) {
    if (secret.empty()) secret = loadOrMakeSecret();
    auto id = sha256Hex(secret + salt).substr(0, 32);
    for (const size_t position : {8, 13, 18, 23}) id.insert(position, "-");
    return id;
}

}  // namespace platform
