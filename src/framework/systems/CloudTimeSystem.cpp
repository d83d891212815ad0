#include "framework/systems/CloudTimeSystem.h"

#include <chrono>
#include <ctime>

#include "framework/runtime/ActionExtensions.h"

namespace framework {

VIALMIX_REGISTER_TYPE(CloudTimeSystem);

namespace {
std::int64_t DeviceUtcSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t DeviceLocalOffset(std::int64_t utc) {
    const std::time_t t = static_cast<std::time_t>(utc);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<std::int64_t>(local.tm_gmtoff);
}
}  // namespace

void CloudTimeSystem::Initialize() {
    ZamrockSystem::Initialize();
    ActionExtensions::Fire(onSystemInitialized);
}

std::int64_t CloudTimeSystem::GetUtcTimestamp() const {
    return (utcSeconds_ ? utcSeconds_() : DeviceUtcSeconds()) + ServerOffsetSeconds();
}

std::int64_t CloudTimeSystem::GetLocalTimestamp() const {
    const std::int64_t utc = utcSeconds_ ? utcSeconds_() : DeviceUtcSeconds();
    const std::int64_t offset = localOffsetSeconds_ ? localOffsetSeconds_() : DeviceLocalOffset(utc);
    return utc + offset + ServerOffsetSeconds();
}

void CloudTimeSystem::SetClockForTests(std::function<std::int64_t()> utcSeconds,
                                       std::function<std::int64_t()> localOffsetSeconds) {
    utcSeconds_ = std::move(utcSeconds);
    localOffsetSeconds_ = std::move(localOffsetSeconds);
}

}  // namespace framework
