#pragma once

#include "platform/controls/Button.h"
#include "ui/Prelude.h"

namespace ui {

// The wide blue button that leads to more friends. Its owner gives it a width.
class SuggestedButton : public Button {
public:
    explicit SuggestedButton(const std::string& label);
};

}  // namespace ui
