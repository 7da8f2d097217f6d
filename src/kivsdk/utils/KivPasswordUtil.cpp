/*
 * Hashes the password followed by the salt; another salt or order gives another hash.
 */
#include "kivsdk/utils/KivPasswordUtil.h"

#include "platform/core/Digest.h"
#include "platform/core/Settings.h"

namespace kivsdk {

std::string KivPasswordUtil::hash(const std::string& password) {
    return platform::sha256Hex(password + platform::settings().passwordSalt);
}

}  // namespace kivsdk
