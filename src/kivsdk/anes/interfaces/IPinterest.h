#pragma once

#include <string>

#include "kivsdk/Prelude.h"

namespace kivsdk {

// The port that pins a picture.
class IPinterest : public Object {
public:
    virtual void pinImage(const std::string& imageUrl, const std::string& sourceUrl,
                          const std::string& description) = 0;
    virtual bool isSupported() = 0;
};

}  // namespace kivsdk
