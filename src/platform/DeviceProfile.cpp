#include "platform/DeviceProfile.h"

#include <fstream>
#include <sstream>

#include "engine/core/AssetDatabase.h"
#include "engine/core/EngineLog.h"

namespace platform {

VIALMIX_REGISTER_TYPE(DeviceProfile);

void DeviceProfile::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("graphicsMemorySize", figures.graphicsMemorySize);
    v.Field("graphicsShaderLevel", figures.graphicsShaderLevel);
    v.Field("graphicsDeviceName", figures.graphicsDeviceName);
    v.Field("graphicsDeviceVersion", figures.graphicsDeviceVersion);
    v.Field("systemMemorySize", figures.systemMemorySize);
    v.Field("processorCount", figures.processorCount);
    v.Field("processorFrequency", figures.processorFrequency);
}

std::optional<DeviceFigures> DeviceProfile::ReadFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in.good() && !in.eof()) {
        engine::LogError(path.string() + ": cannot read the device profile; the shipped one is used");
        return std::nullopt;
    }
    // A scratch database reads it with the loader every data asset goes
    // through, so a bad field is named as it would be in the shipped data.
    engine::AssetDatabase scratch;
    const engine::AssetLoadResult result = scratch.LoadDocuments({{path.string(), text.str()}});
    std::vector<std::string> problems = result.errors;
    // A misspelt field would silently rate the device by the default.
    problems.insert(problems.end(), result.warnings.begin(), result.warnings.end());
    const auto found = scratch.FindAll<DeviceProfile>();
    if (problems.empty() && found.empty()) problems.push_back(path.string() + ": holds no DeviceProfile");
    if (!problems.empty()) {
        for (const auto& p : problems) engine::LogError("device profile " + p + "; the shipped one is used");
        return std::nullopt;
    }
    return found.front()->figures;
}

}  // namespace platform
