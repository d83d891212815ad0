/*
 * Answers device queries from plain fields, so a test changes the one figure it cares about and
 * keeps the defaults for the rest. Names and versions are fixed texts, and either of the two
 * memory reads can be made to throw in place of returning its figures.
 */
#pragma once
// A device of the test's choosing for the performance tier.

#include <stdexcept>

#include "platform/IDeviceInfo.h"

namespace monetization::testing {

struct FakeDevice : platform::IDeviceInfo {
    int graphicsMemory = 2048, shaderLevel = 50, systemMemory = 4096, processors = 8, megahertz = 2000;
    platform::AllocatorMemory allocator{300LL << 20, 200LL << 20, 100LL << 20};
    // These figures are bytes, while systemMemory above gives the same 4096 in megabytes. The LL
    // is needed: 4096 shifted by 20 is 4,294,967,296, which does not fit a 32-bit int.
    platform::SystemMemory system{4096LL << 20, 1500LL << 20};
    // Each flag makes its own read throw and leaves the other one working, so the two failures can
    // be tested apart.
    bool allocatorFails = false, systemFails = false;
    std::string deviceId = "fake-install-id";

    int GraphicsMemorySize() const override { return graphicsMemory; }
    int GraphicsShaderLevel() const override { return shaderLevel; }
    std::string GraphicsDeviceName() const override { return "Fake GPU"; }
    int SystemMemorySize() const override { return systemMemory; }
    std::string DeviceName() const override { return "fake"; }
    std::string DeviceModel() const override { return "Fake 1"; }
    std::string OperatingSystem() const override { return "FakeOS 1"; }
    int ProcessorFrequency() const override { return megahertz; }
    int ProcessorCount() const override { return processors; }
    std::string ProcessorType() const override { return "Fake CPU"; }
    std::string GraphicsDeviceVersion() const override { return "FakeGL 2.0"; }
    std::string DeviceUniqueIdentifier() const override { return deviceId; }
    platform::AllocatorMemory ReadAllocatorMemory() const override {
        if (allocatorFails) throw std::runtime_error("no allocator figures");
        return allocator;
    }
    platform::SystemMemory ReadSystemMemory() const override {
        if (systemFails) throw std::runtime_error("meminfo unreadable");
        return system;
    }
};

}  // namespace monetization::testing
