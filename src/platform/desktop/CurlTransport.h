#pragma once

#include <list>
#include <memory>

#include "platform/core/Clock.h"
#include "platform/core/Http.h"
#include "platform/core/Settings.h"

namespace platform {

// HTTP and HTTPS over libcurl. Certificates are always verified, against the system's authorities and the
// settings' trusted certificate.
class CurlTransport : public HttpTransport {
public:
    // Many requests have no time-out of their own, and one that stalled would stop saving for good.
    static constexpr Millis STALL_LIMIT = 30s;

    explicit CurlTransport(Settings settings);
    ~CurlTransport() override;

    void send(const HttpMessage& message, Weak<HttpExchange> exchange) override;
    void poll() override;

private:
    class Transfer;

    void collectResults();

    Settings settings;
    std::shared_ptr<void> multi;
    std::list<Transfer> transfers;
};

}  // namespace platform
