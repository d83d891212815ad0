#pragma once
// What the game may ask of the device: the figures the performance tier rates
// it by, the memory figures the analytics service reports, and the details a
// feedback report carries. The Linux
// provider reads the machine; tests give a fake.

#include <cstdint>
#include <string>

namespace platform {

// Bytes held by the process's allocator.
struct AllocatorMemory {
    std::int64_t reserved = 0;        // taken from the system
    std::int64_t allocated = 0;       // handed out and in use
    std::int64_t unusedReserved = 0;  // taken but free
};

// Bytes of the machine's memory.
struct SystemMemory {
    std::int64_t total = 0;
    std::int64_t available = 0;
};

class IDeviceInfo {
public:
    virtual ~IDeviceInfo() = default;

    virtual int GraphicsMemorySize() const = 0;  // MB
    virtual int GraphicsShaderLevel() const = 0;
    virtual std::string GraphicsDeviceName() const = 0;
    virtual int SystemMemorySize() const = 0;  // MB
    virtual std::string DeviceName() const = 0;
    virtual std::string DeviceModel() const = 0;
    virtual std::string OperatingSystem() const = 0;
    virtual int ProcessorFrequency() const = 0;  // MHz
    virtual int ProcessorCount() const = 0;
    virtual std::string ProcessorType() const = 0;
    // The graphics API and its version, as the renderer names it.
    virtual std::string GraphicsDeviceVersion() const = 0;
    // This installation's own id: random, made at the first start and kept
    // in the preference store, never read from the machine.
    virtual std::string DeviceUniqueIdentifier() const = 0;

    virtual AllocatorMemory ReadAllocatorMemory() const = 0;
    // Throws std::runtime_error, naming what failed, when it cannot be read.
    virtual SystemMemory ReadSystemMemory() const = 0;
};

}  // namespace platform
