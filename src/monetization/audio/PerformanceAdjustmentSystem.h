#pragma once
// Rates the device once at start-up, sets the engine's quality level from the
// rating, says whether effects may use particles (level above 0) and keeps a
// snapshot of memory figures for the analytics service.
//
// The level is the first band the score (the average score, or the total one,
// truncated) lies strictly below; the number of bands when none; 0 when the
// graphics or memory score is below 2 (too little memory for effects).
// With the bands 1..5: score 0 gives 0, 1 gives 1, ... 5 or more gives 5.
//
// The device is read through `deviceInfo` when set (tests), else through the
// Linux provider with the profile in the data folder, or `_deviceProfile`.
// Main thread, once, during start-up.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/systems/ZamrockSystem.h"
#include "monetization/audio/DeviceRating.h"
#include "monetization/audio/MemoryInfo.h"
#include "platform/DeviceProfile.h"
#include "platform/IDeviceInfo.h"

namespace monetization {

class PerformanceAdjustmentSystem : public framework::ZamrockSystem {
    VIALMIX_TYPE(PerformanceAdjustmentSystem, framework::ZamrockSystem)
public:
    static constexpr const char* CURRENT_LEVEL_MESSAGE = "[PerformanceAdjustmentSystem] Current quality level: {0}";
    static constexpr const char* SETTING_LEVEL_MESSAGE = "[PerformanceAdjustmentSystem] Setting QualityLevel to: {0}";
    static constexpr const char* BAND_MESSAGE =
        "[PerformanceAdjustmentSystem] - score: {0}, qualityBand: {1}, index: {2}";
    static constexpr const char* NO_BANDS_WARNING =
        "[PerformanceAdjustmentSystem] Quality band array is set to 0 - setting quality to 0.";

    PerformanceAdjustmentSystem() = default;
    explicit PerformanceAdjustmentSystem(std::string name) : ZamrockSystem(std::move(name)) {}

    // Data: "_qualityBands", "_useAverageScore", "_deviceProfile".
    void Fields(engine::FieldVisitor& v) override;

    void Initialize() override;
    void SetQualityLevel();
    int GetQualityLevel(int score) const;

    bool CanUseParticles() const { return canUseParticles_; }
    int CurrentQualityLevel() const { return currentQualityLevel_; }

    float GraphicsScore() const { return deviceRating_ ? deviceRating_->GraphicsScore() : -1.f; }
    float MemoryScore() const { return deviceRating_ ? deviceRating_->MemoryScore() : -1.f; }
    float ProcessorScore() const { return deviceRating_ ? deviceRating_->ProcessorScore() : -1.f; }
    float TotalScore() const { return deviceRating_ ? deviceRating_->TotalScore() : -1.f; }
    float AverageScore() const { return deviceRating_ ? deviceRating_->AverageScore() : -1.f; }
    float TotalRam() const { return deviceRating_ ? deviceRating_->TotalRam() : -1.f; }

    std::int64_t TotalReservedMemory() const { return memoryInfo_ ? memoryInfo_->TotalReservedMemory() : -1; }
    std::int64_t TotalAllocatedMemory() const { return memoryInfo_ ? memoryInfo_->TotalAllocatedMemory() : -1; }
    std::int64_t TotalUnusedReservedMemory() const {
        return memoryInfo_ ? memoryInfo_->TotalUnusedReservedMemory() : -1;
    }
    std::int64_t TotalMemory() const { return memoryInfo_ ? memoryInfo_->TotalMemory() : -1; }
    std::int64_t AvailableMemory() const { return memoryInfo_ ? memoryInfo_->AvailableMemory() : -1; }

    std::vector<float> qualityBands{1.f, 2.f, 3.f, 4.f, 5.f};
    bool useAverageScore = true;
    platform::DeviceProfile* deviceProfile = nullptr;
    // Tests: the device to rate instead of this machine. Not owned.
    const platform::IDeviceInfo* deviceInfo = nullptr;
    // The device the rating reads: `deviceInfo`, or this machine.
    const platform::IDeviceInfo& Device();

private:

    std::optional<DeviceRating> deviceRating_;
    std::optional<MemoryInfo> memoryInfo_;
    std::unique_ptr<platform::IDeviceInfo> machine_;
    bool canUseParticles_ = false;
    int currentQualityLevel_ = 0;
};

}  // namespace monetization
