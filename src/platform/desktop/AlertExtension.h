#pragma once

#include <deque>

#include "platform/core/Extension.h"
#include "platform/desktop/AlertDialog.h"

namespace platform {

// The desktop's native alerts, shown one after another in the stage's native layer.
//
// "showAlert" takes the title, the message, the left text, the right text (empty for no second button) and an id.
// The status "LEFT_BUTTON" or "RIGHT_BUTTON" reports that id once the alert has closed.
class AlertExtension : public Extension {
public:
    explicit AlertExtension(AlertFonts fonts = {}, AlertScale scale = designPixels)
        : fonts(std::move(fonts)), scale(scale) {}

    Json call(const std::string& name, const Json& args) override;

private:
    struct Request {
        AlertTexts texts;
        std::string id;
    };

    void showNext();
    void close(int button);

    AlertFonts fonts;
    AlertScale scale;
    // The first is the one on screen, while `dialog` lives.
    std::deque<Request> requests;
    Weak<AlertDialog> dialog;
};

}  // namespace platform
