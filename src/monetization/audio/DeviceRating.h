#pragma once
// Rates the device from its graphics memory and shader level, its system
// memory and its processor, in single precision:
//   GraphicsScore  = gMem × (1/1024) × 1.25 × 1.25 + (gShdr / 25) × 1.25
//   MemoryScore    = mem × (1/512)
//   ProcessorScore = procC × 0.75 + procF / 600
//   TotalScore     = (GraphicsScore + (MemoryScore + ProcessorScore)) × osMult
//   AverageScore   = TotalScore / 6
// (memories in MB, frequency in MHz). The processor table of the other mobile
// platform is not kept: this game never runs there.

#include <string>

#include "platform/IDeviceInfo.h"

namespace monetization {

class DeviceRating {
public:
    static constexpr float MULTI_THREAD_WEIGHT = 1.25f;
    static constexpr float GRAPHICS_MEMORY_WEIGHT = 1.25f;
    static constexpr float GRAPHICS_SHADER_WEIGHT = 1.25f;
    static constexpr float MEMORY_WEIGHT = 1.f;
    static constexpr float PROCESSOR_COUNT_WEIGHT = 1.f;
    static constexpr float PROCESSOR_FREQUENCY_WEIGHT = 1.f;
    static constexpr float ANDROID_OS_WEIGHT = 1.f;

    // GetValues, then CalculateScores.
    void DetectScore(const platform::IDeviceInfo& device);
    void GetValues(const platform::IDeviceInfo& device);
    void CalculateScores();

    float GraphicsScore() const { return graphicsScore_; }
    float MemoryScore() const { return memoryScore_; }
    float ProcessorScore() const { return processorScore_; }
    float TotalScore() const { return totalScore_; }
    float AverageScore() const { return averageScore_; }
    float TotalRam() const { return totalRam_; }

    const std::string& GraphicsDeviceName() const { return gfxN_; }
    const std::string& DeviceName() const { return devName_; }
    const std::string& DeviceModel() const { return devModel_; }
    const std::string& OperatingSystem() const { return osS_; }
    const std::string& ProcessorName() const { return procN_; }

private:
    float gMem_ = 0.f, gShdr_ = 0.f, mem_ = 0.f, procC_ = 0.f, procF_ = 0.f, osMult_ = 1.f;
    std::string gfxN_, devName_, devModel_, osS_, procN_;
    float graphicsScore_ = 0.f, memoryScore_ = 0.f, processorScore_ = 0.f;
    float totalScore_ = 0.f, averageScore_ = 0.f, totalRam_ = 0.f;
};

}  // namespace monetization
