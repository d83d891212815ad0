/*
 * Reads allocator and system memory in turn and stores whole megabytes, logging a standard
 * exception instead of passing it on.
 */
#include "monetization/audio/MemoryInfo.h"

#include <exception>
#include <string>

#include "framework/runtime/Log.h"

namespace monetization {
namespace {
constexpr std::int64_t kMegabyte = 1048576;
}

void MemoryInfo::GatherMemoryInfo(const platform::IDeviceInfo& device) {
    // Names the read in progress for the log, so it must change before the second read begins.
    const char* step = "allocator statistics";
    try {
        const platform::AllocatorMemory allocator = device.ReadAllocatorMemory();
        // Integer division drops the remainder: 1572864 bytes count as 1 MB.
        totalReserved_ = allocator.reserved / kMegabyte;
        totalAllocated_ = allocator.allocated / kMegabyte;
        totalUnusedReserved_ = allocator.unusedReserved / kMegabyte;
        step = "system memory";
        const platform::SystemMemory system = device.ReadSystemMemory();
        availableMemory_ = system.available / kMegabyte;
        totalMemory_ = system.total / kMegabyte;
    } catch (const std::exception& e) {
        framework::Log::Error(std::string(ERROR_PREFIX) + e.what() + "\n  while reading the " + step);
    }
}

}  // namespace monetization
