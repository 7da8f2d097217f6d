#include "platform/desktop/extensions/NetworkExtension.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>

#include "platform/core/Files.h"
#include "platform/core/Settings.h"

namespace platform {
namespace {

bool carriesIp(const ifaddrs& entry) {
    const int family = entry.ifa_addr ? entry.ifa_addr->sa_family : AF_UNSPEC;
    return (entry.ifa_flags & IFF_RUNNING) && (family == AF_INET || family == AF_INET6);
}

bool serversAreOnThisMachine() {
    return std::ranges::any_of(settings().hostRoutes,
                               [](const auto& route) { return route.second.starts_with("127."); });
}

}  // namespace

void NetworkExtension::init() {
    on("isConnected", [this] { return currentState().connected; });
    on("isConnectedWithWifi", [this] { return currentState().wifi; });
}

NetworkExtension::State NetworkExtension::readInterfaces() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return {};
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);

    State state;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if (!carriesIp(*entry)) continue;
        state.connected |= !(entry->ifa_flags & IFF_LOOPBACK) || serversAreOnThisMachine();
        state.wifi |= files::exists(Path("/sys/class/net") / entry->ifa_name / "wireless");
    }
    return state;
}

NetworkExtension::State NetworkExtension::currentState() {
    const auto state = readInterfaces();
    if (std::exchange(lastState, state).value_or(state) != state) report("networkChange");
    return state;
}

}  // namespace platform
