#pragma once
// The cloud time service as the framework sees it: time stamps of the
// device's clock plus the offset to the server's time. This base never
// synchronises, so the offset stays 0 and the stamps follow the device clock;
// services::CloudTimeSystem (registered under this type name) probes a server
// and sets the offset.

#include <cstdint>
#include <functional>

#include "framework/systems/ZamrockSystem.h"

namespace framework {

class CloudTimeSystem : public ZamrockSystem {
    VIALMIX_TYPE(CloudTimeSystem, ZamrockSystem)
public:
    CloudTimeSystem() = default;
    explicit CloudTimeSystem(std::string name) : ZamrockSystem(std::move(name)) {}

    // Reports initialised at once.
    void Initialize() override;

    // Whole seconds (truncated) from 1970-01-01 00:00 to the device's
    // universal time plus the server offset.
    std::int64_t GetUtcTimestamp() const;
    // The same count for the device's local wall time plus the offset (local
    // time counted as if it were universal time).
    std::int64_t GetLocalTimestamp() const;
    // Server time minus device time at the last successful probe (may be
    // negative, may have a fraction).
    double ServerOffsetSeconds() const { return offsetSeconds_; }
    // The device's universal time in seconds since 1970 (the test clock when set).
    double DeviceUtcSeconds() const;

    // Replaces the device clock: universal seconds, and the local zone's
    // offset in seconds. Empty functions restore the device clock. Tests only.
    void SetClockForTests(std::function<std::int64_t()> utcSeconds, std::function<std::int64_t()> localOffsetSeconds);

protected:
    double offsetSeconds_ = 0.0;

private:
    std::function<std::int64_t()> utcSeconds_;
    std::function<std::int64_t()> localOffsetSeconds_;
};

}  // namespace framework
