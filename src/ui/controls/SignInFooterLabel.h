#pragma once

#include "ui/utils/Views.h"

namespace ui {

// The two legal lines under the sign-in, with their links to the terms of use and the privacy policy. It centres
// itself across the stage; its owner sets its y.
class SignInFooterLabel : public Container {
public:
    void init() override;

private:
    void build();
};

}  // namespace ui
