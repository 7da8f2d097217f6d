#pragma once

#include <string>

#include "platform/display/Container.h"

// The whole game. A host starts it by adding one to its stage's native layer.
class ZindyKiv : public platform::Container {
public:
    void init() override;

    static const std::string& applicationVersion();
};
