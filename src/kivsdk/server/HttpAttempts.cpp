#include "kivsdk/server/HttpAttempts.h"

#include "kivsdk/Kiv.h"
#include "kivsdk/anes/KivANEManager.h"
#include "kivsdk/anes/interfaces/INetworkInfo.h"
#include "platform/core/Text.h"

namespace kivsdk {
namespace {

// Without a port to ask, the network is taken to be up.
bool deviceIsConnected() {
    const auto network = Kiv::hasInstance() ? Kiv::anes().networkInfo() : nullptr;
    return !network || network->isConnected();
}

}  // namespace

void HttpAttempts::init() {
    status.add(this, [this](int code) { _lastStatus = code; });
}

HttpAttempts::Verdict HttpAttempts::judgeIoError() {
    const bool mayResend = countFailure();
    if (!deviceIsConnected()) return Verdict::NotConnected;
    // Part of a proper answer shows that the server has acted on the request.
    return mayResend && (body().empty() || text::contains(body(), "UnexpectedError")) ? Verdict::Resend
                                                                                      : Verdict::GiveUp;
}

}  // namespace kivsdk
