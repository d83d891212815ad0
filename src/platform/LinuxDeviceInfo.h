#pragma once
// The device as Linux tells it: system memory from MemTotal and MemAvailable
// of <proc>/meminfo, the processor count, the processor's MHz and model name
// from <proc>/cpuinfo, the system, host and machine names from uname, and the
// allocator's statistics. What Linux cannot tell (graphics memory, shader
// level, graphics device name) comes from the device profile, which may also
// fix the other figures.

#include <filesystem>

#include "platform/DeviceProfile.h"
#include "platform/IDeviceInfo.h"

namespace platform {

class LinuxDeviceInfo : public IDeviceInfo {
public:
    // `procFolder` is where meminfo and cpuinfo are read (tests give a folder of their own).
    explicit LinuxDeviceInfo(DeviceFigures profile, std::filesystem::path procFolder = "/proc");

    int GraphicsMemorySize() const override { return profile_.graphicsMemorySize; }
    int GraphicsShaderLevel() const override { return profile_.graphicsShaderLevel; }
    std::string GraphicsDeviceName() const override { return profile_.graphicsDeviceName; }
    int SystemMemorySize() const override;
    std::string DeviceName() const override;
    std::string DeviceModel() const override;
    std::string OperatingSystem() const override;
    int ProcessorFrequency() const override;
    int ProcessorCount() const override;
    std::string ProcessorType() const override;
    std::string GraphicsDeviceVersion() const override { return profile_.graphicsDeviceVersion; }
    std::string DeviceUniqueIdentifier() const override;

    AllocatorMemory ReadAllocatorMemory() const override;
    SystemMemory ReadSystemMemory() const override;

private:
    DeviceFigures profile_;
    std::filesystem::path proc_;
};

}  // namespace platform
