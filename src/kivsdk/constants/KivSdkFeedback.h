/*
 * Gives the texts that stand for the result of an input check, mostly in camel case, so
 * `SERVER_ERROR` here does not equal `KivSdkErrors::SERVER_ERROR`.
 */
#pragma once

namespace kivsdk {

// The outcomes of the input checks.
struct KivSdkFeedback {
    static constexpr auto NO_FEEDBACK = "noFeedback";
    static constexpr auto LOADING = "loading";
    static constexpr auto SUCCESS = "success";
    static constexpr auto SERVER_ERROR = "serverError";
    static constexpr auto USERNAME_DEFAULT_FORMAT_ERROR = "usernameDefaultFormatError";
    static constexpr auto USERNAME_KIV__RESERVED_ERROR = "usernameKiv_ReservedError";
    static constexpr auto USERNAME_FIRST_CHARACTER_ERROR = "usernameFirstCharacterError";
    static constexpr auto USERNAME_TOO_SHORT_ERROR = "usernameTooShort";
    static constexpr auto USERNAME_TOO_LONG_ERROR = "usernameTooLong";
    static constexpr auto USERNAME_ALREADY_CHANGED_ERROR = "usernameAlreadyChangedError";
    // Spelled like the error code `KivSdkErrors::USERNAME_ALREADY_TAKEN`, so the two compare equal
    // as texts.
    static constexpr auto ALREADY_TAKEN = "ALREADY_TAKEN";
};

}  // namespace kivsdk
