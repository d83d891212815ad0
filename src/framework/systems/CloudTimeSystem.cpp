/*
 * Gives time stamps in whole seconds by adding offsetSeconds_ to the device clock, or to a
 * replacement clock when one is set. The local stamp builds on the universal one and adds the
 * zone's offset.
 */
#include "framework/systems/CloudTimeSystem.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "framework/runtime/ActionExtensions.h"

namespace framework {

namespace {
double DeviceClockSeconds() {
    using namespace std::chrono;
    return duration_cast<duration<double>>(system_clock::now().time_since_epoch()).count();
}

std::int64_t DeviceLocalOffset(std::int64_t utc) {
    const std::time_t t = static_cast<std::time_t>(utc);
    std::tm local{};
    // A moment that cannot be converted counts as universal time.
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<std::int64_t>(local.tm_gmtoff);
}
}  // namespace

void CloudTimeSystem::Initialize() {
    ZamrockSystem::Initialize();
    ActionExtensions::Fire(onSystemInitialized);
}

double CloudTimeSystem::DeviceUtcSeconds() const {
    return utcSeconds_ ? static_cast<double>(utcSeconds_()) : DeviceClockSeconds();
}

std::int64_t CloudTimeSystem::GetUtcTimestamp() const {
    // Rounded down after the sum, so fractions count: 100.25 with an offset of -0.5 gives 99.
    return static_cast<std::int64_t>(std::floor(DeviceUtcSeconds() + ServerOffsetSeconds()));
}

std::int64_t CloudTimeSystem::GetLocalTimestamp() const {
    const std::int64_t utc = GetUtcTimestamp();
    // The zone is looked up for the corrected moment, so daylight saving follows the server's
    // time.
    const std::int64_t zone = localOffsetSeconds_ ? localOffsetSeconds_() : DeviceLocalOffset(utc);
    return utc + zone;
}

void CloudTimeSystem::SetClockForTests(std::function<std::int64_t()> utcSeconds,
                                       std::function<std::int64_t()> localOffsetSeconds) {
    utcSeconds_ = std::move(utcSeconds);
    localOffsetSeconds_ = std::move(localOffsetSeconds);
}

}  // namespace framework
