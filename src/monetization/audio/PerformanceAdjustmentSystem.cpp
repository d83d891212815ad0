/*
 * Turns a device's figures into an engine quality level. Initialize picks the device, scores it
 * and takes the memory snapshot, then SetQualityLevel maps the score through GetQualityLevel and
 * stores the result in the application, the cached level and the particle flag. The rating has to
 * exist before that step, because without it the level is 0. The initialized event fires last, so
 * its listeners see the finished level.
 */
#include "monetization/audio/PerformanceAdjustmentSystem.h"

#include "engine/core/Engine.h"
#include "engine/io/CompositeFormat.h"
#include "engine/io/Paths.h"
#include "framework/runtime/ActionExtensions.h"
#include "framework/runtime/Log.h"
#include "platform/LinuxDeviceInfo.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(PerformanceAdjustmentSystem);

namespace {
std::string Text(const char* pattern, std::vector<engine::FormatArg> args) {
    return engine::Format(engine::Culture::Invariant(), pattern, std::move(args));
}
}  // namespace

void PerformanceAdjustmentSystem::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_qualityBands", qualityBands);
    v.Field("_useAverageScore", useAverageScore);
    v.Field("_deviceProfile", deviceProfile);
}

// The machine's provider is built on the first call that needs it and then kept, so the profile
// file is read once. `deviceInfo` is checked on each call and wins even after the provider exists.
const platform::IDeviceInfo& PerformanceAdjustmentSystem::Device() {
    if (deviceInfo) return *deviceInfo;
    if (!machine_) {
        // A tester's profile in the data folder rates the game as another device would.
        std::optional<platform::DeviceFigures> figures =
            platform::DeviceProfile::ReadFile(engine::Paths::DataFolder() / platform::DeviceProfile::kFileName);
        // Without a readable file the data's profile is used, and without that the default
        // figures.
        if (!figures) figures = deviceProfile ? deviceProfile->figures : platform::DeviceFigures{};
        machine_ = std::make_unique<platform::LinuxDeviceInfo>(std::move(*figures));
    }
    return *machine_;
}

void PerformanceAdjustmentSystem::Initialize() {
    ZamrockSystem::Initialize();
    framework::Log::Message(Text(CURRENT_LEVEL_MESSAGE, {engine::Engine::Current().App().QualityLevel()}));
    const platform::IDeviceInfo& device = Device();
    deviceRating_.emplace();
    deviceRating_->DetectScore(device);
    memoryInfo_.emplace();
    memoryInfo_->GatherMemoryInfo(device);
    SetQualityLevel();
    framework::ActionExtensions::Fire(onSystemInitialized);
}

void PerformanceAdjustmentSystem::SetQualityLevel() {
    int score = -1;
    // The cast drops the fraction: an average of 2.9 becomes 2 and so lies below a band of 2.5.
    if (deviceRating_) score = static_cast<int>(useAverageScore ? deviceRating_->AverageScore() : deviceRating_->TotalScore());
    const int level = GetQualityLevel(score);
    engine::Engine::Current().App().SetQualityLevel(level);
    currentQualityLevel_ = level;
    canUseParticles_ = level > 0;
    framework::Log::Message(Text(SETTING_LEVEL_MESSAGE, {level}));
}

int PerformanceAdjustmentSystem::GetQualityLevel(int score) const {
    // Either low score forces level 0 before the bands are looked at, however high the average is.
    // A missing rating ends here too, so the -1 score never reaches the bands.
    if (!deviceRating_ || deviceRating_->GraphicsScore() < 2.f || deviceRating_->MemoryScore() < 2.f) return 0;
    // A single band is treated like an empty list.
    if (qualityBands.size() <= 1) {
        framework::Log::Warning(NO_BANDS_WARNING);
        return 0;
    }
    // The first band above the score ends the search, so the bands must be in ascending order.
    for (std::size_t i = 0; i < qualityBands.size(); ++i) {
        framework::Log::Message(Text(BAND_MESSAGE, {score, qualityBands[i], static_cast<int>(i)}));
        if (static_cast<float>(score) < qualityBands[i]) return static_cast<int>(i);
    }
    return static_cast<int>(qualityBands.size());
}

}  // namespace monetization
