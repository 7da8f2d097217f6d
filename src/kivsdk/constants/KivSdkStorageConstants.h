/*
 * Names the SDK's local files; `DB_VERSION` is a version and not a file, and data under a renamed
 * key is no longer found.
 */
#pragma once

namespace kivsdk {

// The SDK's local files.
struct KivSdkStorageConstants {
    static constexpr auto DEVICE_ID_LOCAL_STORAGE_KEY = "kivDeviceId.txt";
    static constexpr auto ME_BASE_DATA_KEY = "kivMyUserData.amf";
    static constexpr auto DB_KEY = "data.db";
    static constexpr auto DB_VERSION_KEY = "dataVersion.txt";
    static constexpr auto DB_VERSION = "6";
};

}  // namespace kivsdk
