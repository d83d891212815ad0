#pragma once
// The device figures the machine cannot tell us: graphics memory, shader level
// and graphics device name. The shipped profile is a data asset
// (assets/data/device_profile.json); a file of the same form named
// "device_profile.json" in the player's data folder replaces it, so a tester
// can rate the game as another device would. Such a file may also fix the
// figures the machine does tell (system memory, processor count and
// frequency); -1 there means "read the machine".
//
// Data: "graphicsMemorySize" (MB), "graphicsShaderLevel", "graphicsDeviceName",
// "graphicsDeviceVersion",
// "systemMemorySize" (MB), "processorCount", "processorFrequency" (MHz).

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Asset.h"

namespace platform {

struct DeviceFigures {
    int graphicsMemorySize = 1024;
    int graphicsShaderLevel = 35;
    std::string graphicsDeviceName;
    std::string graphicsDeviceVersion = "SDL2 renderer";
    int systemMemorySize = -1;
    int processorCount = -1;
    int processorFrequency = -1;
};

class DeviceProfile : public engine::Asset {
    VIALMIX_TYPE(DeviceProfile, engine::Asset)
public:
    static constexpr const char* kFileName = "device_profile.json";

    DeviceProfile() = default;
    explicit DeviceProfile(std::string name) : Asset(std::move(name)) {}

    void Fields(engine::FieldVisitor& v) override;

    DeviceFigures figures;

    // The profile in the file at `path`: none when there is no such file; also
    // none, with every problem logged (the path and the field), when the file
    // does not read or holds no DeviceProfile.
    static std::optional<DeviceFigures> ReadFile(const std::filesystem::path& path);
};

}  // namespace platform
