#pragma once

#include "platform/desktop/extensions/DesktopExtension.h"

namespace platform {

// The state of the machine's network interfaces, read when it is asked for. A change since the last question is
// reported as "networkChange".
class NetworkExtension : public DesktopExtension {
public:
    void init() override;

private:
    struct State {
        bool connected = false;
        bool wifi = false;
        bool operator==(const State&) const = default;
    };

    static State readInterfaces();
    State currentState();

    std::optional<State> lastState;
};

}  // namespace platform
