#pragma once

#include <string>

#include "logic/Prelude.h"
#include "platform/core/Signal.h"

namespace logic {

// Picks the language from the device and answers the game's texts in it.
class LocalizationManager {
public:
    static constexpr auto defaultLocaleId = "en_US";

    // Dispatches `ready` before it returns.
    static void init();
    // Always a language of the strings file: "en_US" or "fr_FR".
    static const std::string& localeID();
    // The empty text, and an error in the log, when the id has no text in this language.
    static std::string getLocaleStringById(const std::string& id);

    static inline Signal<> ready;
};

std::string L(const std::string& id);

}  // namespace logic
