#include "platform/desktop/extensions/NotificationsExtension.h"

#include "platform/core/EventLoop.h"
#include "platform/core/Files.h"
#include "platform/core/Host.h"

namespace platform {
namespace {

Path stateFile() {
    return host().folders().storage / "notifications";
}

// A notification without an id has the id 0, and so replaces the last such one.
std::string idOf(const Json& argument) {
    return argument.is_null() ? "0" : toText(argument);
}

bool isOver(const Json& notification) {
    return !truthy(member(notification, "recurrence")) &&
           toNumber(member(notification, "time")) < double(loop().clock().wallTime() / 1000);
}

}  // namespace

void NotificationsExtension::init() {
    on("registerPush", [this] { report("TOKEN_FAIL", "The desktop has no push service."); });
    on("setBadgeNb", [](const Json& args) { change([&](Json& state) { state["badge"] = toInt(element(args, 0)); }); });
    on("sendLocalNotification", [](const Json& args) {
        change([&](Json& state) {
            state["schedule"][idOf(element(args, 4))] = {{"message", element(args, 0)},
                                                         {"time", element(args, 1)},
                                                         {"title", element(args, 2)},
                                                         {"recurrence", element(args, 3)}};
        });
    });
    on("cancelLocalNotification",
       [](const Json& args) { change([&](Json& state) { state["schedule"].erase(idOf(element(args, 0))); }); });
    on("getBadgeNb", [] { return load()["badge"]; });
    on("getSchedule", [] { return load()["schedule"]; });
}

Json NotificationsExtension::load() {
    const auto stored = files::readObject(stateFile()).value_or(Json());
    auto schedule = Json::object();
    for (const auto& entry : asObject(member(stored, "schedule")).items()) {
        if (!isOver(entry.value())) schedule[entry.key()] = entry.value();
    }
    return {{"badge", toInt(member(stored, "badge"))}, {"schedule", schedule}};
}

void NotificationsExtension::change(const std::function<void(Json& state)>& edit) {
    const auto before = load();
    auto state = before;
    edit(state);
    if (state == before) return;
    if (const auto error = files::writeObject(stateFile(), state)) {
        host().log("[Notifications] Cannot store the schedule: " + error.message());
    }
}

}  // namespace platform
