/*
 * Queues alert requests and shows them one at a time. The front request stays queued while its
 * dialog is up, so that `close` can report its id before removing it and showing the next.
 */
#include "platform/desktop/AlertExtension.h"

#include "platform/core/EventLoop.h"
#include "platform/display/Stage.h"

namespace platform {

Json AlertExtension::call(const std::string& name, const Json& args) {
    if (name != "showAlert") return {};
    const auto text = [&](size_t index) { return toText(element(args, index)); };
    AlertTexts texts{.title = text(0), .message = text(1), .buttons = {text(2)}};
    if (!text(3).empty()) texts.buttons.push_back(text(3));
    requests.push_back({std::move(texts), text(4)});
    showNext();
    return {};
}

void AlertExtension::showNext() {
    if (requests.empty() || !dialog.expired()) return;
    // Without a stage, tries again next frame. If several calls are waiting, the first to succeed
    // makes the others return at the check above.
    if (!Stage::exists()) return loop().nextFrame({this, &AlertExtension::showNext});
    const auto shown = Stage::current().nativeLayer().add<AlertDialog>(requests.front().texts, fonts, scale());
    shown->answered.add(this, &AlertExtension::close);
    dialog = shown;
    // A finger that is already down would otherwise finish its tap under the alert. Last, since listeners run.
    Stage::current().touches().cancelAll();
}

void AlertExtension::close(int button) {
    // Empties `dialog` as well, or `showNext` could take the old alert for one still showing.
    std::exchange(dialog, {}).lock()->dispose();
    report(button == 0 ? "LEFT_BUTTON" : "RIGHT_BUTTON", requests.front().id);
    requests.pop_front();
    showNext();
}

}  // namespace platform
