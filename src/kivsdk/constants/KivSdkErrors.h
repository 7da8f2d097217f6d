/*
 * Gives the failure codes as C strings, so that the code that raises a failure and the code that
 * handles it share one spelling. The text identifies a failure, not the constant's name, and for a
 * few codes the two differ. Changing the text of a code that a server sends would stop that
 * failure from being recognised.
 */
#pragma once

namespace kivsdk {

// The codes that operations fail with, whether the SDK or a server chose them. Compare an `Error` with one.
struct KivSdkErrors {
    static constexpr auto DEPRECATED_API_VERSION = "DEPRECATED_API_VERSION";
    // The text ends in `_ERROR` although the name does not, so search logs for the longer form.
    static constexpr auto NOT_CONNECTED = "NOT_CONNECTED_ERROR";
    static constexpr auto AUTHENTICATION_FAILED = "AUTHENTICATION_FAILED";
    // A separate code from `USER_NOT_FOUND`: handling one does not handle the other.
    static constexpr auto UNKNOWN_USER = "UNKNOWN_USER";
    static constexpr auto SERVER_ERROR = "SERVER_ERROR";
    static constexpr auto INVALID_INPUT = "INVALID_INPUT";
    static constexpr auto REQUEST_TIMEOUT = "REQUEST_TIMEOUT";
    static constexpr auto REQUEST_PURGED = "REQUEST_PURGED";
    static constexpr auto INVALID_EMAIL = "INVALID_EMAIL";
    static constexpr auto INVALID_PHONE_NUMBER = "INVALID_PHONE_NUMBER";
    static constexpr auto INVALID_VERIFICATION_CODE = "INVALID_VERIFICATION_CODE";
    static constexpr auto USER_ALREADY_EXISTS = "USER_ALREADY_EXISTS";
    // The text is only `ALREADY_TAKEN`, the same as that of `KivSdkFeedback::ALREADY_TAKEN`.
    static constexpr auto USERNAME_ALREADY_TAKEN = "ALREADY_TAKEN";
    // Contains the whole text of `USER_ALREADY_EXISTS`, so codes must be compared for equality; a
    // substring search would mistake this one for the other.
    static constexpr auto UNVERIFIED_USER_ALREADY_EXISTS = "UNVERIFIED_USER_ALREADY_EXISTS";
    static constexpr auto USER_NOT_FOUND = "USER_NOT_FOUND";
    static constexpr auto INVALID_PASSWORD = "INVALID_PASSWORD";
    static constexpr auto TOO_FREQUENT_ATTEMPTS = "TOO_FREQUENT_ATTEMPTS";
    static constexpr auto CANCELLED_BY_USER = "CANCELLED_BY_USER";
    static constexpr auto CANCELLED_BY_SYSTEM = "CANCELLED_BY_SYSTEM";
    static constexpr auto FACEBOOK_ERROR = "FACEBOOK_ERROR";
    static constexpr auto ACCOUNT_CONFLICT = "ACCOUNT_CONFLICT";
    static constexpr auto WRONG_APP_ID = "WRONG_APP_ID";
    static constexpr auto LINKED_TO_ANOTHER_ACCOUNT = "LINKED_TO_ANOTHER_ACCOUNT";
    static constexpr auto NOT_EXPECTED_ACCOUNT = "NOT_EXPECTED_ACCOUNT";
    static constexpr auto ALREADY_LINKED = "ALREADY_LINKED";
    static constexpr auto INVALID_FB_TOKEN = "INVALID_FB_TOKEN";
    static constexpr auto NEED_FALLBACK_EMAIL = "NEED_FALLBACK_EMAIL";
    static constexpr auto VERIFICATION_SENDING_FAILED = "VERIFICATION_SENDING_FAILED";
    static constexpr auto USERNAME_LOCKED = "USERNAME_LOCKED";
    static constexpr auto NOT_AVAILABLE = "NOT_AVAILABLE";
    static constexpr auto TOO_MANY_EMAILS = "TOO_MANY_EMAILS";
    static constexpr auto PHONE_NUMBER_ALREADY_PAIRED_WITH_MY_ACCOUNT_ERROR =
        "PHONE_NUMBER_ALREADY_PAIRED_WITH_MY_ACCOUNT_ERROR";
    static constexpr auto PHONE_NUMBER_ALREADY_PAIRED_WITH_OTHER_ACCOUNT_ERROR =
        "PHONE_NUMBER_ALREADY_PAIRED_WITH_OTHER_ACCOUNT_ERROR";
    static constexpr auto VERIFICATION_SMS_ERROR = "VERIFICATION_SMS_ERROR";
    // Name and text differ here too. The text `SENDING_FAILED` is also the tail of
    // `VERIFICATION_SENDING_FAILED`.
    static constexpr auto PENDING_REMINDER_ERROR_SENDING = "SENDING_FAILED";
    static constexpr auto REQUIRE_VERIFIED_EMAIL = "REQUIRE_VERIFIED_EMAIL";
    static constexpr auto MESSAGE_NOT_PREPARED_FOR_SENDING = "MESSAGE_NOT_PREPARED_FOR_SENDING";
    static constexpr auto MESSAGE_ALREADY_SENT = "MESSAGE_ALREADY_SENT";

    // Failures that no server sends.
    static constexpr auto IO_ERROR = "ioError";  // The transfer broke although the network is up.
    static constexpr auto INVALID_TYPE = "INVALID_TYPE";
    // The text is a sentence instead of a code, but it is matched as a whole like the others.
    static constexpr auto NO_APP_HOST = "Tried to make a server request before app.host was set";
};

}  // namespace kivsdk
