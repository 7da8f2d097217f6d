#pragma once

#include "platform/display/Container.h"
#include "ui/Prelude.h"

namespace ui {

// Dims the gift shop and points at its chat button, until the first tap. The footer hides meanwhile, and no wonder
// comes.
class ChatButtonTipOverlay : public Container {
public:
    void init() override;

private:
    void addBubble();
    void onChatTap();
    void close();
};

}  // namespace ui
