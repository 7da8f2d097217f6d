#pragma once

#include "kivsdk/core/KivModel.h"

namespace kivsdk {

// An e-mail address or phone number that the player has paired and not yet verified. It is also the id.
class KivReminder : public KivModel {
public:
    static constexpr auto TYPE_EMAIL = "email";
    static constexpr auto TYPE_PHONE = "phoneNumber";

    explicit KivReminder(std::string content);
    static const ModelType MODEL_TYPE;

    const std::string& type() const { return _type; }
    const std::string& content() const { return _content; }
    double deadline() const { return _deadline; }
    const std::string& error() const { return _error; }

    std::string _type;
    std::string _content;
    double _deadline = std::numeric_limits<double>::infinity();
    std::string _error;
};

}  // namespace kivsdk
