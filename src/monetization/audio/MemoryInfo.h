#pragma once
// A snapshot of memory figures in megabytes: the allocator's reserved,
// allocated and unused reserved memory, and the machine's total and
// available memory; 0 until gathered.

#include <cstdint>

#include "platform/IDeviceInfo.h"

namespace monetization {

class MemoryInfo {
public:
    static constexpr const char* ERROR_PREFIX = "[GatherMemoryInfo] error: ";

    // The allocator's figures, then the machine's. A failure is logged as
    // "[GatherMemoryInfo] error: <what>" followed by a line break and where it
    // came from; what was gathered before it stays, the rest stays 0.
    void GatherMemoryInfo(const platform::IDeviceInfo& device);

    std::int64_t TotalReservedMemory() const { return totalReserved_; }
    std::int64_t TotalAllocatedMemory() const { return totalAllocated_; }
    std::int64_t TotalUnusedReservedMemory() const { return totalUnusedReserved_; }
    std::int64_t TotalMemory() const { return totalMemory_; }
    std::int64_t AvailableMemory() const { return availableMemory_; }

private:
    std::int64_t totalReserved_ = 0, totalAllocated_ = 0, totalUnusedReserved_ = 0;
    std::int64_t totalMemory_ = 0, availableMemory_ = 0;
};

}  // namespace monetization
