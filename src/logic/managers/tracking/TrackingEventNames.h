/*
 * Holds two kinds of text that end up in different places of an analytics event. The first group
 * is the event's own name, as given to trackEvent. The second group is never an event name in
 * TrackingManager: trackMilestone sends it as the milestoneName property of one shared event.
 */
#pragma once

namespace logic {

// The names of analytics events and of the tutorial's milestones.
struct TrackingEventNames {
    static constexpr auto EVENT_SESSION_INITIALIZED = "sessionInitialized";
    static constexpr auto EVENT_INSTALL_FLOW_CLICK = "installFlowClick";
    static constexpr auto EVENT_INSTALL_FLOW_ERROR = "installFlowError";
    static constexpr auto EVENT_LOGIN = "login";
    static constexpr auto EVENT_PAGE_VIEW = "pageView";
    static constexpr auto EVENT_PAGE_ACTION = "pageAction";
    static constexpr auto EVENT_ERROR = "error";
    // The one event behind all milestones; the milestone itself is told apart by its property.
    static constexpr auto EVENT_ZK_MILESTONE = "ZKmilestone";

    // Values for trackMilestone, not for trackEvent.
    static constexpr auto EVENT_ZK_MILESTONE_FTUE_SKIP = "FtueSkip";
    static constexpr auto EVENT_ZK_MILESTONE_FTUE_WELCOME = "FtueWelcome";
    static constexpr auto EVENT_ZK_MILESTONE_FTUE_BUTTON01 = "FtueButton01Clicks";
    static constexpr auto EVENT_ZK_MILESTONE_FTUE_BUTTON10 = "FtueButton10Clicks";
    static constexpr auto EVENT_ZK_MILESTONE_FTUE_WONDER = "FtueWonder";
    static constexpr auto EVENT_ZK_MILESTONE_FTUE_PRINCIPLE = "FtuePrinciple";
    static constexpr auto EVENT_ZK_MILESTONE_FTUE_SELECT_GIFT = "FtueSelectGift";
    static constexpr auto EVENT_ZK_MILESTONE_FTUE_GIFT_OPENED = "FtueGiftOpened";
    static constexpr auto EVENT_ZK_MILESTONE_FTUE_LOGIN_ATTEMPT = "FtueLoginAttempt";
    static constexpr auto EVENT_ZK_MILESTONE_FTUE_LOGIN_SUCCESS = "FtueLoginSuccess";
};

}  // namespace logic
